#pragma once

#include <optional>
#include <string>

#include "tracks/analysis_result.h"

namespace tracks {

// Decodes a local audio file to its end and measures it; empty, with the reason in reason, when it
// holds no sound that can be decoded. Meant for a process of its own: a hostile file costs nothing
// there but that process (see analysis_runner.h).
std::optional<AudioAnalysis> DecodeAndAnalyze(const std::string& path, std::string* reason = nullptr);
// The same for a file open at fd, read from where fd stands.
std::optional<AudioAnalysis> DecodeAndAnalyze(int fd, std::string* reason = nullptr);

}  // namespace tracks
