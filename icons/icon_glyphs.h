#pragma once

#include <cstdint>

#include "platform/wide_string.h"

// One Font Awesome icon: its name and code point.
struct FontAwesomeIcon {
  const char16_t* name;
  std::uint16_t codePoint;
};

// An icon library as the host names it, and the family name of its font.
struct IconFontFamily {
  const char16_t* library;
  const char16_t* family;
};

extern const FontAwesomeIcon FontAwesomeIconTable[];
extern const int kFontAwesomeIconCount;  // 636
extern const IconFontFamily IconFontFamilyTable[];
extern const int kIconFontFamilyCount;  // 21

// Returns the one-character glyph of a Font Awesome icon name (case-sensitive), or empty text.
WideString LookupFontAwesomeGlyph(const char16_t* name);

// Returns the font family name for an icon library name: the table's (the name compared with case),
// else the face name of the library's font file, else the name itself.
WideString IconFontFamilyName(WideStringView fontLibraryFolder, WideStringView library);
