/*
 * Synthesizes the sound and cover art of the demo playlist, so that no media files have to be
 * supplied. A track index selects the melody, through its root note and stride, and the cover's
 * pair of colours. MakeDemoWav returns a complete WAV file in memory, whereas WriteDemoCover
 * paints a bitmap and saves it. Both wrap the index at five, and it must not be negative.
 */
#include "host/demo_media.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/bitmap.h"
#include "platform/gui_library.h"

namespace host {

namespace {

constexpr int kSampleRate = 22050;
constexpr int kNotesPerTrack = 8;
constexpr double kNoteSeconds = 0.5;
constexpr int kCoverSize = 240;

// Emits the low byte first, as WAV requires: 22050 is 0x5622, so four bytes come out as 22 56 00
// 00.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Exactly four characters are copied, without the terminator, so a shorter tag needs padding, as
// in "fmt ".
void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Semitone steps of a major pentatonic scale: pleasant in any order.
constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};

// Each track walks the scale with its own stride from its own root, so the five sound different.
double NoteFrequency(int track, int note) {
  static const double kRoots[] = {220.0, 246.94, 261.63, 196.0, 293.66};
  // Track 1, note 3 gives (3 * 3 + 1) % 8 = 2, which is 4 semitones above 246.94 Hz, or about
  // 311.1 Hz.
  int step = kScale[(note * (track + 2) + track) % 8];
  return kRoots[track % 5] * std::pow(2.0, step / 12.0);
}

// Blends each colour channel from a at t = 0 to b at t = 1 and forces the result opaque. The clamp
// keeps a channel from spilling into its neighbour's bits.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double t) {
  auto channel = [&](int shift) {
    double x = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
    return static_cast<std::uint32_t>(std::clamp(x, 0.0, 255.0)) << shift;
  };
  return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

}  // namespace

const std::vector<DemoTrack>& DemoTracks() {
  static const std::vector<DemoTrack> tracks = {
      {"Soft Relief", "Embossed Echoes"}, {"Raised Horizon", "Plm Form"},      {"Inset Dreams", "Tactile Tones"},
      {"Velvet Contours", "Soft Shadow"}, {"Pressed Light", "Sculpted Sound"},
  };
  return tracks;
}

std::vector<std::uint8_t> MakeDemoWav(int index) {
  // 11025 samples per note and eight notes make 88200 samples, so four seconds of sound take
  // 176400 bytes after the 44-byte header.
  const int noteSamples = static_cast<int>(kSampleRate * kNoteSeconds);
  const std::uint32_t samples = static_cast<std::uint32_t>(noteSamples * kNotesPerTrack);
  const std::uint32_t dataBytes = samples * 2;
  std::vector<std::uint8_t> wav;
  wav.reserve(44 + dataBytes);
  PutTag(wav, "RIFF");
  // The RIFF size leaves out its own tag and size field, hence 36 and not 44.
  PutLittleEndian(wav, 36 + dataBytes, 4);
  PutTag(wav, "WAVE");
  PutTag(wav, "fmt ");
  PutLittleEndian(wav, 16, 4);               // format chunk size
  PutLittleEndian(wav, 1, 2);                // PCM
  PutLittleEndian(wav, 1, 2);                // mono
  PutLittleEndian(wav, kSampleRate, 4);      // sample rate
  PutLittleEndian(wav, kSampleRate * 2, 4);  // bytes per second
  PutLittleEndian(wav, 2, 2);                // block align
  PutLittleEndian(wav, 16, 2);               // bits per sample
  PutTag(wav, "data");
  PutLittleEndian(wav, dataBytes, 4);
  for (int note = 0; note < kNotesPerTrack; ++note) {
    double f = NoteFrequency(index, note);
    for (int i = 0; i < noteSamples; ++i) {
      // Time restarts with each note, so every note begins at zero amplitude. The attack lasts 5
      // ms, and the decay has reached about 0.14 when the next note starts.
      double t = static_cast<double>(i) / kSampleRate;
      // A soft plucked tone: quick attack, exponential decay, one quiet overtone.
      double envelope = std::min(1.0, t * 200.0) * std::exp(-4.0 * t);
      double wave = std::sin(2 * std::numbers::pi * f * t) + 0.3 * std::sin(4 * std::numbers::pi * f * t);
      // The two sines add up to at most 1.3, so the peak stays below 11700, well inside the 16-bit
      // range.
      auto sample = static_cast<std::int16_t>(std::lround(9000.0 * envelope * wave));
      PutLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
    }
  }
  return wav;
}

bool WriteDemoCover(int index, const std::string& path) {
  static const std::uint32_t kColours[][2] = {
      {0xFF8EC5FC, 0xFFE0C3FC}, {0xFFFBC2EB, 0xFFA6C1EE}, {0xFF84FAB0, 0xFF8FD3F4},
      {0xFFFFD3A5, 0xFFFD6585}, {0xFFA1C4FD, 0xFFC2E9FB},
  };
  const std::uint32_t* colours = kColours[index % 5];
  Bitmap cover{kCoverSize, kCoverSize, 32, std::vector<std::uint32_t>(kCoverSize * kCoverSize)};
  const double centre = kCoverSize / 2.0;
  const double radius = kCoverSize * 0.3;
  for (int y = 0; y < kCoverSize; ++y) {
    for (int x = 0; x < kCoverSize; ++x) {
      // The sum of x and y makes the gradient run diagonally, from the first colour at the top
      // left towards the second at the bottom right.
      std::uint32_t pixel = Mix(colours[0], colours[1], (x + y) / (2.0 * kCoverSize));
      // The centre is at 120 and the radius is 72. The pixel (80, 80) lies about 57 away, its
      // shade is 80 / 144 = 0.56, and it is blended about 17% towards white.
      double d = std::hypot(x - centre, y - centre);
      // A disc lit from the top left: lighter above, darker below, with a soft rim.
      double shade = ((centre - y) + (centre - x)) / (2 * radius);
      if (d < radius)
        pixel = Mix(pixel, shade > 0 ? 0xFFFFFFFF : 0xFF404060, std::min(0.35, std::abs(shade) * 0.3));
      else if (d < radius + 6)
        pixel = Mix(pixel, 0xFFFFFFFF, 0.25 * (1 - (d - radius) / 6));
      cover.pixels[y * kCoverSize + x] = pixel;
    }
  }
  return platform::Gui().SaveBitmapPng(&cover, path);
}

}  // namespace host
