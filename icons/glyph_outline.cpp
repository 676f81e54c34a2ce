#include "icons/glyph_outline.h"

#include <algorithm>
#include <cmath>

#include "settings/value_format.h"

namespace {

constexpr int kSquare = 1024;

// Rounds as the platform's integer path points are rounded: halves go up.
int RoundPoint(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

std::vector<IntPoint> PlaceGlyphOutline(const OutlinePath& outline) {
  std::vector<IntPoint> points;
  points.reserve(outline.points.size());
  for (const OutlinePoint& p : outline.points) points.push_back({RoundPoint(p.x), RoundPoint(p.y)});
  if (points.empty()) return points;

  auto [minX, maxX] = std::minmax_element(points.begin(), points.end(), [](auto a, auto b) { return a.x < b.x; });
  auto [minY, maxY] = std::minmax_element(points.begin(), points.end(), [](auto a, auto b) { return a.y < b.y; });
  const int shiftX = std::min(1000, minX->x);
  const int shiftY = std::min(1000, minY->y);
  const int width = maxX->x - minX->x;
  const int height = maxY->y - minY->y;
  for (IntPoint& p : points) {
    p.x -= shiftX;
    p.y -= shiftY;
  }
  if (width < kSquare) {
    const double dx = (kSquare - width) / 2.0;
    const double dy = (kSquare - height) / 2.0;
    for (IntPoint& p : points) p = {RoundPoint(p.x + dx), RoundPoint(p.y + dy)};
  }
  return points;
}

WideString WriteSvgPathData(const std::vector<IntPoint>& points, const std::vector<std::uint8_t>& types) {
  WideString out;
  bool figureOpen = false;
  bool first = true;
  auto separate = [&] {
    if (!first) out += u' ';
    first = false;
  };
  auto xy = [&](const IntPoint& p) {
    out += FormatInteger(p.x);
    out += u' ';
    out += FormatInteger(p.y);
  };
  const std::size_t n = std::min(points.size(), types.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t type = types[i] & ~(kPathPointDashMode | kPathPointMarker);
    if (type == kPathPointStart) {
      separate();
      if (figureOpen) out += u"Z ";
      out += u'M';
      xy(points[i]);
      figureOpen = true;
    } else if (type == kPathPointLine) {
      separate();
      out += u'L';
      xy(points[i]);
    } else if (type == (kPathPointLine | kPathPointClose)) {
      separate();
      out += u'L';
      xy(points[i]);
      out += u"Z ";
      figureOpen = false;
    } else if ((type & ~kPathPointClose) == kPathPointBezier && i + 2 < n) {
      separate();
      out += u'C';
      xy(points[i]);
      out += u", ";
      xy(points[i + 1]);
      out += u", ";
      xy(points[i + 2]);
      i += 2;
    }
  }
  return out;
}

WideString GlyphSvgPath(const std::string& fontFile, char32_t character) {
  const OutlinePath outline = BuildGlyphOutline(fontFile, character);
  if (outline.points.empty()) return {};
  return WriteSvgPathData(PlaceGlyphOutline(outline), outline.types);
}
