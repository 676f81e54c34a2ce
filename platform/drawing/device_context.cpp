/*
 * Keeps the current pen, brush, font, bitmap and colours of a drawing context, and creates, frees
 * and counts the objects it draws with. Selecting swaps a pointer and hands back the previous one;
 * the context owns none of them, so a caller puts the old object back before deleting its own.
 * Stock objects are static and refuse deletion, while g_liveObjects rises with creation and falls
 * with deletion.
 */
#include "platform/drawing/device_context.h"

#include <utility>  // std::exchange

namespace {

Pen g_nullPen{PS_NULL, 0, 0, true};
Pen g_blackPen{PS_SOLID, 1, 0x00000000, true};
Brush g_nullBrush{0, true, true};
Brush g_whiteBrush{0x00FFFFFF, false, true};
Font g_systemFont{LogFont{0, FW_NORMAL, u"System"}, true};

int g_liveObjects = 0;

}  // namespace

DeviceContext::DeviceContext() : m_pen(&g_blackPen), m_brush(&g_whiteBrush), m_font(&g_systemFont) {}

DeviceContext::~DeviceContext() = default;

// Null is turned down and leaves the pen in place, so the current pen is never null; brush and
// font follow the same rule.
platform::HPEN DeviceContext::SelectObject(platform::HPEN pen) {
  if (pen == nullptr) return nullptr;
  return std::exchange(m_pen, pen);
}

platform::HBRUSH DeviceContext::SelectObject(platform::HBRUSH brush) {
  if (brush == nullptr) return nullptr;
  return std::exchange(m_brush, brush);
}

platform::HFONT DeviceContext::SelectObject(platform::HFONT font) {
  if (font == nullptr) return nullptr;
  return std::exchange(m_font, font);
}

// Null is accepted here, unlike above, and leaves the context without a bitmap.
platform::HBITMAP DeviceContext::SelectObject(platform::HBITMAP bitmap) { return std::exchange(m_bitmap, bitmap); }

ColorRef DeviceContext::SetTextColor(ColorRef color) { return std::exchange(m_clrText, color); }

ColorRef DeviceContext::SetBkColor(ColorRef color) { return std::exchange(m_clrBk, color); }

int DeviceContext::SetBkMode(int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return std::exchange(m_nBkMode, mode);
}

namespace platform {

HPEN CreatePen(int style, int width, ColorRef color) {
  if (style != PS_SOLID && style != PS_NULL && style != PS_INSIDEFRAME) return nullptr;
  ++g_liveObjects;
  return new Pen{style, width < 0 ? 0 : width, color & 0x00FFFFFF, false};
}

HBRUSH CreateSolidBrush(ColorRef color) {
  ++g_liveObjects;
  return new Brush{color & 0x00FFFFFF, false, false};
}

HFONT CreateFontIndirect(const LogFont& logFont) {
  ++g_liveObjects;
  Font* font = new Font{logFont, false};
  if (font->logFont.lfFaceName.size() > LF_FACESIZE - 1) font->logFont.lfFaceName.resize(LF_FACESIZE - 1);
  return font;
}

namespace {

template <typename T>
bool DeleteCreated(T* object) {
  if (object == nullptr || object->stock) return false;
  delete object;
  --g_liveObjects;
  return true;
}

}  // namespace

bool DeleteObject(HPEN pen) { return DeleteCreated(pen); }
bool DeleteObject(HBRUSH brush) { return DeleteCreated(brush); }
bool DeleteObject(HFONT font) { return DeleteCreated(font); }

// The count drops for whatever bitmap comes in, so only ones from CreateCompatibleBitmap, which
// raised it, may be passed.
bool DeleteObject(HBITMAP bitmap) {
  if (bitmap == nullptr) return false;
  DeleteBitmap(bitmap);
  --g_liveObjects;
  return true;
}

HPEN GetNullPen() { return &g_nullPen; }
HPEN GetBlackPen() { return &g_blackPen; }
HBRUSH GetNullBrush() { return &g_nullBrush; }
HBRUSH GetWhiteBrush() { return &g_whiteBrush; }
HFONT GetSystemFont() { return &g_systemFont; }

HDC CreateCompatibleDC(HDC dc) {
  if (dc == nullptr) return nullptr;
  HDC memory = dc->CreateCompatible();
  if (memory != nullptr) ++g_liveObjects;
  return memory;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  // The limits keep a bitmap to 16384 x 16384 pixels, which at four bytes each is 1 GiB.
  if (dc == nullptr || width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
  ++g_liveObjects;
  return new Bitmap{width, height, 32,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xFF000000u)};
}

bool DeleteDC(HDC dc) {
  if (dc == nullptr) return false;
  delete dc;
  --g_liveObjects;
  return true;
}

int LiveDrawingObjects() { return g_liveObjects; }

// Half the divisor is added away from zero before the division cuts toward it: 7 * 1 / 2 gives (7
// + 1) / 2 = 4, and -7 * 1 / 2 gives (-7 - 1) / 2 = -4. The divisor is made positive first so that
// the product's sign alone picks the direction. -2147483648 counts as not fitting, and a true
// result of -1 looks the same as a failure.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  std::int64_t product = static_cast<std::int64_t>(a) * b;
  std::int64_t divisor = c;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  std::int64_t result = product >= 0 ? (product + divisor / 2) / divisor : (product - divisor / 2) / divisor;
  if (result > 2147483647 || result < -2147483647) return -1;
  return static_cast<int>(result);
}

}  // namespace platform
