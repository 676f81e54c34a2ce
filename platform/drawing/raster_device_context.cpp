/*
 * Paints into a QImage through one QPainter, which the first drawing call starts and later calls
 * share. Whatever reads the image or replaces it calls Flush first; the next drawing call then
 * starts the painter afresh, so drawing methods set the pen, brush and font they need each time.
 * Selected objects and colours come from the DeviceContext base at the moment of drawing. A
 * context either owns its surface or, as a memory context, draws straight into the pixels of the
 * bitmap selected into it.
 */
#include "platform/drawing/raster_device_context.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>  // std::clamp, std::max
#include <map>
#include <tuple>

#include "platform/drawing/gui_application.h"
#include "platform/files.h"

namespace {

QColor ToQColor(ColorRef color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

ColorRef FromQRgb(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

// The right and bottom edges of a RECT lie outside it, while QRect takes a size: (10,10,30,20)
// becomes 20 by 10 pixels.
QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

constexpr int kDefaultFontPixels = 16;
constexpr int kMaxPenWidth = 32767;
constexpr double kMetresPerInch = 0.0254;

}  // namespace

struct RasterDeviceContext::Impl {
  struct CachedFont {
    QFont font;
    QFontMetricsF metrics;
  };

  // Declared before painter so that it is destroyed after it: a painter must not outlive the image
  // it paints on.
  QImage image;
  QPainter painter;
  int dpi = 96;
  // True for contexts that start without a surface and get one through SelectObject.
  bool memory = false;
  // The key holds the LogFont fields that FontFor reads. A further field that shapes the font has
  // to join it, or lookups return a font made for other values. Map entries stay put on insertion,
  // so returned references remain valid.
  std::map<std::tuple<WideString, int, int>, CachedFont> fonts;

  // The painter starts on first use and ends before the image is read as a whole or replaced.
  QPainter* Painter() {
    // Null means there is no surface, as in a memory context without a bitmap; drawing methods
    // then do nothing.
    if (painter.isActive()) return &painter;
    if (image.isNull() || !painter.begin(&image)) return nullptr;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    return &painter;
  }

  void Flush() {
    if (painter.isActive()) painter.end();
  }

  const CachedFont& FontFor(const LogFont& logFont) {
    auto key = std::make_tuple(logFont.lfFaceName, logFont.lfHeight, logFont.lfWeight);
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    QFont font;
    if (!logFont.lfFaceName.empty())
      font.setFamily(QString::fromUtf16(logFont.lfFaceName.data(), static_cast<qsizetype>(logFont.lfFaceName.size())));
    font.setStyleStrategy(QFont::PreferAntialias);
    // A weight of zero or less counts as normal; 1000 is the highest that Qt takes.
    font.setWeight(static_cast<QFont::Weight>(logFont.lfWeight <= 0 ? FW_NORMAL : std::min(logFont.lfWeight, 1000)));
    if (logFont.lfHeight < 0) {
      // A negative height is the em size itself: -13 gives 13 pixels.
      font.setPixelSize(-logFont.lfHeight);
    } else if (logFont.lfHeight > 0) {
      // A cell height: scale the em size so that ascent plus descent come to it.
      font.setPixelSize(100);
      QFontMetricsF probe(font);
      double cell = probe.ascent() + probe.descent();
      // If the probe at 100 pixels has a cell of 120, a wanted height of 24 gives 24 * 100 / 120 =
      // 20 pixels. The result is at least 1 because Qt rejects a pixel size of zero.
      font.setPixelSize(std::max(1, cell > 0 ? qRound(logFont.lfHeight * 100.0 / cell) : logFont.lfHeight));
    } else {
      font.setPixelSize(kDefaultFontPixels);
    }
    return fonts.emplace(key, CachedFont{font, QFontMetricsF(font)}).first->second;
  }
};

RasterDeviceContext::RasterDeviceContext(int width, int height, int dpi) : m_impl(std::make_unique<Impl>()) {
  // Fonts need the application object. The memory constructor can leave this out, since such a
  // context is made from an existing one.
  platform::EnsureGuiApplication();
  m_impl->dpi = dpi;
  // Any other size leaves the image null, and drawing on it has no effect.
  if (width > 0 && height > 0) {
    m_impl->image = QImage(width, height, QImage::Format_RGB32);
    m_impl->image.fill(Qt::white);
    if (dpi > 0) {
      // PNG stores dots per metre: 96 / 0.0254 rounds to 3780. Text size does not depend on it, as
      // fonts are set in pixels.
      m_impl->image.setDotsPerMeterX(qRound(dpi / kMetresPerInch));
      m_impl->image.setDotsPerMeterY(qRound(dpi / kMetresPerInch));
    }
  }
}

RasterDeviceContext::RasterDeviceContext(int dpi) : m_impl(std::make_unique<Impl>()) {
  m_impl->dpi = dpi;
  m_impl->memory = true;
}

RasterDeviceContext::~RasterDeviceContext() { m_impl->Flush(); }

int RasterDeviceContext::Width() const { return m_impl->image.width(); }
int RasterDeviceContext::Height() const { return m_impl->image.height(); }

ColorRef RasterDeviceContext::GetPixel(int x, int y) const {
  // Also catches a null image, for which no position is valid.
  if (!m_impl->image.valid(x, y)) return 0xFFFFFFFF;
  // Possible in a const method because const covers the pointer m_impl, not what it points to.
  // Reading pixels between drawing calls restarts the painter each time.
  m_impl->Flush();
  return FromQRgb(m_impl->image.pixel(x, y));
}

std::vector<std::uint8_t> RasterDeviceContext::EncodePng(std::string* error) const {
  if (m_impl->image.isNull()) {
    if (error != nullptr) *error = "the surface is empty";
    return {};
  }
  m_impl->Flush();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !m_impl->image.save(&buffer, "PNG")) {
    if (error != nullptr) *error = "the image cannot be encoded";
    return {};
  }
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// The reference is to the live surface: later drawing changes it and selecting a bitmap replaces
// it.
const QImage& RasterDeviceContext::Image() const {
  m_impl->Flush();
  return m_impl->image;
}

bool RasterDeviceContext::SavePng(const std::string& path, std::string* error) const {
  const std::vector<std::uint8_t> png = EncodePng(error);
  return !png.empty() && platform::WriteFileAtomic(path, png.data(), png.size(), error);
}

HBITMAP RasterDeviceContext::SelectObject(HBITMAP bitmap) {
  // Only memory contexts take bitmaps; the surface of a screen context is its own.
  if (!m_impl->memory) return nullptr;
  // The painter has to let go of the old image before that is replaced below.
  m_impl->Flush();
  HBITMAP old = DeviceContext::SelectObject(bitmap);
  // The image wraps the bitmap's pixels without copying them, so they must stay in place while
  // selected. A null bitmap, or one with fewer pixels than its size calls for, leaves the context
  // without a surface. The cast makes the product 64 bits wide on 64-bit platforms, so that it
  // does not overflow int.
  if (bitmap != nullptr && bitmap->width > 0 && bitmap->height > 0 &&
      bitmap->pixels.size() >= static_cast<std::size_t>(bitmap->width) * bitmap->height)
    m_impl->image = QImage(reinterpret_cast<uchar*>(bitmap->pixels.data()), bitmap->width, bitmap->height,
                           bitmap->width * 4, QImage::Format_RGB32);
  else
    m_impl->image = QImage();
  return old;
}

int RasterDeviceContext::GetDeviceCaps(int index) const {
  return index == LOGPIXELSX || index == LOGPIXELSY ? m_impl->dpi : 0;
}

void RasterDeviceContext::FillSolidRect(const RECT& rect, ColorRef color) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  if (QPainter* p = m_impl->Painter()) p->fillRect(ToQRect(rect), ToQColor(color));
}

void RasterDeviceContext::FrameRect(const RECT& rect, HBRUSH brush) {
  if (brush == nullptr || brush->null || rect.right <= rect.left || rect.bottom <= rect.top) return;
  QPainter* p = m_impl->Painter();
  if (p == nullptr) return;
  QColor color = ToQColor(brush->color);
  int width = rect.right - rect.left;
  int height = rect.bottom - rect.top;
  // Four one-pixel fills on whole coordinates stay sharp under antialiasing. For (0,0,10,5) they
  // cover rows 0 and 4 and columns 0 and 9.
  p->fillRect(QRect(rect.left, rect.top, width, 1), color);
  p->fillRect(QRect(rect.left, rect.bottom - 1, width, 1), color);
  p->fillRect(QRect(rect.left, rect.top, 1, height), color);
  p->fillRect(QRect(rect.right - 1, rect.top, 1, height), color);
}

void RasterDeviceContext::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  QPainter* p = m_impl->Painter();
  if (p == nullptr) return;
  const Pen& pen = *GetCurrentPen();
  const Brush& brush = *GetCurrentBrush();
  // A solid pen is centred on the outermost pixels; an inside-frame pen lies wholly inside the rectangle.
  double inset = 0;
  // The stroke is centred on the shape's outline, so half its width is taken off each side: a
  // width of 4 moves the outline in by 2.
  if (pen.style == PS_INSIDEFRAME) inset = std::clamp(pen.width, 1, kMaxPenWidth) / 2.0;
  if (pen.style == PS_SOLID) inset = 0.5;
  QRectF shape(left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset);
  // A pen thicker than the rectangle leaves no shape: width 20 in 10 by 10 gives 10 - 20 = -10.
  // The full rectangle is used then.
  if (shape.width() <= 0 || shape.height() <= 0) shape = QRectF(left, top, right - left, bottom - top);
  // The corner sizes are whole ellipse diameters, hence the halves. Taking off the inset keeps the
  // outline parallel to the rectangle's corner: a corner of 10 with inset 0.5 gives a radius of
  // 4.5.
  const double radiusX = std::max(0.0, cornerWidth / 2.0 - inset);
  const double radiusY = std::max(0.0, cornerHeight / 2.0 - inset);
  if (pen.style == PS_NULL) {
    p->setPen(Qt::NoPen);
  } else {
    QPen qpen(ToQColor(pen.color));
    // QPainter refuses widths from 32768 on; a frame that wide fills any rectangle anyway.
    qpen.setWidthF(std::clamp(pen.width, 1, kMaxPenWidth));
    qpen.setJoinStyle(Qt::MiterJoin);
    p->setPen(qpen);
  }
  p->setBrush(brush.null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
  p->drawRoundedRect(shape, radiusX, radiusY);
}

int RasterDeviceContext::DrawText(WideStringView text, const RECT& rect, unsigned format) {
  QPainter* p = m_impl->Painter();
  if (p == nullptr) return 0;
  const Impl::CachedFont& font = m_impl->FontFor(GetCurrentFont()->logFont);
  QString line = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  const QRect box = ToQRect(rect);
  // Shortened before anything is measured, so that the opaque background fits the text actually
  // drawn.
  if (format & DT_END_ELLIPSIS) line = font.metrics.elidedText(line, Qt::ElideRight, box.width());
  // Text is one line whether or not DT_SINGLELINE is given, and an ampersand is drawn as it stands
  // because Qt::TextShowMnemonic is not set.
  int flags = Qt::TextSingleLine;
  flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
  p->setFont(font.font);
  // Covers the text's own bounds, not the whole box, and has to come before the text.
  if (GetBkMode() == OPAQUE) p->fillRect(p->boundingRect(box, flags, line), ToQColor(GetBkColor()));
  p->setPen(ToQColor(GetTextColor()));
  p->drawText(box, flags, line);
  // The font's line height, whatever the height of the box.
  return qRound(font.metrics.height());
}

bool RasterDeviceContext::BitBlt(int x, int y, int width, int height, DeviceContext* source, int sourceX, int sourceY,
                                 std::uint32_t rop) {
  return StretchBlt(x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

bool RasterDeviceContext::StretchBlt(int x, int y, int width, int height, DeviceContext* source, int sourceX,
                                     int sourceY, int sourceWidth, int sourceHeight, std::uint32_t rop) {
  auto* raster = dynamic_cast<RasterDeviceContext*>(source);
  if (raster == nullptr || rop != SRCCOPY || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
    return false;
  if (raster->m_impl->image.isNull()) return false;
  // The source's painter ends so that what it drew is there to read.
  raster->m_impl->Flush();
  // Copying onto itself needs a deep copy. With a shared one, the painter's first write would
  // detach the image, and in a memory context the drawing would no longer reach the selected
  // bitmap.
  QImage block = raster == this ? m_impl->image.copy() : raster->m_impl->image;
  QPainter* p = m_impl->Painter();
  if (p == nullptr) return false;
  p->save();
  // Source mode replaces the target pixels instead of blending. The save and restore around it
  // keep that from reaching later calls on the same painter.
  p->setCompositionMode(QPainter::CompositionMode_Source);
  // A plain copy as the original platform's default stretch mode makes it: no smoothing.
  p->setRenderHint(QPainter::SmoothPixmapTransform, false);
  p->drawImage(QRect(x, y, width, height), block, QRect(sourceX, sourceY, sourceWidth, sourceHeight));
  p->restore();
  return true;
}

void RasterDeviceContext::DrawPixels(int x, int y, int width, int height, std::span<const std::uint32_t> pixels) {
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height) return;
  QPainter* p = m_impl->Painter();
  if (p == nullptr) return;
  // Wraps the caller's pixels for this call only. Their top byte is alpha and the painter blends
  // by default, so pixels with alpha 0 leave the surface unchanged.
  QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height, width * 4, QImage::Format_ARGB32);
  p->drawImage(QPoint(x, y), image);
}

// The new context has no surface until a bitmap is selected into it; the caller owns it.
DeviceContext* RasterDeviceContext::CreateCompatible() { return new RasterDeviceContext(m_impl->dpi); }
