/*
 * Decodes uncompressed 8-bit and 24-bit BMP data into opaque ARGB pixels, top row first, and
 * collects images of one size in a list. DecodeBmp checks the header, palette and pixel ranges
 * against the buffer before it allocates. The caller owns the bitmap it returns and releases it
 * with DeleteBitmap. ImageList needs a successful Create before Add, which copies the pixels, so
 * the bitmap may be deleted afterwards.
 */
#include "platform/bitmap.h"

#include "platform/resources.h"

namespace platform {

namespace {

// The caller must make sure that four bytes exist from at onwards. Combining single bytes works at
// any alignment and on any byte order.
std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t Le16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

HBITMAP DecodeBmp(std::span<const std::uint8_t> b) {
  // A BMP file starts with a 14-byte file header; a bitmap resource on Windows has none, and its
  // pixels follow the information header and the palette.
  const bool fileHeader = b.size() >= 2 && b[0] == 'B' && b[1] == 'M';
  const std::size_t info = fileHeader ? 14 : 0;
  // 40 bytes is the smallest information header accepted here, and it covers each fixed field read
  // below, the last one ending at info + 35.
  if (b.size() < info + 40) return nullptr;
  std::uint32_t headerSize = Le32(b, info);
  auto width = static_cast<std::int32_t>(Le32(b, info + 4));
  auto height = static_cast<std::int32_t>(Le32(b, info + 8));
  std::uint16_t bpp = Le16(b, info + 14);
  std::uint32_t compression = Le32(b, info + 16);
  // The size limits also bound the later arithmetic: at most 4096 rows of 12288 bytes. They keep
  // the negation of height in range too.
  if (headerSize < 40 || headerSize > b.size() || compression != 0 || width <= 0 || width > 4096 || height == 0 ||
      height > 4096 || height < -4096 || (bpp != 8 && bpp != 24))
    return nullptr;
  // A positive height means that the bottom row is stored first, a negative one that the top row
  // is.
  bool bottomUp = height > 0;
  int rows = bottomUp ? height : -height;
  // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, which gives
  // (120 + 31) / 32 = 4 words, or 16 bytes.
  std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
  // A colour count of 0 in the header stands for the full 256 entries.
  std::uint32_t colours = bpp == 8 ? (Le32(b, info + 32) ? Le32(b, info + 32) : 256) : 0;
  std::size_t paletteAt = info + headerSize;
  if (colours > 256) return nullptr;
  std::size_t dataOffset = fileHeader ? Le32(b, 10) : paletteAt + colours * 4;
  // The offset is tested first, because the subtraction would wrap if it lay beyond the end.
  if (dataOffset > b.size() || stride * rows > b.size() - dataOffset) return nullptr;
  // The palette has to end before the pixels start; as the pixels lie inside the buffer, the
  // palette then does too.
  if (paletteAt + colours * 4 > dataOffset) return nullptr;

  auto* bitmap = new Bitmap{width, rows, bpp, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * rows)};
  for (int y = 0; y < rows; ++y) {
    std::size_t row = dataOffset + stride * static_cast<std::size_t>(bottomUp ? rows - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      std::uint32_t argb;
      if (bpp == 24) {
        std::size_t p = row + static_cast<std::size_t>(x) * 3;
        argb = 0xFF000000u | (b[p + 2] << 16) | (b[p + 1] << 8) | b[p];
      } else {
        std::uint8_t index = b[row + x];
        // An index beyond a short palette takes entry 0: with 16 colours, index 20 reads the first
        // one.
        std::size_t p = paletteAt + (index < colours ? index : 0) * 4u;
        argb = 0xFF000000u | (b[p + 2] << 16) | (b[p + 1] << 8) | b[p];
      }
      bitmap->pixels[static_cast<std::size_t>(y) * width + x] = argb;
    }
  }
  return bitmap;
}

HBITMAP LoadBitmapResource(int id) { return DecodeBmp(FindResource("BITMAP", std::to_string(id))); }

void DeleteBitmap(HBITMAP bitmap) { delete bitmap; }

}  // namespace platform

bool ImageList::Create(int cx, int cy, unsigned /*flags*/, int initial, int /*grow*/) {
  // Creating again discards the earlier images, and a refused size leaves the list uncreated, so
  // that Add returns -1.
  DeleteImageList();
  if (cx <= 0 || cy <= 0) return false;
  m_nWidth = cx;
  m_nHeight = cy;
  m_images.reserve(static_cast<std::size_t>(initial > 0 ? initial : 0));
  m_bCreated = true;
  return true;
}

bool ImageList::DeleteImageList() {
  bool had = m_bCreated;
  m_images.clear();
  m_bCreated = false;
  m_nWidth = m_nHeight = 0;
  return had;
}

int ImageList::Add(platform::HBITMAP bitmap, ColorRef mask) {
  if (!m_bCreated || bitmap == nullptr) return -1;
  // Puts the mask colour into the pixels' own layout with full alpha, so that whole pixels can be
  // compared.
  std::uint32_t key = 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(mask)) << 16) |
                      (static_cast<std::uint32_t>(GetGValue(mask)) << 8) | static_cast<std::uint32_t>(GetBValue(mask));
  // Starts fully transparent: a bitmap smaller than the list's size leaves the rest clear, and a
  // larger one is cropped at the right and bottom.
  std::vector<std::uint32_t> image(static_cast<std::size_t>(m_nWidth) * m_nHeight, 0);
  for (int y = 0; y < m_nHeight && y < bitmap->height; ++y)
    for (int x = 0; x < m_nWidth && x < bitmap->width; ++x) {
      std::uint32_t p = bitmap->pixels[static_cast<std::size_t>(y) * bitmap->width + x];
      image[static_cast<std::size_t>(y) * m_nWidth + x] = p == key ? 0u : p;
    }
  m_images.push_back(std::move(image));
  return static_cast<int>(m_images.size()) - 1;
}

// The view points into the list, so it must not be used after DeleteImageList or Create. An index
// out of range gives an empty view.
std::span<const std::uint32_t> ImageList::ImagePixels(int index) const {
  if (index < 0 || index >= GetImageCount()) return {};
  return m_images[static_cast<std::size_t>(index)];
}
