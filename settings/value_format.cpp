#include "settings/value_format.h"

#include <algorithm>  // std::clamp, std::copy, std::max
#include <array>
#include <climits>  // INT_MAX, INT_MIN
#include <cstdint>
#include <cstdio>  // std::snprintf

namespace {

bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The single-precision constant nearest to 1/255; the product with alpha is taken in double precision.
constexpr float kOneOver255 = 1.0f / 255.0f;

int FormatAlpha(char* buffer, std::size_t size, int alpha) {
  return std::snprintf(buffer, size, "%0.2f", static_cast<double>(alpha) * static_cast<double>(kOneOver255));
}

// The texts of 0..255 and of the alpha values 0..255, made once, because numbers dominate the cost
// of a stylesheet; the alpha texts come from the same conversion as any other alpha.
struct ShortText {
  char16_t text[8];
  int length;
};
struct ByteTexts {
  ShortText decimal[256];
  ShortText alpha[256];
};
const ByteTexts& Texts() {
  static const ByteTexts texts = [] {
    ByteTexts t{};
    for (int n = 0; n < 256; ++n) {
      char buffer[16];
      t.decimal[n].length = std::snprintf(buffer, sizeof buffer, "%d", n);
      std::copy(buffer, buffer + t.decimal[n].length, t.decimal[n].text);
      t.alpha[n].length = FormatAlpha(buffer, sizeof buffer, n);
      std::copy(buffer, buffer + t.alpha[n].length, t.alpha[n].text);
    }
    return t;
  }();
  return texts;
}

char16_t* Copy(char16_t* to, const ShortText& t) { return std::copy(t.text, t.text + t.length, to); }

// Writes value in decimal backwards from end; returns the first character.
char16_t* WriteDecimal(char16_t* end, unsigned long long value) {
  do {
    *--end = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  return end;
}

}  // namespace

char16_t* WriteInteger(char16_t* to, int n) {
  char16_t buffer[kIntegerBound];
  char16_t* end = buffer + kIntegerBound;
  // Widened first, so that INT_MIN has a magnitude.
  long long value = n;
  char16_t* start = WriteDecimal(end, static_cast<unsigned long long>(value < 0 ? -value : value));
  if (n < 0) *--start = u'-';
  return std::copy(start, end, to);
}

char16_t* WriteFontSize(char16_t* to, int points) {
  struct Row {
    int upTo;
    WideStringView text;
  };
  static constexpr Row kRows[] = {{6, u"8"},   {7, u"9.3"}, {8, u"11"},  {9, u"12"},  {10, u"13"}, {11, u"15"},
                                  {12, u"16"}, {14, u"19"}, {16, u"21"}, {18, u"24"}, {20, u"27"}, {22, u"29"},
                                  {24, u"32"}, {26, u"35"}, {28, u"37"}, {36, u"48"}, {48, u"64"}, {72, u"96"}};
  for (const Row& row : kRows)
    if (points <= row.upTo) return std::copy(row.text.begin(), row.text.end(), to);
  *to++ = u'1';  // sizes above 72 points fall back to the default 12
  *to++ = u'2';
  return to;
}

char16_t* WriteHexColor(char16_t* to, ColorRef c) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  *to++ = u'#';
  for (int channel : {GetRValue(c), GetGValue(c), GetBValue(c)}) {
    *to++ = kHex[(channel >> 4) & 0xF];
    *to++ = kHex[channel & 0xF];
  }
  return to;
}

char16_t* WriteRgbaColor(char16_t* to, ColorRef c, int alpha) {
  const ByteTexts& texts = Texts();
  static constexpr char16_t kOpen[] = u"rgba(";
  to = std::copy(kOpen, kOpen + 5, to);
  to = Copy(to, texts.decimal[GetRValue(c)]);
  *to++ = u',';
  to = Copy(to, texts.decimal[GetGValue(c)]);
  *to++ = u',';
  to = Copy(to, texts.decimal[GetBValue(c)]);
  *to++ = u',';
  if (alpha >= 0 && alpha < 256) {
    to = Copy(to, texts.alpha[alpha]);
  } else {
    char text[24];
    int length = std::clamp(FormatAlpha(text, sizeof text, alpha), 0, static_cast<int>(sizeof text) - 1);
    to = std::copy(text, text + length, to);
  }
  *to++ = u')';
  return to;
}

namespace {

template <size_t Bound, typename Writer>
void AppendWritten(WideString& out, Writer write) {
  char16_t buffer[Bound];
  out.append(buffer, static_cast<size_t>(write(buffer) - buffer));
}

}  // namespace

void AppendInteger(WideString& out, int n) {
  AppendWritten<kIntegerBound>(out, [n](char16_t* to) { return WriteInteger(to, n); });
}
void AppendFontSize(WideString& out, int points) {
  AppendWritten<kFontSizeBound>(out, [points](char16_t* to) { return WriteFontSize(to, points); });
}
void AppendHexColor(WideString& out, ColorRef c) {
  AppendWritten<kHexColorBound>(out, [c](char16_t* to) { return WriteHexColor(to, c); });
}
void AppendRgbaColor(WideString& out, ColorRef c, int alpha) {
  AppendWritten<kRgbaColorBound>(out, [c, alpha](char16_t* to) { return WriteRgbaColor(to, c, alpha); });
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
  int w = std::clamp(weight, 0, 255);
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
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) value = static_cast<std::int64_t>(INT_MAX) + 1;
  }
  if (negative) return value > INT_MAX ? INT_MIN : static_cast<int>(-value);
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
