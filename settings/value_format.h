#pragma once

#include "platform/wide_string.h"
#include "platform/win_types.h"

// Returns n in decimal as printf "%d" writes it.
WideString FormatInteger(int n);
// Returns the pixel size that belongs to a point size.
WideString FormatFontSize(int points);
// Returns "#RRGGBB" in upper-case hex, red first.
WideString FormatHexColor(ColorRef c);
// Returns "rgba(r,g,b,a)" with alpha / 255 written with two decimals.
WideString FormatRgbaColor(ColorRef c, int alpha);
// Blends a with b; weight is a's share in 255ths, clamped to 0..255.
ColorRef MixColors(ColorRef a, ColorRef b, int weight);
// Reads a decimal integer as the C library's wide conversion does: leading white space, one sign, digits
// up to the first other character; no digits give 0, and overflow saturates at the 32-bit limits.
int ParseDecimal(WideStringView text);

// The same texts written at to, which has room for the bound; each returns the end of its text.
constexpr size_t kIntegerBound = 11;
constexpr size_t kFontSizeBound = 3;
constexpr size_t kHexColorBound = 7;
constexpr size_t kRgbaColorBound = 48;
char16_t* WriteInteger(char16_t* to, int n);
char16_t* WriteFontSize(char16_t* to, int points);
char16_t* WriteHexColor(char16_t* to, ColorRef c);
char16_t* WriteRgbaColor(char16_t* to, ColorRef c, int alpha);

// The same texts appended to out, so that the page builders allocate nothing per value.
void AppendInteger(WideString& out, int n);
void AppendFontSize(WideString& out, int points);
void AppendHexColor(WideString& out, ColorRef c);
void AppendRgbaColor(WideString& out, ColorRef c, int alpha);

// Appends ASCII text, widened in place: appending a range of another character type would build a
// temporary string on every call.
inline void AppendAscii(WideString& out, std::string_view ascii) {
  const size_t at = out.size();
  out.resize(at + ascii.size());
  char16_t* to = out.data() + at;
  for (char c : ascii) *to++ = static_cast<char16_t>(c);
}

// Adds as the 32-bit platform does, wrapping around instead of overflowing, so that extreme stored
// values give the same derived sizes without undefined behaviour.
inline int WrappingAdd(int a, int b) { return static_cast<int>(static_cast<long long>(a) + b); }
