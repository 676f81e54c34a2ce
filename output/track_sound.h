#pragma once

#include <optional>
#include <vector>

#include "output/text_writer.h"
#include "platform/wide_string.h"
#include "settings/player_settings.h"

// What a player publishes of the sound read from its tracks (settings/track_analysis.h): the
// waveform its progress slider draws, and the gain that evens out its tracks' loudness.
struct SoundFeatures {
  bool waveform = false;      // the progress slider drawn as the track's waveform
  bool evenLoudness = false;  // every track played at the loudness of the quietest
  bool Any() const { return waveform || evenLoudness; }
};

// The features a widget turned on, from its settings.
SoundFeatures SoundFeaturesOf(const PlayerSettings& settings);

// The gain in dB (0 or below) that brings each track to the loudness of the playlist's quietest, and
// every track's true peak to 0 dB at most; none for a track whose loudness was not read, which plays
// as it is.
std::vector<std::optional<double>> EvenLoudnessGains(const StringList& playlist);

// Appends the attributes a track's element carries for the features: ` data-wave="..."` when the
// entry holds a waveform, ` data-gain="-3.2"` for a gain below 0 dB.
void AppendTrackSound(TextWriter& out, WideStringView entry, const SoundFeatures& features, std::optional<double> gain);
