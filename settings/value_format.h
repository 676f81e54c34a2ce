#pragma once

#include <iterator>  // std::size

#include "platform/wide_string.h"
#include "platform/win_types.h"

// Returns n in decimal as printf "%d" writes it.
WideString FormatInteger(int n);
// The stylesheet's font sizes: each point size up to a row's upTo (and above the row before) is
// written as its pixel size. A size above the last row has no pixel size of its own: it is written as
// kFallbackFontSize.
struct FontSizeRow {
  int upTo;
  const char16_t* pixels;
};
inline constexpr FontSizeRow kFontSizeRows[] = {{6, u"8"},   {7, u"9.3"}, {8, u"11"},  {9, u"12"},  {10, u"13"},
                                                {11, u"15"}, {12, u"16"}, {14, u"19"}, {16, u"21"}, {18, u"24"},
                                                {20, u"27"}, {22, u"29"}, {24, u"32"}, {26, u"35"}, {28, u"37"},
                                                {36, u"48"}, {48, u"64"}, {72, u"96"}};
inline constexpr const char16_t* kFallbackFontSize = u"12";
// The largest point size the stylesheet writes as a size of its own.
inline constexpr int kLargestFontSize = kFontSizeRows[std::size(kFontSizeRows) - 1].upTo;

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
