#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/track_analysis.h"

namespace tracks {

// What is read from a track's sound: its peak envelope and its loudness.
struct AudioAnalysis {
  WaveformPoints waveform{};
  // EBU R128 integrated loudness in LUFS; empty when the track is silent throughout.
  std::optional<double> loudness;
  double truePeak = -200;  // dBTP, over all channels
  double seconds = 0;      // the sound's length as decoded

  // The entry fields it fills (settings/track_analysis.h); the loudness one empty for a silent track.
  WideString WaveformField() const { return FormatWaveformField(waveform); }
  WideString LoudnessField() const;
};

// One line that holds an analysis, as the analyzer prints it and the cache keeps it:
// "plumora-analysis 1 SECONDS WAVEFORM LOUDNESS" (LOUDNESS "-" for a silent track).
std::string AnalysisLine(const AudioAnalysis& analysis);
// The analysis in such a line, trailing line end allowed; empty for anything else.
std::optional<AudioAnalysis> ParseAnalysisLine(std::string_view line);

// The loudness and true peak as the analyze command prints them: "-23.0 LUFS, true peak -1.2 dBTP".
std::string DescribeLoudness(const AudioAnalysis& analysis);

}  // namespace tracks
