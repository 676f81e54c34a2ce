#pragma once

#include <string>

#include "platform/bitmap.h"
#include "platform/platform_export.h"

namespace platform {

// Writes a bitmap as a PNG file; false when it cannot be written.
PLATFORM_API bool SaveBitmapPng(HBITMAP bitmap, const std::string& path);

}  // namespace platform
