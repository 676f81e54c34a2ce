#pragma once

#include "platform/wide_string.h"

// Returns whether a playlist path is already a web address: "http:" or "https:" anywhere, in any case.
bool IsWebAddress(WideStringView text);
// Returns the text after the last "/" or "\", or the whole text when it holds neither.
WideString ExtractFileName(WideStringView path);
// The same, as a view into path.
WideStringView FileNamePart(WideStringView path);
