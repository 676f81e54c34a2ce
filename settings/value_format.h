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
