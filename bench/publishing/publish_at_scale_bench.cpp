// `plumora publish` at scale, run as a user runs it:
//  - 100 widgets on one page sharing one 50 MB track: the first publish against one cp of the track
//    plus the same page without local media, and publishing again unchanged (time and bytes written);
//  - one widget with 10,000 small local tracks: publishing again into the existing folder against
//    publishing into an empty one, and the system calls per entry (strace -c).
// Goals: ratio <= 1.2 for the first publish; publishing again <= 50 ms with media_MB 0; and
// existing_over_empty <= 1 for the many tracks.
// PLUMORA_BASELINE=/path/to/other/build/plumora measures that harness too, side by side in the same
// run. Scratch files go below PLUMORA_BENCH_DIR (default: the system's temporary folder).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench/run_program.h"
#include "core/quorvex_extension.h"
#include "platform/settings_archive.h"
#include "platform/wide_string.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidgets = 100;
constexpr std::size_t kTrackBytes = 50'000'000;
constexpr int kManyTracks = 10'000;
constexpr std::size_t kSmallTrackBytes = 2'000;

struct Scratch {
  std::string dir;
  std::string bigTrack;
  std::string sharedWidget;  // one widget playing the big track
  std::string webWidget;     // the same widget with a web address instead
  std::string manyWidget;    // one widget with kManyTracks local tracks

  Scratch() {
    const char* base = std::getenv("PLUMORA_BENCH_DIR");
    dir = (fs::path(base ? base : fs::temp_directory_path().string()) / "plumora-scale-bench").string();
    fs::remove_all(dir);
    fs::create_directories(dir + "/src/many");
    std::mt19937_64 random(7);
    std::vector<std::uint64_t> block(kTrackBytes / 8);
    for (auto& word : block) word = random();
    bigTrack = dir + "/src/track.mp3";
    std::ofstream(bigTrack, std::ios::binary).write(reinterpret_cast<const char*>(block.data()), kTrackBytes);
    StringList many;
    for (int i = 0; i < kManyTracks; ++i) {
      std::string path = dir + "/src/many/track-" + std::to_string(i) + ".mp3";
      std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(block.data()), kSmallTrackBytes);
      many.push_back(platform::FromUtf8(path) + u"|Track " + platform::FromUtf8(std::to_string(i)) + u"|Artist|");
    }
    sharedWidget = SaveWidget("shared.plumora", {platform::FromUtf8(bigTrack) + u"|Track|Artist|"});
    webWidget = SaveWidget("web.plumora", {u"https://media.example/track.mp3|Track|Artist|"});
    manyWidget = SaveWidget("many.plumora", many);
  }
  ~Scratch() { fs::remove_all(dir); }

  std::string SaveWidget(const std::string& name, const StringList& playlist) const {
    CQuorvexExtension object;
    object.m_settings.m_arrPlaylist = playlist;
    platform::SettingsArchive archive;
    object.Serialize(archive);
    std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(archive.Bytes().data()),
               static_cast<std::streamsize>(archive.Bytes().size()));
    return path;
  }
};

Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The arguments of one publish of a widget file count times into out.
std::vector<std::string> Publish(const std::string& harness, const std::string& widget, int count,
                                 const std::string& out) {
  std::vector<std::string> argv{harness, "publish"};
  for (int i = 0; i < count; ++i) argv.push_back(widget);
  argv.insert(argv.end(), {"--out", out});
  return argv;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Times one run with the dirty pages of earlier runs written back first, so that no run pays for another.
double Timed(benchmark::State& state, const std::vector<std::string>& argv, const std::string& log) {
  sync();
  double seconds = RunTimed(argv, log);
  if (seconds < 0) state.SkipWithError((argv[0] + " failed: " + ReadText(log)).c_str());
  return seconds;
}

// System calls of one run, from strace -c: total calls and failed calls.
struct Calls {
  double calls = 0;
  double errors = 0;
};

Calls CountCalls(benchmark::State& state, std::vector<std::string> argv, const std::string& log) {
  std::string summary = log + ".calls";
  argv.insert(argv.begin(), {"strace", "-f", "-c", "-o", summary});
  if (RunTimed(argv, log) < 0) state.SkipWithError(("strace failed: " + ReadText(log)).c_str());
  Calls c;
  std::istringstream lines(ReadText(summary));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    // "% time seconds usecs/call calls [errors] total"
    if (w.size() >= 5 && w.back() == "total") {
      c.calls = std::stod(w[3]);
      c.errors = w.size() >= 6 ? std::stod(w[4]) : 0;
    }
  }
  return c;
}

