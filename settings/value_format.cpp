/*
 * Turns numbers and colours into stylesheet text, blends two colours, and reads integers back from
 * text. The functions share no state. Those that call to_chars write into a local buffer without a
 * terminator, so the length comes from the returned end pointer.
 */
#include "settings/value_format.h"

#include <algorithm>  // std::clamp
#include <charconv>   // std::to_chars
#include <climits>    // INT_MAX, INT_MIN
#include <cstdint>
#include <string>

namespace {

bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The single-precision constant nearest to 1/255; the product with alpha is taken in double precision.
constexpr float kOneOver255 = 1.0f / 255.0f;

}  // namespace

WideString FormatInteger(int n) {
  char text[12];
  return platform::Widen(std::string_view(text, static_cast<size_t>(std::to_chars(text, text + 12, n).ptr - text)));
}

WideString FormatFontSize(int points) {
  // Rows ascend, so the first row that reaches points wins: 13 takes the row of 14, "19", and zero
  // or less takes the first, "8".
  for (const FontSizeRow& row : kFontSizeRows)
    if (points <= row.upTo) return row.pixels;
  return kFallbackFontSize;  // sizes above 72 points fall back to the default 12
}

WideString FormatHexColor(ColorRef c) { return platform::ColorText<char16_t>(c); }

WideString FormatRgbaColor(ColorRef c, int alpha) {
  char text[48] = "rgba(";
  char* const end = text + sizeof text;
  char* to = text + 5;
  for (int channel : {GetRValue(c), GetGValue(c), GetBValue(c)}) {
    to = std::to_chars(to, end, channel).ptr;
    *to++ = ',';
  }
  // Fixed with two decimals rounds as printf's "%0.2f" does.
  to =
      std::to_chars(to, end, static_cast<double>(alpha) * static_cast<double>(kOneOver255), std::chars_format::fixed, 2)
          .ptr;
  *to++ = ')';
  return platform::Widen(std::string_view(text, static_cast<size_t>(to - text)));
}

ColorRef MixColors(ColorRef a, ColorRef b, int weight) {
  int w = std::clamp(weight, 0, 255);
  // The division drops the remainder: 200 and 100 at weight 128 give 38300 / 255 = 150. Weight 255
  // gives exactly a, 0 exactly b.
  auto mix = [w](int x, int y) { return (x * w + y * (255 - w)) / 255; };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

int ParseDecimal(WideStringView text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Capping in each step keeps the 64-bit value from overflowing on long digit runs. A cap of
    // INT_MAX itself would turn "-2147483648" into -2147483647.
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) value = static_cast<std::int64_t>(INT_MAX) + 1;
  }
  if (negative) return value > INT_MAX ? INT_MIN : static_cast<int>(-value);
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
