#pragma once

#include "platform/wide_string.h"

// Creates the folder and every missing folder above it; "/" and "\" both separate. Folders that exist
// or cannot be created are passed over.
void CreateFolderPath(WideStringView path);
// Returns whether a playlist path is already a web address: "http:" or "https:" anywhere, in any case.
bool IsWebAddress(WideStringView text);
// Returns the text after the last "/" or "\", or the whole text when it holds neither.
WideString ExtractFileName(WideStringView path);
