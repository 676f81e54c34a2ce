/*
 * Converts numbers, font sizes and colours to CSS text, and decimal text back to numbers. The
 * Append functions add to an existing string, and the Format functions wrap them to return a new
 * one. Integer digits are produced lowest first in a small buffer and copied out backwards. Alpha
 * values from 0 to 255 take their text from a table filled on first use.
 */
#include "output/value_format.h"

#include <algorithm>  // std::clamp
#include <array>
#include <climits>  // INT_MAX, INT_MIN
#include <cstdint>
#include <cstdio>  // std::snprintf

namespace {

bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The single-precision constant nearest to 1/255; the product with alpha is taken in double precision.
constexpr float kOneOver255 = 1.0f / 255.0f;

// Returns the text's length without the terminator. Alpha 128 gives "0.50" and 255 gives "1.00".
int FormatAlpha(char* buffer, std::size_t size, int alpha) {
  return std::snprintf(buffer, size, "%0.2f", static_cast<double>(alpha) * static_cast<double>(kOneOver255));
}

// The alpha texts of the usual range, made once by the same conversion, because "%0.2f" dominates the
// cost of a stylesheet.
struct AlphaText {
  char text[8];
  int length;
};
const std::array<AlphaText, 256>& AlphaTexts() {
  // A local static is initialised once, on the first call, even when several threads arrive
  // together.
  static const std::array<AlphaText, 256> texts = [] {
    std::array<AlphaText, 256> t{};
    for (int a = 0; a < 256; ++a) t[a].length = FormatAlpha(t[a].text, sizeof t[a].text, a);
    return t;
  }();
  return texts;
}

// value must be below 1000 to fit the three digits. The loop runs at least once, so that 0 gives
// "0"; 205 is stored as 5, 0, 2 and written in reverse.
void AppendByte(WideString& out, unsigned value) {
  char digits[3];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n > 0) out += static_cast<char16_t>(digits[--n]);
}

}  // namespace

void AppendInteger(WideString& out, int n) {
  char digits[12];
  int count = 0;
  // Widened first, so that INT_MIN has a magnitude.
  std::int64_t value = n;
  if (value < 0) value = -value;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  if (n < 0) out += u'-';
  while (count > 0) out += static_cast<char16_t>(digits[--count]);
}

void AppendFontSize(WideString& out, int points) {
  struct Row {
    int upTo;
    std::string_view text;
  };
  static constexpr Row kRows[] = {{6, "8"},   {7, "9.3"}, {8, "11"},  {9, "12"},  {10, "13"}, {11, "15"},
                                  {12, "16"}, {14, "19"}, {16, "21"}, {18, "24"}, {20, "27"}, {22, "29"},
                                  {24, "32"}, {26, "35"}, {28, "37"}, {36, "48"}, {48, "64"}, {72, "96"}};
  // The first row that reaches the size wins, so a size between two rows takes the larger one: 13
  // points gives "19". Sizes of 6 and below, negative ones included, give "8".
  for (const Row& row : kRows)
    if (points <= row.upTo) return AppendAscii(out, row.text);
  AppendAscii(out, "12");  // sizes above 72 points fall back to the default
}

void AppendHexColor(WideString& out, ColorRef c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += u'#';
  for (unsigned channel : {GetRValue(c), GetGValue(c), GetBValue(c)}) {
    out += static_cast<char16_t>(kHex[(channel >> 4) & 0xF]);
    out += static_cast<char16_t>(kHex[channel & 0xF]);
  }
}

void AppendRgbaColor(WideString& out, ColorRef c, int alpha) {
  AppendAscii(out, "rgba(");
  AppendByte(out, GetRValue(c));
  out += u',';
  AppendByte(out, GetGValue(c));
  out += u',';
  AppendByte(out, GetBValue(c));
  out += u',';
  // The range test guards the table index. Other values are formatted directly and not clamped:
  // 300 gives "1.18".
  if (alpha >= 0 && alpha < 256) {
    const AlphaText& t = AlphaTexts()[alpha];
    AppendAscii(out, std::string_view(t.text, t.length));
  } else {
    char buffer[32];
    int length = FormatAlpha(buffer, sizeof buffer, alpha);
    // snprintf reports failure by a negative length, which is written as no text.
    AppendAscii(out, std::string_view(buffer, length > 0 ? length : 0));
  }
  out += u')';
}

WideString FormatInteger(int n) {
  WideString out;
  AppendInteger(out, n);
  return out;
}

WideString FormatFontSize(int points) {
  WideString out;
  AppendFontSize(out, points);
  return out;
}

WideString FormatHexColor(ColorRef c) {
  WideString out;
  AppendHexColor(out, c);
  return out;
}

WideString FormatRgbaColor(ColorRef c, int alpha) {
  WideString out;
  AppendRgbaColor(out, c, alpha);
  return out;
}

ColorRef MixColors(ColorRef a, ColorRef b, int weight) {
  // Weight 255 gives a and 0 gives b; the clamp keeps each mixed channel between its two inputs.
  int w = std::clamp(weight, 0, 255);
  // The division drops the fraction: 200 and 100 at weight 128 give 38300 / 255 = 150.
  auto mix = [w](int x, int y) { return (x * w + y * (255 - w)) / 255; };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

// Reads leading spaces, one optional sign and digits, and stops at the first other character: "
// -12px" gives -12. Text without digits gives 0.
int ParseDecimal(WideStringView text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Capping after every digit keeps the 64-bit value from overflowing, however long the number
    // is. The cap is one above INT_MAX because that is the magnitude of INT_MIN.
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) value = static_cast<std::int64_t>(INT_MAX) + 1;
  }
  if (negative) return value > INT_MAX ? INT_MIN : static_cast<int>(-value);
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
