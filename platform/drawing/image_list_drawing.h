#pragma once

#include "platform/bitmap.h"
#include "platform/drawing/device_context.h"

namespace platform {

// Draws image index of the list at (x, y); pixels of the list's mask colour leave the surface as it is.
// False for a bad index or a null context.
PLATFORM_API bool DrawImageList(const ImageList& list, HDC dc, int index, int x, int y);

}  // namespace platform
