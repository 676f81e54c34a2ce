#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tracks/analysis_result.h"

namespace tracks {

// The per-user folder of analyses: $XDG_DATA_HOME/plumora/analysis, by default below ~/.local/share;
// empty without a home, where nothing is kept.
std::string DefaultAnalysisFolder();

// The analyzer program, which decodes one file in a process of its own, beside the code that runs it.
inline constexpr char kAnalyzerProgram[] = "plumora_analyzer";

// Reads the sound of audio files through the analyzer program, one process per file with a time limit,
// so that a file that crashes or hangs the decoder costs nothing but that process. Results, and the
// refusals of files the decoder could not read, are kept in the cache folder under the SHA-256 of the
// file's bytes, so that a file is decoded once whatever its name. Analyze may be called from several
// threads at once.
class AnalysisRunner {
 public:
  explicit AnalysisRunner(std::string cacheFolder = DefaultAnalysisFolder());

  // The analysis of the file at path, or empty with the reason. Setting cancel (checked while the
  // analyzer runs) ends it at once, with the reason "cancelled".
  std::optional<AudioAnalysis> Analyze(const std::string& path, std::string* reason = nullptr,
                                       const std::atomic<bool>* cancel = nullptr);

  // Analyses files on up to threads threads at once (0: one per core, at most 8), handing each result
  // (the analysis, or empty and the reason) to receive in the files' order, on the calling thread, as
  // soon as it and those before it are done; receive returns false to stop there, which ends the
  // analyzers still running.
  using Receiver =
      std::function<bool(std::size_t index, std::optional<AudioAnalysis>&& analysis, std::string&& reason)>;
  void AnalyzeInOrder(const std::vector<std::string>& files, const Receiver& receive, unsigned threads = 0);

  // Where the analyzer program is looked for; the folder of this code's file by default.
  void SetProgram(std::string program) { m_strProgram = std::move(program); }
  // How long one file may take; by default 20 s and 1 s per megabyte, far more than decoding needs,
  // so that only a decoder caught in a loop reaches it.
  void SetTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }

 private:
  std::string m_strCacheFolder;
  std::string m_strProgram;
  std::chrono::milliseconds m_timeLimit{0};
};

}  // namespace tracks
