// Times whole processes of commands that draw nothing, from spawn to exit, beside the floor of any
// program: /bin/true. Each iteration runs the floor and then the command, so that both see the same
// machine; the counters give the command's time over the floor's. The goal is a show within three
// times the floor.
//
// PLUMORA_BASELINE=/path/to/other/build/plumora measures that harness too, in the same iterations.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/run_program.h"
#include "bench/spread.h"

namespace {

// A widget file made by the harness under test, in the temporary folder.
const std::string& WidgetFile() {
  static const std::string path = [] {
    const std::string folder = MakeScratchFolder("plumora-startup");
    if (folder.empty()) return std::string();
    const std::string file = folder + "/w.plumora";
    return RunTimed({PLUMORA_HARNESS_PATH, "new", file}) >= 0 ? file : std::string();
  }();
  return path;
}

void Startup(benchmark::State& state, const std::vector<std::string>& command) {
  double floor = 0;
  double total = 0;
  for (auto _ : state) {
    const double t = RunTimed({"/bin/true"});
    const double s = RunTimed(command);
    if (t < 0 || s < 0) {
      state.SkipWithError("a command failed");
      return;
    }
    state.SetIterationTime(s);
    floor += t;
    total += s;
  }
  state.counters["floor_ms"] = 1000 * floor / static_cast<double>(state.iterations());
  state.counters["over_floor"] = total / floor;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (WidgetFile().empty()) return 1;
  std::vector<std::pair<std::string, std::string>> harnesses;
  if (const char* baseline = std::getenv("PLUMORA_BASELINE"); baseline != nullptr && *baseline != '\0')
    harnesses.emplace_back("before", baseline);
  harnesses.emplace_back("this", PLUMORA_HARNESS_PATH);
  for (const auto& [label, harness] : harnesses) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"show", WidgetFile()}, std::vector<std::string>{"info"},
          std::vector<std::string>{"call", WidgetFile(), "GetCSS"}}) {
      std::vector<std::string> command{harness};
      command.insert(command.end(), args.begin(), args.end());
      benchmark::RegisterBenchmark((args[0] + "/" + label).c_str(),
                                   [command](benchmark::State& state) { Startup(state, command); })
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(50)
          ->Apply(WithSpread);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(WidgetFile()).parent_path(), ignored);
  return 0;
}
