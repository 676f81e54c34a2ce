#pragma once

#include "output/media_url.h"
#include "platform/wide_string.h"

// Creates the folder and every missing folder above it; "/" and "\" both separate. Folders that exist
// or cannot be created are passed over.
void CreateFolderPath(WideStringView path);
