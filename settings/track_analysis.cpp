/*
 * Converts a track's waveform and loudness to and from the text fields of a playlist entry, and
 * reads or replaces single fields of such an entry. The Format functions write one fixed spelling;
 * the Parse functions take a field only as a whole and give nullopt otherwise. Sextet reverses the
 * alphabet's order, and AppendTenths and ReadTenths are the matching pair for numbers.
 */
#include "settings/track_analysis.h"

#include <algorithm>  // std::clamp
#include <cmath>      // std::lround

namespace {

constexpr char16_t kAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// 200 points give 66 full groups of four characters and three more for the last two bytes: 802 / 3
// = 267.
constexpr std::size_t kWaveformChars = (kWaveformPoints * 4 + 2) / 3;

int Sextet(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return c - u'a' + 26;
  if (c >= u'0' && c <= u'9') return c - u'0' + 52;
  if (c == u'+') return 62;
  if (c == u'/') return 63;
  return -1;
}

// Tenths as "-14.2"; the value is clamped to what the field holds.
void AppendTenths(WideString& out, double value) {
  const long tenths = std::lround(std::clamp(value, -99.9, 99.9) * 10);
  // The sign is taken after rounding, so -0.04 becomes 0 tenths and is written "0.0", not "-0.0".
  if (tenths < 0) out += u'-';
  const long magnitude = tenths < 0 ? -tenths : tenths;
  out += platform::Widen(std::to_string(magnitude / 10));
  out += u'.';
  out += static_cast<char16_t>(u'0' + magnitude % 10);
}

// Reads "-14.2" or "3.0" at the start of text: an optional minus, one or two digits, a point, one digit.
std::optional<double> ReadTenths(WideStringView text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == u'-';
  if (negative) ++i;
  long whole = 0;
  std::size_t digits = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9' && digits < 2; ++i, ++digits)
    whole = whole * 10 + (text[i] - u'0');
  // After "-14" i is 3 and the size must be 5; testing that first keeps both reads inside the
  // text. "100.0" fails because only two digits were taken.
  if (digits == 0 || i + 2 != text.size() || text[i] != u'.' || text[i + 1] < u'0' || text[i + 1] > u'9')
    return std::nullopt;
  const double value = static_cast<double>(whole * 10 + (text[i + 1] - u'0')) / 10;
  return negative ? -value : value;
}

}  // namespace

WideString FormatWaveformField(const WaveformPoints& points) {
  WideString out;
  out.reserve(kWaveformChars);
  for (std::size_t i = 0; i < points.size(); i += 3) {
    const std::size_t left = points.size() - i;
    // The last group has two bytes; the third counts as zero, so its third character ends in two
    // zero bits.
    const unsigned bits =
        static_cast<unsigned>(points[i]) << 16 | (left > 1 ? points[i + 1] << 8 : 0) | (left > 2 ? points[i + 2] : 0);
    out += kAlphabet[bits >> 18 & 63];
    out += kAlphabet[bits >> 12 & 63];
    if (left > 1) out += kAlphabet[bits >> 6 & 63];
    if (left > 2) out += kAlphabet[bits & 63];
  }
  return out;
}

std::optional<WaveformPoints> ParseWaveformField(WideStringView field) {
  if (field.size() != kWaveformChars) return std::nullopt;
  WaveformPoints points{};
  unsigned bits = 0;
  int held = 0;
  std::size_t n = 0;
  for (char16_t c : field) {
    const int sextet = Sextet(c);
    if (sextet < 0) return std::nullopt;
    bits = bits << 6 | static_cast<unsigned>(sextet);
    held += 6;
    // After two characters 12 bits are held: the top 8 become a point and 4 stay. The length check
    // above keeps n within 200.
    if (held >= 8) {
      held -= 8;
      points[n++] = static_cast<std::uint8_t>(bits >> held);
      bits &= (1u << held) - 1;
    }
  }
  // The last character's spare bits are zero in a field this module wrote.
  if (bits != 0) return std::nullopt;
  return points;
}

WideString TrackField(WideStringView entry, int field) { return platform::SplitField(entry, u'|', field); }

WideString WithTrackField(WideStringView entry, int field, WideStringView value) {
  WideString text;
  std::size_t start = 0;
  int i = 0;
  // Runs on past the entry's end until field is reached: "a|b" with field 3 and value "x" becomes
  // "a|b||x".
  for (; start <= entry.size() || i <= field; ++i) {
    if (i > 0) text += u'|';
    const WideStringView current = start <= entry.size() ? platform::NextField(entry, u'|', start) : WideStringView();
    text += i == field ? value : current;
  }
  return text;
}

WideString FormatLoudnessField(const TrackLoudness& loudness) {
  WideString out;
  AppendTenths(out, loudness.lufs);
  out += u'/';
  AppendTenths(out, loudness.truePeak);
  return out;
}

std::optional<TrackLoudness> ParseLoudnessField(WideStringView field) {
  const std::size_t slash = field.find(u'/');
  if (slash == WideStringView::npos) return std::nullopt;
  const std::optional<double> lufs = ReadTenths(field.substr(0, slash));
  const std::optional<double> peak = ReadTenths(field.substr(slash + 1));
  if (!lufs || !peak) return std::nullopt;
  return TrackLoudness{*lufs, *peak};
}

WideString LoudnessLabel(double lufs) {
  WideString out;
  AppendTenths(out, lufs);
  if (!out.empty() && out[0] == u'-') out[0] = u'\u2212';
  return out + u" LUFS";
}
