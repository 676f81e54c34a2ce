/*
 * Draws one image of a list by passing its pixels and size to the context's DrawPixels.
 */
#include "platform/drawing/image_list_drawing.h"

namespace platform {

bool DrawImageList(const ImageList& list, HDC dc, int index, int x, int y) {
  std::span<const std::uint32_t> pixels = list.ImagePixels(index);
  if (dc == nullptr || pixels.empty()) return false;
  dc->DrawPixels(x, y, list.ImageWidth(), list.ImageHeight(), pixels);
  return true;
}

}  // namespace platform
