#pragma once

#include <optional>
#include <string>

#include "platform/wide_string.h"

// The 94 characters that stand in as icons for a library without a map, in their fixed order.
extern const WideStringView kFallbackCharacters;

// Appends the icon map lines ("name|character") of a library: a built-in table for Font Awesome,
// Material Icons and Glyphicons Halflings, else the first map file in the library's folder below
// libraryFolder, else (when list is still empty) the fall-back characters.
void AppendIconFontMap(WideStringView library, WideStringView libraryFolder, StringList& list);

// Returns the glyph of the first map line whose name part equals icon, or nothing. A character part
// of one character is the glyph; any other is read as a hexadecimal code point.
std::optional<WideString> FindIconGlyph(const StringList& map, WideStringView icon, bool ignoreCase);

// Returns the character of a code point as text (two units above U+FFFF); empty for 0 and for
// values beyond Unicode.
WideString CharacterOf(char32_t code);

// Returns the first code point of a glyph text, joining a surrogate pair.
char32_t FirstCodePoint(WideStringView glyph);
