#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/wide_string.h"

// What the icon-font utilities ask of the system's fonts: the family name a font file declares and
// the outline of one of its glyphs. Each system answers in a source of its own
// (font_system_posix.cpp: FreeType and fontconfig; font_system_win32.cpp: GDI+).

// Point types of an outline path, marked as the original platform's paths mark them.
enum PathPointType : std::uint8_t {
  kPathPointStart = 0x00,
  kPathPointLine = 0x01,
  kPathPointBezier = 0x03,
  kPathPointDashMode = 0x10,
  kPathPointMarker = 0x20,
  kPathPointClose = 0x80,
};

struct OutlinePoint {
  double x;
  double y;
};

// An outline as figures of points: a start point, then lines or Bezier triples; the last point of a
// figure carries kPathPointClose. A figure that ends with a straight edge has no point of its own
// for that edge, as in a glyph outline of the original platform.
struct OutlinePath {
  std::vector<OutlinePoint> points;
  std::vector<std::uint8_t> types;
};

// Returns the family name that a font file declares (its Windows family name when it has one), or empty
// text when the file is missing or not a font.
WideString ReadFontFaceName(const std::string& path);

// Lays out one character of the font file at 1024 pixels per em, centred both ways in a
// 1000 x 1000 box, y pointing down, with quadratic segments turned into cubic ones. When the file
// cannot be loaded or names no family, the generic sans-serif font is used. Empty when the font has
// no outline for the character.
OutlinePath BuildGlyphOutline(const std::string& fontFile, char32_t character);

#if !defined(_WIN32)
// The font file and face index that the system matches for the generic sans-serif family; looked up
// once per process. (Windows names the family itself, without a file.)
const std::pair<std::string, int>& SansSerifFontFile();
#endif
