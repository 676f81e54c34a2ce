#include "tracks/loudness_meter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>  // std::memcpy

namespace tracks {

namespace {

constexpr int kTaps = 32;  // per phase of the oversampling filter: fewer miss peaks of sound near the top of its band
constexpr double kPi = 3.14159265358979323846;

// Mean square energy as loudness, and back.
double Lufs(double energy) { return -0.691 + 10 * std::log10(energy); }
double Energy(double lufs) { return std::pow(10.0, (lufs + 0.691) / 10); }

// The sum of taps[j] * x[j] over kTaps values, four at a time.
float Dot(const float* taps, const float* x) {
  typedef float Four __attribute__((vector_size(16)));
  Four sum = {0, 0, 0, 0};
  for (int j = 0; j < kTaps; j += 4) {
    Four a, b;
    std::memcpy(&a, taps + j, sizeof a);
    std::memcpy(&b, x + j, sizeof b);
    sum += a * b;
  }
  return (sum[0] + sum[1]) + (sum[2] + sum[3]);
}

}  // namespace

float PeakOf(const float* samples, std::size_t n) {
  // Magnitudes compare as their bit patterns, which the compiler turns into vector instructions; a
  // sample that is not a number counts as larger than any.
  std::uint32_t peak = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t bits;
    std::memcpy(&bits, samples + i, sizeof bits);
    bits &= 0x7FFFFFFFu;
    peak = bits > peak ? bits : peak;
  }
  float value;
  std::memcpy(&value, &peak, sizeof value);
  return value;
}

namespace {}  // namespace

