// Times the analysis of a four-minute track (MP3, FLAC, Opus) beside FFmpeg's own decoder decoding
// it to nothing (`ffmpeg -i F -f null -`), both on one core and interleaved: each iteration runs
// ffmpeg and then the analysis of the same file, so that both see the same machine. The analysis is
// what a user waits for: the file's digest, the analyzer's process and the decoding and measuring
// in it, with an empty cache. The counter over_ffmpeg gives its time over ffmpeg's; the goal is 1.3.

#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/run_program.h"
#include "bench/spread.h"
#include "tracks/analysis_runner.h"

namespace {

namespace fs = std::filesystem;

const std::string& Folder() {
  static const std::string folder = MakeScratchFolder("plumora-analysis");
  return folder;
}

// Four minutes of stereo that sounds as music does to a decoder: noise and a tone that swell and fade.
std::string Track(const std::string& extension) {
  const std::string path = Folder() + "/track." + extension;
  if (!fs::exists(path)) {
    RunTimed({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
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
    const double f = RunTimed({"ffmpeg", "-nostdin", "-loglevel", "error", "-i", track, "-f", "null", "-"});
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
