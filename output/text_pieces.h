#pragma once

#include <string_view>

#include "output/css_string.h"
#include "output/html_escape.h"
#include "output/value_format.h"
#include "platform/wide_string.h"

// The pieces that page texts are built from: fixed UTF-16 fragments, copied whole, and formatted or
// escaped values, each appended in place so that a page text costs one allocation.
namespace pieces {

struct Int {
  int value;
};
struct Hex {
  ColorRef color;
};
struct Rgba {
  ColorRef color;
  int alpha;
};
struct FontPx {
  int points;
};
struct CssString {
  WideStringView text;
};
struct Html {
  WideStringView text;
};

// A literal's length is known at compile time; measuring it at run time would cost a scan per piece.
template <size_t N>
void Put(WideString& out, const char16_t (&fixed)[N]) {
  out.append(fixed, N - 1);
}
inline void Put(WideString& out, WideStringView fixed) { out.append(fixed.data(), fixed.size()); }
inline void Put(WideString& out, Int piece) { AppendInteger(out, piece.value); }
inline void Put(WideString& out, Hex piece) { AppendHexColor(out, piece.color); }
inline void Put(WideString& out, Rgba piece) { AppendRgbaColor(out, piece.color, piece.alpha); }
inline void Put(WideString& out, FontPx piece) { AppendFontSize(out, piece.points); }
inline void Put(WideString& out, CssString piece) { AppendCssStringContent(out, piece.text); }
inline void Put(WideString& out, Html piece) { AppendEscapedHtml(out, piece.text); }

// Appends the pieces in order.
template <typename... Pieces>
void Emit(WideString& out, const Pieces&... pieces) {
  (Put(out, pieces), ...);
}

}  // namespace pieces
