#pragma once

#include <string>

#include "platform/wide_string.h"

// Whether a library name stays inside the font library folder when joined to it: no "/" or "\\" in
// it, and not "..". A name from a foreign widget file must not reach other files.
bool IsIconLibraryName(WideStringView library);

// Returns the name of the first regular file in folder whose name ends in extension (lower case,
// compared ignoring case), in name order without regard to case; empty text when there is none.
std::string FirstFileWithExtension(const std::string& folder, const std::string& extension);

// Returns the path of the first .ttf file in the library's folder of the font library, or empty text.
WideString IconFontFile(WideStringView fontLibraryFolder, WideStringView library);
