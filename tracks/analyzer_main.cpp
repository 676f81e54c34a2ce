// plumora_analyzer: decodes one audio file and prints its analysis line (analysis_result.h), or
// "plumora-refused REASON" with status 1. Run by AnalysisRunner, one process per file, so that a file
// that crashes or hangs the decoder costs only this process.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tracks/audio_analysis.h"
#include "tracks/memory_limit.h"

namespace {

// Limits on what a hostile file can make the decoder take: memory, processor time, and no files
// written at all.
void LimitSelf() {
  tracks::LimitAddressSpace(rlim_t{4} << 30);
  const rlimit none{0, 0};
  setrlimit(RLIMIT_FSIZE, &none);
  setrlimit(RLIMIT_CORE, &none);
  const rlimit cpu{3600, 3600};
  setrlimit(RLIMIT_CPU, &cpu);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    std::fputs(
        "usage: plumora_analyzer FILE | -\n"
        "Decodes one audio file (- for the one open as standard input) and prints its waveform and\n"
        "loudness on one line, or why it cannot, with status 1. Plumora runs it for each track it\n"
        "analyses; `plumora analyze` is the command for people.\n",
        argc == 2 ? stdout : stderr);
    return argc == 2 ? 0 : 2;
  }
  LimitSelf();
  std::string reason;
  const std::optional<tracks::AudioAnalysis> analysis = std::strcmp(argv[1], "-") == 0
                                                            ? tracks::DecodeAndAnalyze(STDIN_FILENO, &reason)
                                                            : tracks::DecodeAndAnalyze(argv[1], &reason);
  if (!analysis) {
    std::printf("plumora-refused %s\n", reason.c_str());
    return 1;
  }
  std::fputs(tracks::AnalysisLine(*analysis).c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 2;
}