LoudnessMeter::LoudnessMeter(std::vector<double> weights, int rate)
    : m_nChannels(static_cast<int>(weights.size())),
      m_nHop(static_cast<std::size_t>(rate + 5) / 10),
      m_weights(std::move(weights)),
      m_state(m_weights.size(), std::array<double, 4>{}),
      m_nFactor(rate < 96000    ? 4
                : rate < 192000 ? 2
                                : 1),
      m_history(m_weights.size(), std::vector<float>(kTaps - 1, 0.0f)) {
  // The K-weighting's two stages, a high shelf for the head and a high pass, for this rate.
  double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
  double k = std::tan(kPi * f0 / rate);
  const double vh = std::pow(10.0, gain / 20), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  m_shelf = {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  f0 = 38.13547087602444, q = 0.5003270373238773;
  k = std::tan(kPi * f0 / rate);
  a0 = 1 + k / q + k * k;
  m_highPass = {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};

  // A windowed sinc that interpolates m_nFactor - 1 points between samples, stored by phase.
  if (m_nFactor > 1) {
    const int length = kTaps * m_nFactor;
    m_taps.resize(static_cast<std::size_t>(length));
    for (int p = 0; p < m_nFactor; ++p) {
      double sum = 0;
      for (int t = 0; t < kTaps; ++t) {
        // In output samples from the centre, where phase 0 meets a sample: the other phases lie between.
        const double x = (t * m_nFactor + p) - length / 2.0;
        const double sinc = x == 0 ? 1 : std::sin(kPi * x / m_nFactor) / (kPi * x / m_nFactor);
        const double n = static_cast<double>(t * m_nFactor + p) / length;  // Blackman window over the filter
        const double window = 0.42 - 0.5 * std::cos(2 * kPi * n) + 0.08 * std::cos(4 * kPi * n);
        m_taps[static_cast<std::size_t>(p * kTaps + kTaps - 1 - t)] = static_cast<float>(sinc * window);
        sum += sinc * window;
      }
      // Each phase passes a constant unchanged.
      double most = 0;
      for (int t = 0; t < kTaps; ++t) {
        float& tap = m_taps[static_cast<std::size_t>(p * kTaps + kTaps - 1 - t)];
        tap = static_cast<float>(tap / sum);
        most += std::fabs(tap);
      }
      m_fGain = std::max(m_fGain, static_cast<float>(most));
    }
  }
}

void LoudnessMeter::Add(const float* const* channels, std::size_t frames) {
  Weigh(channels, frames);
  for (int c = 0; c < m_nChannels; ++c) Oversample(channels[c], frames, c);
}

void LoudnessMeter::Weigh(const float* const* channels, std::size_t frames) {
  // Two channels side by side in the lanes of one vector: each filter is a chain of dependent steps,
  // and two chains in one instruction stream cost what one does.
  typedef double Pair __attribute__((vector_size(16)));
  const Biquad s = m_shelf, h = m_highPass;
  std::size_t done = 0;
  while (done < frames) {
    const std::size_t n = std::min(frames - done, m_nHop - m_nHopFill);
    double energy = 0;
    for (int c = 0; c < m_nChannels; c += 2) {
      const int d = c + 1 < m_nChannels ? c + 1 : c;
      const float* x = channels[c] + done;
      const float* w = channels[d] + done;
      const std::array<double, 4>& zx = m_state[c];
      const std::array<double, 4>& zw = m_state[d];
      Pair s1 = {zx[0], zw[0]}, s2 = {zx[1], zw[1]}, h1 = {zx[2], zw[2]}, h2 = {zx[3], zw[3]}, sum = {0, 0};
      // Transposed direct form II, both stages in one pass.
      for (std::size_t i = 0; i < n; ++i) {
        const Pair in = {x[i], w[i]};
        const Pair mid = s.b0 * in + s1;
        s1 = s.b1 * in - s.a1 * mid + s2;
        s2 = s.b2 * in - s.a2 * mid;
        const Pair out = h.b0 * mid + h1;
        h1 = h.b1 * mid - h.a1 * out + h2;
        h2 = h.b2 * mid - h.a2 * out;
        sum += out * out;
      }
      m_state[c] = {s1[0], s2[0], h1[0], h2[0]};
      energy += m_weights[c] * sum[0];
      if (d != c) {
        m_state[d] = {s1[1], s2[1], h1[1], h2[1]};
        energy += m_weights[d] * sum[1];
      }
    }
    m_fHopEnergy += energy;
    m_nHopFill += n;
    done += n;
    if (m_nHopFill == m_nHop) {
      m_hopEnergies.push_back(m_fHopEnergy / static_cast<double>(m_nHop));
      m_fHopEnergy = 0;
      m_nHopFill = 0;
    }
  }
}

void LoudnessMeter::Oversample(const float* samples, std::size_t frames, int channel) {
  std::vector<float>& history = m_history[channel];
  if (m_nFactor == 1) {
    m_fTruePeak = std::max(m_fTruePeak, PeakOf(samples, frames));
    return;
  }
  // The piece after the samples before it; sample m is looked at once the filter's later half of it
  // has arrived, so each call looks at the samples kCentre + 1 before its end and ends kCentre short.
  constexpr std::size_t kCentre = kTaps / 2;
  m_scratch.resize(frames + kTaps - 1);
  std::copy(history.begin(), history.end(), m_scratch.begin());
  std::copy(samples, samples + frames, m_scratch.begin() + (kTaps - 1));
  const float* x = m_scratch.data();
  const std::size_t length = m_scratch.size();
  // The samples' own peak is taken in the marking loops below, which pass over every sample but the
  // last kCentre + 1, which the next call looks at again.
  const std::size_t tail = std::min(frames, kCentre + 1);
  float most = std::max(m_fTruePeak, PeakOf(samples + frames - tail, tail));
  // A peak between samples lies beside a sample whose magnitude is a local maximum; such a sample
  // that could not reach the peak so far however the sound rises between samples needs no look.
  // The candidates of a stretch are marked first, in a loop without branches that the compiler
  // turns into vector instructions (magnitudes compare as their bit patterns), then looked at.
  const std::size_t first = kCentre - 1, end = length - kCentre - 1;
  std::uint8_t marks[256];
  for (std::size_t from = first; from < end; from += sizeof marks) {
    const std::size_t count = std::min(end - from, sizeof marks);
    const float threshold = most / m_fGain;
    std::uint32_t floor;
    std::memcpy(&floor, &threshold, sizeof floor);
    const float* at = x + from;
    std::uint32_t top = 0;
    for (std::size_t i = 0; i < count; ++i) {
      std::uint32_t here, left, right;
      std::memcpy(&here, at + i, sizeof here);
      std::memcpy(&left, at + i - 1, sizeof left);
      std::memcpy(&right, at + i + 1, sizeof right);
      here &= 0x7FFFFFFFu, left &= 0x7FFFFFFFu, right &= 0x7FFFFFFFu;
      marks[i] = static_cast<std::uint8_t>((here > floor) & (here >= left) & (here >= right));
      top = here > top ? here : top;
    }
    float stretchPeak;
    std::memcpy(&stretchPeak, &top, sizeof stretchPeak);
    most = std::max(most, stretchPeak);
    for (std::size_t i = 0; i < count; ++i) {
      // Candidates are rare once the peak so far is near the top: eight marks are passed at a time.
      if (i + 8 <= count) {
        std::uint64_t eight;
        std::memcpy(&eight, marks + i, sizeof eight);
        if (eight == 0) {
          i += 7;
          continue;
        }
      }
      if (marks[i] == 0 || std::fabs(at[i]) * m_fGain <= most) continue;
      const std::size_t m = from + i;
      // The peak lies between m and its larger neighbour; output n interpolates between n - kCentre
      // and the sample after it.
      const std::size_t n = std::fabs(at[i - 1]) > std::fabs(at[i + 1]) ? m + kCentre - 1 : m + kCentre;
      // The first sample's left interval ended the call before, which looked at it then.
      if (n < kTaps - 1) continue;
      const float* window = x + n - (kTaps - 1);
      for (int p = 1; p < m_nFactor; ++p) most = std::max(most, std::fabs(Dot(m_taps.data() + p * kTaps, window)));
    }
  }
  m_fTruePeak = most;
  std::copy(m_scratch.end() - static_cast<std::ptrdiff_t>(history.size()), m_scratch.end(), history.begin());
}

std::optional<double> LoudnessMeter::Loudness() const {
  if (m_hopEnergies.size() < 4) return std::nullopt;
  std::vector<double> blocks;
  blocks.reserve(m_hopEnergies.size() - 3);
  const double absolute = Energy(-70);
  double sum = 0;
  for (std::size_t j = 0; j + 3 < m_hopEnergies.size(); ++j) {
    const double e = (m_hopEnergies[j] + m_hopEnergies[j + 1] + m_hopEnergies[j + 2] + m_hopEnergies[j + 3]) / 4;
    if (e <= absolute) continue;
    blocks.push_back(e);
    sum += e;
  }
  if (blocks.empty()) return std::nullopt;
  const double relative = Energy(Lufs(sum / static_cast<double>(blocks.size())) - 10);
  double gated = 0;
  std::size_t count = 0;
  for (double e : blocks) {
    if (e <= relative) continue;
    gated += e;
    ++count;
  }
  if (count == 0) return std::nullopt;
  return Lufs(gated / static_cast<double>(count));
}

}  // namespace tracks
