// Importing an album's worth of tracks as the playlist page and `plumora add` do: 1,000 tagged files
// of six formats, each with its own embedded 50 kB cover, read with a warm cache (the covers stored
// by an earlier run), beside the floor: TagLib alone opening the same files and reading their tags.
// Each iteration times them one after the other, so that they meet the same machine; TagLib reading
// the tags and the lengths, which the import reads too, is shown beside them. The import reads on as
// many threads as the argument says (0: as many as it picks itself, shown as "threads"); the floor
// reads on one, as TagLib alone does.
// Goals: under 1 s for the import, and at most 1.5 times the floor. The second benchmark reads the
// same files through the reader processes that `add` and the editor use, beside the import in this
// process, one after the other in each iteration (goal: at most 1.2 times). The third imports them
// with and without noting their chapters and lyrics, in turns whose order changes every iteration
// (goal: at most 1.1 times), the files alone or, with the argument text=1, every other one with its
// chapters (twelve) and timed lyrics (eighty lines) beside it. Scratch files go below
// PLUMORA_BENCH_DIR (default: the system's temporary folder).
#include <benchmark/benchmark.h>
#include <malloc.h>  // mallopt
#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <algorithm>  // std::sort
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/spread.h"
#include "tests/support/audio_files.h"
#include "tracks/track_importer.h"
#include "tracks/track_reader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 1000;
constexpr std::size_t kCoverBytes = 50'000;

struct Album {
  std::string dir;
  std::vector<std::string> files;

  Album() {
    const char* base = std::getenv("PLUMORA_BENCH_DIR");
    dir = (fs::path(base ? base : fs::temp_directory_path().string()) / "plumora-import-bench").string();
    fs::remove_all(dir);
    fs::create_directories(dir + "/music");
    setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
    const char* formats[] = {"mp3", "m4a", "flac", "ogg", "opus", "wav"};
    for (const char* format : formats)
      testing_support::MakeAudio(dir + "/seed." + format, 3.0, {"Seed", "Bench Artist", ""});
    std::mt19937_64 random(17);
    for (int i = 0; i < kFiles; ++i) {
      const char* format = formats[i % std::size(formats)];
      const std::string file = dir + "/music/" + std::to_string(i + 1) + " Track." + format;
      fs::copy_file(dir + "/seed." + format, file);
      std::string cover = "\xFF\xD8\xFF\xE0";  // a JPEG's first bytes, then noise
      while (cover.size() < kCoverBytes) cover += static_cast<char>(random());
      testing_support::AttachPicture(file, cover);
      files.push_back(file);
    }
  }
  ~Album() { fs::remove_all(dir); }

