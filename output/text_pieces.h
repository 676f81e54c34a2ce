/*
 * Lets a page text be written as one list of fixed fragments and typed values. Each wrapper struct
 * only carries a value; its type selects the Put overload that formats or escapes it, and Emit
 * calls Put for its arguments from left to right.
 */
#pragma once

#include "output/css_string.h"
#include "output/html_escape.h"
#include "output/text_writer.h"
#include "platform/wide_string.h"
#include "settings/value_format.h"

// The pieces that page texts are built from: fixed UTF-16 fragments and formatted or escaped values,
// appended in order.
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
// Holds a view that is escaped only when Put runs, so the text must live until then.
struct CssString {
  WideStringView text;
};
struct Html {
  WideStringView text;
};

inline void Put(WideString& out, WideStringView fixed) { out.append(fixed); }
inline void Put(TextWriter& out, WideStringView fixed) { out.Append(fixed); }
// Keeps a literal's length N in the type, which selects TextWriter's array overload. That overload
// drops the last unit as the terminator, so pass literals, not partly filled buffers.
template <size_t N>
void Put(TextWriter& out, const char16_t (&fixed)[N]) {
  out.Append(fixed);
}
inline void Put(TextWriter& out, Int piece) { out.Append(FormatInteger(piece.value)); }
inline void Put(TextWriter& out, Hex piece) { out.Append(FormatHexColor(piece.color)); }
inline void Put(TextWriter& out, Rgba piece) { out.Append(FormatRgbaColor(piece.color, piece.alpha)); }
inline void Put(TextWriter& out, FontPx piece) { out.Append(FormatFontSize(piece.points)); }
inline void Put(TextWriter& out, CssString piece) { AppendCssStringContent(out, piece.text); }
inline void Put(TextWriter& out, Html piece) { AppendEscapedHtml(out, piece.text); }

// Appends the pieces in order.
template <typename... Pieces>
void Emit(TextWriter& out, const Pieces&... pieces) {
  (Put(out, pieces), ...);
}

}  // namespace pieces
