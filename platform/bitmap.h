#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/platform_export.h"
#include "platform/win_types.h"

// A device-independent bitmap: 32-bit pixels 0xAARRGGBB, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;  // as stored in the resource
  std::vector<std::uint32_t> pixels;
};

namespace platform {

// Loads a bitmap resource (a BMP file) through the resource search chain; null when it is missing or
// unreadable. The receiver owns the handle and frees it with DeleteBitmap.
PLATFORM_API HBITMAP LoadBitmapResource(int id);

// Decodes an uncompressed 8- or 24-bit BMP file; null when the bytes are not one.
PLATFORM_API HBITMAP DecodeBmp(std::span<const std::uint8_t> bytes);

PLATFORM_API void DeleteBitmap(HBITMAP bitmap);

}  // namespace platform

// A list of equally sized images with transparency taken from a mask colour.
class PLATFORM_API ImageList {
 public:
  static constexpr unsigned kColor32 = 0x20;
  static constexpr unsigned kMask = 0x01;

  ImageList() = default;
  ~ImageList() { DeleteImageList(); }
  ImageList(const ImageList&) = delete;
  ImageList& operator=(const ImageList&) = delete;

  bool Create(int cx, int cy, unsigned flags, int initial, int grow);
  bool DeleteImageList();
  bool IsCreated() const { return m_bCreated; }

  // Adds a copy of bitmap; its pixels of colour mask become transparent. Returns the index or -1.
  int Add(platform::HBITMAP bitmap, ColorRef mask);

  int GetImageCount() const { return static_cast<int>(m_images.size()); }
  int ImageWidth() const { return m_nWidth; }
  int ImageHeight() const { return m_nHeight; }
  // Pixels 0xAARRGGBB of one image, alpha 0 where the mask colour was; empty for a bad index.
  std::span<const std::uint32_t> ImagePixels(int index) const;

 private:
  bool m_bCreated = false;
  int m_nWidth = 0;
  int m_nHeight = 0;
  std::vector<std::vector<std::uint32_t>> m_images;
};
