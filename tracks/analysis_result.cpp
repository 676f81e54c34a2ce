/*
 * Turns an analysis into one line of text and back. Writer and parser share one tag and one field
 * order: milliseconds, waveform, loudness. A field that cannot be read, or text left over, makes
 * the parser return an empty result.
 */
#include "tracks/analysis_result.h"

#include <charconv>  // std::from_chars
#include <cmath>     // std::lround
#include <cstdio>    // std::snprintf

namespace tracks {

namespace {

constexpr std::string_view kLineTag = "plumora-analysis 1 ";

// Splits off the text up to the next space.
std::string_view NextWord(std::string_view& text) {
  // Without a space find returns npos, which min turns into the whole rest. From "12 ab" the word
  // is "12" and "ab" stays.
  const std::size_t space = std::min(text.find(' '), text.size());
  const std::string_view word = text.substr(0, space);
  text.remove_prefix(std::min(space + 1, text.size()));
  return word;
}

}  // namespace

WideString AudioAnalysis::LoudnessField() const {
  return loudness ? FormatLoudnessField({*loudness, truePeak}) : WideString();
}

std::string AnalysisLine(const AudioAnalysis& analysis) {
  std::string line(kLineTag);
  // Rounded to whole milliseconds: 1.2346 seconds is written as 1235 and reads back as 1.235.
  line += std::to_string(std::lround(analysis.seconds * 1000)) + ' ';
  line += platform::ToUtf8(analysis.WaveformField()) + ' ';
  line += analysis.loudness ? platform::ToUtf8(analysis.LoudnessField()) : "-";
  return line + '\n';
}

std::optional<AudioAnalysis> ParseAnalysisLine(std::string_view line) {
  if (line.substr(0, kLineTag.size()) != kLineTag) return std::nullopt;
  line.remove_prefix(kLineTag.size());
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  const std::string_view millis = NextWord(line);
  const std::string_view waveform = NextWord(line);
  const std::string_view loudness = NextWord(line);
  if (!line.empty()) return std::nullopt;
  AudioAnalysis analysis;
  long ms = -1;
  // The whole word must be digits, so "12x" fails on the end pointer. An empty or overflowing
  // number leaves ms at -1 and fails on the sign.
  if (std::from_chars(millis.data(), millis.data() + millis.size(), ms).ptr != millis.data() + millis.size() || ms < 0)
    return std::nullopt;
  analysis.seconds = static_cast<double>(ms) / 1000;
  const std::optional<WaveformPoints> points = ParseWaveformField(platform::Widen(waveform));
  if (!points) return std::nullopt;
  analysis.waveform = *points;
  if (loudness != "-") {
    const std::optional<TrackLoudness> values = ParseLoudnessField(platform::Widen(loudness));
    if (!values) return std::nullopt;
    analysis.loudness = values->lufs;
    analysis.truePeak = values->truePeak;
  }
  return analysis;
}

std::string DescribeLoudness(const AudioAnalysis& analysis) {
  if (!analysis.loudness) return "silent";
  char text[64];
  std::snprintf(text, sizeof text, "%.1f LUFS, true peak %.1f dBTP", *analysis.loudness, analysis.truePeak);
  return text;
}

}  // namespace tracks
