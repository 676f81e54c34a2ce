// CopyFiles of 200 MB of local media in 20 files, side by side with cp of the same files into a
// folder of the same state (the targets exist from the previous round, as on a re-publish). Each
// round starts with the page cache written back, so that neither side pays for the other's writes.
#include <benchmark/benchmark.h>
#include <unistd.h>  // sync

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/quorvex_extension.h"
#include "platform/wide_string.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 20;
constexpr std::size_t kFileBytes = 10'000'000;

// The source files, made once per run below PLUMORA_BENCH_DIR (default: the system's temporary folder).
struct Media {
  std::string dir;
  std::vector<std::string> files;

  Media() {
    const char* base = std::getenv("PLUMORA_BENCH_DIR");
    dir = (fs::path(base ? base : fs::temp_directory_path().string()) / "plumora-copyfiles-bench").string();
    fs::remove_all(dir);
    fs::create_directories(dir + "/src");
    std::mt19937_64 random(42);
    std::vector<std::uint64_t> block(kFileBytes / 8);
    for (int i = 0; i < kFiles; ++i) {
      for (auto& word : block) word = random();
      files.push_back(dir + "/src/track-" + std::to_string(i) + ".mp3");
      std::ofstream(files.back(), std::ios::binary).write(reinterpret_cast<const char*>(block.data()), kFileBytes);
    }
  }
  ~Media() { fs::remove_all(dir); }
};

Media& TheMedia() {
  static Media media;
  return media;
}

void StartClean(benchmark::State& state) {
  state.PauseTiming();
  sync();
  state.ResumeTiming();
}

void BM_CopyFiles(benchmark::State& state) {
  Media& media = TheMedia();
  std::string out = media.dir + "/module/";
  fs::create_directories(out);
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist.clear();
  for (const std::string& f : media.files) object.m_settings.m_arrPlaylist.push_back(platform::FromUtf8(f) + u"|T|A|");
  WideString folder = platform::FromUtf8(out);
  for (auto _ : state) {
    StartClean(state);
    benchmark::DoNotOptimize(object.CopyFiles(folder.c_str(), u""));
  }
  state.SetBytesProcessed(state.iterations() * kFiles * static_cast<std::int64_t>(kFileBytes));
}

void BM_Cp(benchmark::State& state) {
  Media& media = TheMedia();
  std::string out = media.dir + "/cp/";
  fs::create_directories(out);
  std::string command = "cp " + media.dir + "/src/*.mp3 " + out;
  for (auto _ : state) {
    StartClean(state);
    if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
  }
  state.SetBytesProcessed(state.iterations() * kFiles * static_cast<std::int64_t>(kFileBytes));
}

// Both in turn within each round, so that a busy moment of the machine falls on both alike; reports
// the median of the rounds' time ratios.
void BM_CopyFilesOverCp(benchmark::State& state) {
  Media& media = TheMedia();
  std::string out = media.dir + "/paired-module/";
  std::string cpOut = media.dir + "/paired-cp/";
  fs::create_directories(out);
  fs::create_directories(cpOut);
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist.clear();
  for (const std::string& f : media.files) object.m_settings.m_arrPlaylist.push_back(platform::FromUtf8(f) + u"|T|A|");
  WideString folder = platform::FromUtf8(out);
  std::string command = "cp " + media.dir + "/src/*.mp3 " + cpOut;
  auto seconds = [](auto&& run) {
    sync();
    auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<double> ratios;
  double cpTotal = 0;
  for (auto _ : state) {
    double module = seconds([&] { benchmark::DoNotOptimize(object.CopyFiles(folder.c_str(), u"")); });
    double cp = seconds([&] {
      if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
    });
    state.SetIterationTime(module);
    cpTotal += cp;
    ratios.push_back(module / cp);
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["cp_ms"] = benchmark::Counter(cpTotal * 1000 / static_cast<double>(ratios.size()));
  state.counters["ratio"] = benchmark::Counter(ratios[ratios.size() / 2]);
}

}  // namespace

BENCHMARK(BM_CopyFilesOverCp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

// Alternating rounds, so that neither side gets a warmer start or a quieter machine.
BENCHMARK(BM_Cp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_CopyFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Cp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_CopyFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
