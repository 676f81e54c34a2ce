#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "icons/font_system.h"  // OutlinePath
#include "platform/wide_string.h"

struct IntPoint {
  int x;
  int y;
};

// Rounds the points, moves the outline's smallest x and y to 0 and, when it is narrower than 1024,
// centres it in a 1024 x 1024 square.
std::vector<IntPoint> PlaceGlyphOutline(const OutlinePath& outline);

// Writes points and types as SVG path data ("M", "L", "C" and "Z " with integer coordinates).
WideString WriteSvgPathData(const std::vector<IntPoint>& points, const std::vector<std::uint8_t>& types);

// All three steps: the SVG path data of a character's outline in a 1024 x 1024 square, or empty text.
WideString GlyphSvgPath(const std::string& fontFile, char32_t character);