// Bytes that one run wrote into files below out, from strace's traced writes and copies with their
// file names; split into the page, the module's two resources and everything else (the media).
struct Written {
  double page = 0;
  double resources = 0;
  double media = 0;
};

Written CountWritten(benchmark::State& state, std::vector<std::string> argv, const std::string& out,
                     const std::string& log) {
  std::string trace = log + ".trace";
  argv.insert(argv.begin(), {"strace", "-f", "-y", "-qq", "-e", "signal=none", "-e",
                             "trace=write,pwrite64,writev,pwritev,sendfile,copy_file_range", "-o", trace});
  if (RunTimed(argv, log) < 0) state.SkipWithError(("strace failed: " + ReadText(log)).c_str());
  // The written file is the first descriptor of a write and the third one of copy_file_range.
  static const std::regex kCall(R"(^(?:\d+ +)?(\w+)\((.*)\) += (\d+))");
  static const std::regex kPath(R"(\d+<([^>]*)>)");
  Written w;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, kCall)) continue;
    std::string args = m[2];
    std::vector<std::string> paths;
    for (std::sregex_iterator it(args.begin(), args.end(), kPath), end; it != end; ++it) paths.push_back((*it)[1]);
    std::size_t which = m[1] == "copy_file_range" ? 1 : 0;
    if (paths.size() <= which || paths[which].rfind(out + "/", 0) != 0) continue;
    const std::string& path = paths[which];
    double bytes = std::stod(m[3]);
    if (path.find("/index.html") != std::string::npos)
      w.page += bytes;
    else if (path.find("/plumora.min.js") != std::string::npos || path.find("/plumora.css") != std::string::npos)
      w.resources += bytes;
    else
      w.media += bytes;
  }
  return w;
}

void Report(benchmark::State& state, const Written& w, const char* prefix) {
  state.counters[std::string(prefix) + "media_MB"] = w.media / 1e6;
  state.counters[std::string(prefix) + "resources_kB"] = w.resources / 1e3;
  state.counters[std::string(prefix) + "page_kB"] = w.page / 1e3;
}

// 100 widgets sharing the track into an empty folder, each round side by side with cp of the track
// and the same page with a web address in place of the track.
void SharedTrackFirstPublish(benchmark::State& state, const std::string& harness) {
  Scratch& s = TheScratch();
  std::string out = s.dir + "/shared-first";
  std::string page = s.dir + "/page-only";
  std::string cpOut = s.dir + "/cp-out";
  std::string log = s.dir + "/shared-first.log";
  std::vector<double> ratios;
  std::vector<double> times;
  double cpPlusPage = 0;
  for (auto _ : state) {
    fs::remove_all(out);
    fs::remove_all(page);
    fs::remove_all(cpOut);
    fs::create_directories(cpOut);
    double publish = Timed(state, Publish(harness, s.sharedWidget, kWidgets, out), log);
    double cp = Timed(state, {"cp", s.bigTrack, cpOut + "/"}, log);
    double pageOnly = Timed(state, Publish(harness, s.webWidget, kWidgets, page), log);
    state.SetIterationTime(publish);
    times.push_back(publish);
    cpPlusPage += cp + pageOnly;
    ratios.push_back(publish / (cp + pageOnly));
  }
  state.counters["cp_plus_page_ms"] = cpPlusPage * 1000 / static_cast<double>(state.iterations());
  state.counters["median_ms"] = Median(times) * 1000;
  state.counters["ratio"] = Median(ratios);
  fs::remove_all(out);
  Report(state, CountWritten(state, Publish(harness, s.sharedWidget, kWidgets, out), out, log), "");
}

