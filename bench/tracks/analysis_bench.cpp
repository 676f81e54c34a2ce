// Times the analysis of a four-minute track (MP3, FLAC, Opus) beside FFmpeg's own decoder decoding
// it to nothing (`ffmpeg -i F -f null -`), both on one core and interleaved: each iteration runs
// ffmpeg and then the analysis of the same file, so that both see the same machine. The analysis is
// what a user waits for: the file's digest, the analyzer's process and the decoding and measuring
// in it, with an empty cache. The counter over_ffmpeg gives its time over ffmpeg's; the goal is 1.3.

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/spread.h"
#include "tracks/analysis_runner.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs a program with its output discarded; seconds from spawn to exit, or a negative value on failure.
double Run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int rc = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

const std::string& Folder() {
  static const std::string folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/plumora-analysis-XXXXXX";
    return mkdtemp(path.data()) != nullptr ? path : std::string();
  }();
  return folder;
}

// Four minutes of stereo that sounds as music does to a decoder: noise and a tone that swell and fade.
std::string Track(const std::string& extension) {
  const std::string path = Folder() + "/track." + extension;
  if (!fs::exists(path)) {
    Run({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "anoisesrc=color=pink:amplitude=0.3:sample_rate=44100:duration=240:seed=7", "-f", "lavfi", "-i",
         "sine=frequency=220:sample_rate=44100:duration=240", "-filter_complex",
         "[0][1]amix=inputs=2,volume=3,tremolo=f=2:d=0.6,aformat=channel_layouts=stereo", path});
  }
  return path;
}

void Analysis(benchmark::State& state, const std::string& extension) {
  const std::string track = Track(extension);
  const std::string cache = Folder() + "/cache";
  tracks::AnalysisRunner runner(cache);
  runner.SetProgram(PLUMORA_ANALYZER_PATH);
  double ffmpeg = 0;
  double total = 0;
  for (auto _ : state) {
    const double f = Run({"ffmpeg", "-nostdin", "-loglevel", "error", "-i", track, "-f", "null", "-"});
    fs::remove_all(cache);
    const auto start = std::chrono::steady_clock::now();
    std::string reason;
    const bool read = runner.Analyze(track, &reason).has_value();
    const double a = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (f < 0 || !read) {
      state.SkipWithError(("ffmpeg or the analysis failed: " + reason).c_str());
      return;
    }
    state.SetIterationTime(a);
    ffmpeg += f;
    total += a;
  }
  state.counters["ffmpeg_ms"] = 1000 * ffmpeg / static_cast<double>(state.iterations());
  state.counters["over_ffmpeg"] = total / ffmpeg;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (Folder().empty()) return 1;
  // One core for this process and every process it starts: the goal compares single-core work.
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof one, &one);
  for (const char* extension : {"mp3", "flac", "opus"}) {
    WithSpread(benchmark::RegisterBenchmark((std::string("Analysis/") + extension).c_str(), Analysis, extension)
                   ->UseManualTime()
                   ->Unit(benchmark::kMillisecond)
                   ->Iterations(5));
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(Folder());
  return 0;
}
