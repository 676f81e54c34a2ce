#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/wide_string.h"
#include "settings/playlist_entry.h"

// What is read from a track's sound, kept in its playlist entry after the length (settings/playlist_entry.h):
//   kFieldWaveform: kWaveformPoints peaks (0 silence, 255 full scale), base64 without padding;
//   kFieldLoudness: integrated loudness in LUFS and true peak in dBTP, one decimal each, joined by "/"
//                   ("-14.2/-0.8").
// Either is empty when the track was not read or could not be decoded.
// Field 7: which chapters and lyrics the track carries ("c", "t" timed or "l" untimed lyrics, as
// tracks::TextKinds writes them), read at import; the text itself is read again when publishing.
inline constexpr int kFieldTextKinds = 7;
inline constexpr int kWaveformPoints = 200;

using WaveformPoints = std::array<std::uint8_t, kWaveformPoints>;

struct TrackLoudness {
  double lufs = 0;
  double truePeak = 0;
};

WideString FormatWaveformField(const WaveformPoints& points);
// The points of a waveform field; empty unless it is one exactly as written above.
std::optional<WaveformPoints> ParseWaveformField(WideStringView field);

// Returns field n of an entry, known to this module or not, and the entry with field n set to value,
// every other field kept as it stands and empty ones added before it where the entry has fewer.
WideString TrackField(WideStringView entry, int field);
WideString WithTrackField(WideStringView entry, int field, WideStringView value);

// A loudness field as written above; values outside -99.9 to 99.9 are clamped to them.
WideString FormatLoudnessField(const TrackLoudness& loudness);
// The values of a loudness field; empty unless it holds two numbers in range, as written above.
std::optional<TrackLoudness> ParseLoudnessField(WideStringView field);
// The loudness as a person reads it: "−14.2 LUFS" (with a minus sign, not a hyphen).
WideString LoudnessLabel(double lufs);
