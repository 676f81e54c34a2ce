#include "output/track_sound.h"

#include <algorithm>  // std::min
#include <cmath>      // std::lround

#include "settings/track_analysis.h"

SoundFeatures SoundFeaturesOf(const PlayerSettings& settings) {
  return {settings.m_bWaveformProgress != 0, settings.m_bEvenLoudness != 0};
}

std::vector<std::optional<double>> EvenLoudnessGains(const StringList& playlist) {
  std::vector<std::optional<TrackLoudness>> loudness;
  loudness.reserve(playlist.size());
  // The level every track plays at: the quietest track's, lowered for a track whose peaks would
  // otherwise go above 0 dB, since the element can only turn a track down.
  std::optional<double> level;
  for (const WideString& entry : playlist) {
    loudness.push_back(ParseLoudnessField(TrackField(entry, kFieldLoudness)));
    if (!loudness.back()) continue;
    const double highest = loudness.back()->lufs - std::max(0.0, loudness.back()->truePeak);
    level = level ? std::min(*level, highest) : highest;
  }
  std::vector<std::optional<double>> gains(playlist.size());
  for (std::size_t i = 0; i < playlist.size(); ++i)
    if (loudness[i]) gains[i] = std::min(0.0, *level - loudness[i]->lufs);
  return gains;
}

void AppendTrackSound(TextWriter& out, WideStringView entry, const SoundFeatures& features,
                      std::optional<double> gain) {
  if (features.waveform) {
    const WideString waveform = TrackField(entry, kFieldWaveform);
    if (ParseWaveformField(waveform)) {
      out.Append(u" data-wave=\"");
      out.Append(waveform);  // base64 holds nothing that markup would need escaped
      out.Append(u"\"");
    }
  }
  if (features.evenLoudness && gain) {
    const long tenths = std::lround(*gain * 10);
    if (tenths < 0) {
      const long magnitude = -tenths;
      out.Append(u" data-gain=\"-");
      out.Append(platform::Widen(std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10)));
      out.Append(u"\"");
    }
  }
}
