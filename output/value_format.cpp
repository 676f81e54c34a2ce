#include "output/value_format.h"

#include <algorithm>  // std::clamp
#include <climits>    // INT_MAX, INT_MIN
#include <cstdint>
#include <cstdio>     // std::snprintf

namespace {

WideString WidenBuffer(const char* text, int length) {
  return length > 0 ? WideString(text, text + length) : WideString();
}

bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

}  // namespace

WideString FormatInteger(int n) {
  char buffer[16];
  return WidenBuffer(buffer, std::snprintf(buffer, sizeof buffer, "%d", n));
}

WideString FormatFontSize(int points) {
  struct Row {
    int upTo;
    const char16_t* text;
  };
  static constexpr Row kRows[] = {{6, u"8"},   {7, u"9.3"}, {8, u"11"},  {9, u"12"},  {10, u"13"},
                                  {11, u"15"}, {12, u"16"}, {14, u"19"}, {16, u"21"}, {18, u"24"},
                                  {20, u"27"}, {22, u"29"}, {24, u"32"}, {26, u"35"}, {28, u"37"},
                                  {36, u"48"}, {48, u"64"}, {72, u"96"}};
  for (const Row& row : kRows)
    if (points <= row.upTo) return row.text;
  return u"12";  // sizes above 72 points fall back to the default
}

WideString FormatHexColor(ColorRef c) {
  char buffer[8];
  return WidenBuffer(buffer, std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", GetRValue(c), GetGValue(c),
                                           GetBValue(c)));
}

WideString FormatRgbaColor(ColorRef c, int alpha) {
  // The single-precision constant nearest to 1/255, multiplied in double precision.
  constexpr float kOneOver255 = 1.0f / 255.0f;
  char buffer[64];
  return WidenBuffer(buffer, std::snprintf(buffer, sizeof buffer, "rgba(%d,%d,%d,%0.2f)", GetRValue(c),
                                           GetGValue(c), GetBValue(c),
                                           static_cast<double>(alpha) * static_cast<double>(kOneOver255)));
}

ColorRef MixColors(ColorRef a, ColorRef b, int weight) {
  int w = std::clamp(weight, 0, 255);
  auto mix = [w](int x, int y) { return (x * w + y * (255 - w)) / 255; };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

// Reads a decimal integer as the C library's wide conversion does: leading white space, one sign, digits
// up to the first other character; no digits give 0, and overflow saturates at the 32-bit limits.
int ParseDecimal(WideStringView text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) value = static_cast<std::int64_t>(INT_MAX) + 1;
  }
  if (negative) return value > INT_MAX ? INT_MIN : static_cast<int>(-value);
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
