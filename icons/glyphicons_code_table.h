#pragma once

#include <cstdint>

// The code points of the Glyphicons Halflings font in the font's own order; two icons have two
// names and so two entries.
extern const std::uint16_t GlyphiconsCodeTable[];
extern const int kGlyphiconsCodeCount;  // 260
