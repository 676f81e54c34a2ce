#pragma once

#include <cstdint>

#include "platform/wide_string.h"

// One Material Icons icon: its name in lower case with single spaces, and its code point.
struct MaterialIcon {
  const char16_t* name;
  std::uint16_t codePoint;
};

extern const MaterialIcon MaterialIconsTable[];
extern const int kMaterialIconCount;  // 932

// Returns the one-character glyph of a Material Icons name (case-sensitive), or U+E88A ("home")
// for a name that is not in the table.
WideString LookupMaterialIconsGlyph(const char16_t* name);
