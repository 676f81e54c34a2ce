#pragma once

#include <string>

#include "platform/wide_string.h"

namespace preview {

// Returns the family name that a font file declares (its Windows family name when it has one), or empty
// text when the file is missing or not a font.
WideString ReadFontFaceName(const std::string& path);

}  // namespace preview
