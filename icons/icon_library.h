#pragma once

#include "platform/wide_string.h"

// The icon libraries the module carries tables for, and any other: a folder of the font library.
enum class IconLibrary { kFontAwesome, kMaterialIcons, kGlyphiconsHalflings, kFolder };

// What a library name is asked for: the icon map the host lists, or a glyph outline drawn from the
// library's font.
enum class IconUse { kMap, kOutline };

// Tells library names apart, for every caller: "Font Awesome" and "Material Icons" compared with
// case, "Glyphicons Halflings" without. "FontAwesome", the family name of the Font Awesome font, is
// Font Awesome when an outline is drawn from the font, but names a folder of the font library when
// an icon map is listed.
IconLibrary WhichIconLibrary(WideStringView library, IconUse use);