  // Writes beside every other file the chapters and timed lyrics a podcast or a song carries.
  void AddTextBeside() const {
    std::string chapters = "WEBVTT\n\n";
    for (int c = 0; c < 12; ++c)
      chapters += "00:" + std::string(c < 10 ? "0" : "") + std::to_string(c) +
                  ":00.000 --> 00:" + std::string(c + 1 < 10 ? "0" : "") + std::to_string(c + 1) + ":00.000\nChapter " +
                  std::to_string(c + 1) + "\n\n";
    std::string lyrics;
    for (int line = 0; line < 80; ++line)
      lyrics += "[" + std::string(line * 3 / 60 < 10 ? "0" : "") + std::to_string(line * 3 / 60) + ":" +
                std::string(line * 3 % 60 < 10 ? "0" : "") + std::to_string(line * 3 % 60) +
                ".00]A line of the song, number " + std::to_string(line + 1) + "\n";
    for (std::size_t i = 0; i < files.size(); i += 2) {
      const std::string stem = files[i].substr(0, files[i].rfind('.'));
      std::ofstream(stem + ".chapters.vtt") << chapters;
      std::ofstream(stem + ".lrc") << lyrics;
    }
  }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ImportBesideTagLibFloor(benchmark::State& state) {
  static const Album album;
  const auto threads = static_cast<unsigned>(state.range(0));
  {
    tracks::TrackImporter warm;  // stores the covers once: later runs find them
    for (const std::string& file : album.files) warm.Import(file);
  }
  double floorTotal = 0;
  double withLengthsTotal = 0;
  double importTotal = 0;
  // TagLib alone reading the tags, then the tags and the lengths (which the import needs too).
  auto readAll = [](bool lengths) {
    std::size_t letters = 0;
    for (const std::string& file : album.files) {
      TagLib::FileRef ref(file.c_str(), lengths);
      if (!ref.isNull() && ref.tag() != nullptr) letters += ref.tag()->title().size() + ref.tag()->artist().size();
      if (lengths && ref.audioProperties() != nullptr) letters += ref.audioProperties()->lengthInMilliseconds();
    }
    benchmark::DoNotOptimize(letters);
  };
  for (auto _ : state) {
    const Clock::time_point begin = Clock::now();
    readAll(true);
    const Clock::time_point start = Clock::now();
    readAll(false);
    const Clock::time_point floorEnd = Clock::now();
    tracks::TrackImporter importer;
    int covers = 0;
    importer.ImportInOrder(
        album.files,
        [&covers](std::size_t, tracks::ImportResult&& result) {
          covers += result.track && !result.track->cover.empty();
          return true;
        },
        threads);
    const Clock::time_point end = Clock::now();
    if (covers != kFiles) state.SkipWithError("a cover was not found");
    withLengthsTotal += Seconds(start - begin);
    floorTotal += Seconds(floorEnd - start);
    importTotal += Seconds(end - floorEnd);
    state.SetIterationTime(Seconds(end - floorEnd));
  }
  state.counters["threads"] = benchmark::Counter(threads != 0 ? threads : tracks::DefaultImportThreads());
  state.counters["floor_ms"] = benchmark::Counter(floorTotal * 1000 / static_cast<double>(state.iterations()));
  state.counters["import_over_floor"] = benchmark::Counter(importTotal / floorTotal);
  state.counters["with_lengths_ms"] =
      benchmark::Counter(withLengthsTotal * 1000 / static_cast<double>(state.iterations()));
  state.counters["import_over_with_lengths"] = benchmark::Counter(importTotal / withLengthsTotal);
}
BENCHMARK(BM_ImportBesideTagLibFloor)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Apply(WithSpread);

int ImportCovers(const std::function<void(const tracks::ImportReceiver&)>& run) {
  int covers = 0;
  run([&covers](std::size_t, tracks::ImportResult&& result) {
    covers += result.track && !result.track->cover.empty();
    return true;
  });
  return covers;
}

void BM_ImportThroughReadersBesideInProcess(benchmark::State& state) {
  // This process keeps its freed memory between files as the readers do: by default how much it gives
  // back depends on what ran before (a quarter of the import's time at one thread).
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
  static const Album album;
  const auto threads = static_cast<unsigned>(state.range(0));
  {
    tracks::TrackImporter warm;
    for (const std::string& file : album.files) warm.Import(file);
  }
  double inProcessTotal = 0;
  double readersTotal = 0;
  std::vector<double> ratios;
  for (auto _ : state) {
    const Clock::time_point begin = Clock::now();
    tracks::TrackImporter importer;
    const int here = ImportCovers(
        [&](const tracks::ImportReceiver& receive) { importer.ImportInOrder(album.files, receive, threads); });
    const Clock::time_point middle = Clock::now();
    // A reader made for the batch, as `add` makes one: its processes start within the time.
    std::string error;
    const std::unique_ptr<tracks::TrackReader> reader = tracks::StartTrackReader(&error);
    if (!reader) {
      state.SkipWithError(error.c_str());
      break;
    }
    const int there = ImportCovers(
        [&](const tracks::ImportReceiver& receive) { reader->ImportInOrder(album.files, receive, threads); });
    const Clock::time_point end = Clock::now();
    if (here != kFiles || there != kFiles) state.SkipWithError("a cover was not found");
    inProcessTotal += Seconds(middle - begin);
    readersTotal += Seconds(end - middle);
    ratios.push_back(Seconds(end - middle) / Seconds(middle - begin));
    state.SetIterationTime(Seconds(end - middle));
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["threads"] = benchmark::Counter(threads != 0 ? threads : tracks::DefaultImportThreads());
  state.counters["in_process_ms"] = benchmark::Counter(inProcessTotal * 1000 / static_cast<double>(state.iterations()));
  state.counters["readers_over_in_process"] = benchmark::Counter(readersTotal / inProcessTotal);
  if (!ratios.empty()) state.counters["worst_round_ratio"] = benchmark::Counter(ratios.back());
}
BENCHMARK(BM_ImportThroughReadersBesideInProcess)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Apply(WithSpread);

}  // namespace

namespace {

// Importing with and without reading the files' chapters and lyrics, in turns.
void BM_ImportWithTextBesideWithout(benchmark::State& state) {
  static const Album album;
  static bool withText = false;
  if (state.range(0) != 0 && !withText) {
    album.AddTextBeside();
    withText = true;
  }
  {
    tracks::TrackImporter warm;
    for (const std::string& file : album.files) warm.Import(file);
  }
  auto import = [](bool text, int& noted) {
    tracks::TrackImporter importer;
    importer.SetReadText(text);
    const Clock::time_point start = Clock::now();
    importer.ImportInOrder(album.files, [&noted](std::size_t, tracks::ImportResult&& result) {
      noted += result.track && !result.track->textKinds.empty();
      return true;
    });
    return Seconds(Clock::now() - start);
  };
  double withTotal = 0;
  double withoutTotal = 0;
  std::vector<double> ratios;
  bool textFirst = false;
  for (auto _ : state) {
    int noted = 0;
    int notNoted = 0;
    double with = 0;
    double without = 0;
    if (textFirst) {
      with = import(true, noted);
      without = import(false, notNoted);
    } else {
      without = import(false, notNoted);
      with = import(true, noted);
    }
    textFirst = !textFirst;
    if (notNoted != 0 || noted != (state.range(0) != 0 ? kFiles / 2 : 0)) state.SkipWithError("text noted wrongly");
    withTotal += with;
    withoutTotal += without;
    ratios.push_back(with / without);
    state.SetIterationTime(with);
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["without_ms"] = benchmark::Counter(withoutTotal * 1000 / static_cast<double>(state.iterations()));
  state.counters["with_over_without"] = benchmark::Counter(withTotal / withoutTotal);
  if (!ratios.empty()) state.counters["worst_round_ratio"] = benchmark::Counter(ratios.back());
}
BENCHMARK(BM_ImportWithTextBesideWithout)
    ->ArgName("text")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Apply(WithSpread);

}  // namespace
