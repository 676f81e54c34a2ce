#include "platform/drawing/png_file.h"

#include <QBuffer>
#include <QImage>

#include "platform/files.h"

namespace platform {

bool SaveBitmapPng(HBITMAP bitmap, const std::string& path) {
  if (bitmap == nullptr) return false;
  QImage image(reinterpret_cast<const uchar*>(bitmap->pixels.data()), bitmap->width, bitmap->height, bitmap->width * 4,
               QImage::Format_ARGB32);
  // Through the atomic write, which replaces only a regular file and never waits on a FIFO.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") &&
         WriteFileAtomic(path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace platform