// The same page published again over its own unchanged output.
void SharedTrackPublishAgain(benchmark::State& state, const std::string& harness) {
  Scratch& s = TheScratch();
  std::string out = s.dir + "/shared-again";
  std::string log = s.dir + "/shared-again.log";
  fs::remove_all(out);
  std::vector<std::string> argv = Publish(harness, s.sharedWidget, kWidgets, out);
  if (RunTimed(argv, log) < 0) state.SkipWithError(("first publish failed: " + ReadText(log)).c_str());
  std::vector<double> times;
  for (auto _ : state) {
    times.push_back(Timed(state, argv, log));
    state.SetIterationTime(times.back());
  }
  state.counters["median_ms"] = Median(times) * 1000;
  Report(state, CountWritten(state, argv, out, log), "");
}

// 10,000 tracks into an empty folder and again into the folder that publish left, each round in turn.
void ManyTracks(benchmark::State& state, const std::string& harness) {
  Scratch& s = TheScratch();
  std::string out = s.dir + "/many";
  std::string log = s.dir + "/many.log";
  std::vector<std::string> argv = Publish(harness, s.manyWidget, 1, out);
  std::vector<double> ratios;
  std::vector<double> empties;
  std::vector<double> times;
  for (auto _ : state) {
    fs::remove_all(out);
    double empty = Timed(state, argv, log);
    double existing = Timed(state, argv, log);
    state.SetIterationTime(existing);
    empties.push_back(empty);
    times.push_back(existing);
    ratios.push_back(existing / empty);
  }
  state.counters["median_empty_ms"] = Median(empties) * 1000;
  state.counters["median_ms"] = Median(times) * 1000;
  state.counters["existing_over_empty"] = Median(ratios);
  // Per entry: beyond what the same harness spends on a page without local files in the same state.
  std::string base = s.dir + "/many-base";
  std::vector<std::string> baseArgv = Publish(harness, s.webWidget, 1, base);
  fs::remove_all(base);
  fs::remove_all(out);
  Calls pageEmpty = CountCalls(state, baseArgv, log);
  Calls pageExisting = CountCalls(state, baseArgv, log);
  Calls empty = CountCalls(state, argv, log);
  Calls existing = CountCalls(state, argv, log);
  state.counters["calls_per_entry_empty"] = (empty.calls - pageEmpty.calls) / kManyTracks;
  state.counters["calls_per_entry_existing"] = (existing.calls - pageExisting.calls) / kManyTracks;
  state.counters["failed_per_entry_empty"] = (empty.errors - pageEmpty.errors) / kManyTracks;
  state.counters["failed_per_entry_existing"] = (existing.errors - pageExisting.errors) / kManyTracks;
  Report(state, CountWritten(state, argv, out, log), "again_");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::pair<std::string, std::string>> harnesses;
  if (const char* baseline = std::getenv("PLUMORA_BASELINE"); baseline != nullptr && *baseline != '\0')
    harnesses.emplace_back("before", baseline);
  harnesses.emplace_back("this", PLUMORA_HARNESS_PATH);
  struct Case {
    const char* name;
    void (*run)(benchmark::State&, const std::string&);
    int rounds;
  };
  const Case cases[] = {{"SharedTrackFirstPublish", SharedTrackFirstPublish, 5},
                        {"SharedTrackPublishAgain", SharedTrackPublishAgain, 10},
                        {"ManyTracksAgainOverEmpty", ManyTracks, 5}};
  // Each case for every harness in turn, so that the figures stand side by side.
  for (const Case& c : cases)
    for (const auto& [label, harness] : harnesses)
      benchmark::RegisterBenchmark((std::string(c.name) + "/" + label).c_str(),
                                   [run = c.run, harness](benchmark::State& state) { run(state, harness); })
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(c.rounds);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
