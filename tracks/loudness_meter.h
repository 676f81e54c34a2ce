#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace tracks {

// Measures integrated loudness (ITU-R BS.1770: K-weighting, 400 ms blocks every 100 ms, absolute and
// relative gates) and true peak (the peak of the sound oversampled to at least 176.4 kHz) of planar
// float sound, fed in pieces of any length.
class LoudnessMeter {
 public:
  // One weight per channel: 1 for front channels, 1.41 for surround ones, 0 for low-frequency ones.
  LoudnessMeter(std::vector<double> weights, int rate);

  // Adds frames of sound: channels[c][i] is sample i of channel c.
  void Add(const float* const* channels, std::size_t frames);

  // The integrated loudness in LUFS, or empty when no block passes the absolute gate (silence).
  std::optional<double> Loudness() const;
  // The true peak as a linear value over all channels (1.0 is full scale).
  double TruePeak() const { return m_fTruePeak; }

 private:
  struct Biquad {
    double b0, b1, b2, a1, a2;
  };
  void Weigh(const float* const* channels, std::size_t frames);
  void Oversample(const float* samples, std::size_t frames, int channel);

  int m_nChannels;
  std::size_t m_nHop;  // samples in 100 ms
  Biquad m_shelf{};
  Biquad m_highPass{};
  std::vector<double> m_weights;
  std::vector<std::array<double, 4>> m_state;  // per channel: the two filters' two delays
  double m_fHopEnergy = 0;                     // weighted sum of squares in the current hop
  std::size_t m_nHopFill = 0;
  std::vector<double> m_hopEnergies;  // mean square per hop, weighted over channels

  int m_nFactor;                              // oversampling factor
  std::vector<float> m_taps;                  // per phase, kTaps each, oldest sample first
  float m_fGain = 1;                          // the most any phase can make of a full-scale sample
  std::vector<std::vector<float>> m_history;  // per channel: the last kTaps - 1 samples before a piece
  std::vector<float> m_scratch;
  float m_fTruePeak = 0;
};

// The largest magnitude among n samples; one that is not a number counts as larger than any.
float PeakOf(const float* samples, std::size_t n);

}  // namespace tracks
