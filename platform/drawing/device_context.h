#pragma once

#include <cstdint>
#include <span>

#include "platform/bitmap.h"
#include "platform/platform_export.h"
#include "platform/wide_string.h"
#include "platform/win_types.h"

// The device-context API of the drawing layer: GDI's names and rules, with only what the preview needs.

#if defined(_WIN32)
// The system's graphics constants, of the same values; its CreateFontIndirect macro would rename this
// API's function. <windows.h> as a whole stays out: its macros (FindResource) would rename others.
#include <wingdi.h>
#undef CreateFontIndirect
// Where <winuser.h> came first, its DrawText macro would rename this API's member: a unit that
// includes both calls the system's by its wide name.
#undef DrawText
#else
// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// GetDeviceCaps indexes.
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// Raster operation of the bit copies: the source replaces the destination.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// Font weights.
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// The longest face name a font request keeps, in characters.
constexpr int LF_FACESIZE = 32;
#endif

// Where <winuser.h> came first, the DrawText formats are the system's, of the same values.
#ifndef DT_LEFT
// DrawText formats.
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004;
constexpr unsigned DT_BOTTOM = 0x0008;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_NOPREFIX = 0x0800;
constexpr unsigned DT_END_ELLIPSIS = 0x8000;
#endif

// A font request. A negative height asks for that character height (em size) in pixels, a positive one
// for that cell height, zero for the default size.
struct LogFont {
  int lfHeight = 0;
  int lfWeight = 0;
  WideString lfFaceName;  // at most LF_FACESIZE - 1 characters are used
};

struct Pen {
  int style;
  int width;
  ColorRef color;
  bool stock;
};

struct Brush {
  ColorRef color;
  bool null;
  bool stock;
};

struct Font {
  LogFont logFont;
  bool stock;
};

// The platform's own drawing objects, in its namespace beside HBITMAP and HDC (win_types.h): on
// Windows these names outside it are the system's handles.
namespace platform {
using HPEN = ::Pen*;
using HBRUSH = ::Brush*;
using HFONT = ::Font*;
}  // namespace platform
#if !defined(_WIN32)
using platform::HBRUSH;
using platform::HFONT;
using platform::HPEN;
#endif

// A surface to draw on, with its current pen, brush, font, text colour and background mode. A new
// context holds the black pen, the white brush and the system font, black text on an opaque white
// background. Coordinates are pixels; rectangles exclude their right and bottom edges.
class PLATFORM_API DeviceContext {
 public:
  DeviceContext();
  virtual ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  // Each makes the object current and returns the one it replaces.
  virtual platform::HPEN SelectObject(platform::HPEN pen);
  virtual platform::HBRUSH SelectObject(platform::HBRUSH brush);
  virtual platform::HFONT SelectObject(platform::HFONT font);
  // Memory contexts only: draws into bitmap from now on; null on any other context.
  virtual platform::HBITMAP SelectObject(platform::HBITMAP bitmap);

  virtual ColorRef SetTextColor(ColorRef color);
  virtual ColorRef SetBkColor(ColorRef color);
  virtual int SetBkMode(int mode);

  platform::HPEN GetCurrentPen() const { return m_pen; }
  platform::HBRUSH GetCurrentBrush() const { return m_brush; }
  platform::HFONT GetCurrentFont() const { return m_font; }
  platform::HBITMAP GetCurrentBitmap() const { return m_bitmap; }
  ColorRef GetTextColor() const { return m_clrText; }
  ColorRef GetBkColor() const { return m_clrBk; }
  int GetBkMode() const { return m_nBkMode; }

  virtual int GetDeviceCaps(int index) const = 0;

  // Fills with a colour; the context's state stays as it is.
  virtual void FillSolidRect(const RECT& rect, ColorRef color) = 0;
  // Draws a one-pixel frame with the brush's colour.
  virtual void FrameRect(const RECT& rect, platform::HBRUSH brush) = 0;
  // Outlines with the current pen and fills with the current brush; the corners are quarters of an
  // ellipse of cornerWidth x cornerHeight.
  virtual void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) = 0;
  // Draws one line of text in the current font and text colour; returns the text's height.
  virtual int DrawText(WideStringView text, const RECT& rect, unsigned format) = 0;

  // Copies width x height pixels of source at (sourceX, sourceY) to (x, y).
  virtual bool BitBlt(int x, int y, int width, int height, DeviceContext* source, int sourceX, int sourceY,
                      std::uint32_t rop) = 0;
  // Copies a source block of sourceWidth x sourceHeight stretched into width x height at (x, y).
  virtual bool StretchBlt(int x, int y, int width, int height, DeviceContext* source, int sourceX, int sourceY,
                          int sourceWidth, int sourceHeight, std::uint32_t rop) = 0;
  // Blends 0xAARRGGBB pixels (width x height, top row first) over the surface at (x, y).
  virtual void DrawPixels(int x, int y, int width, int height, std::span<const std::uint32_t> pixels) = 0;

  // Returns a memory context of the same kind, without a bitmap; free it with DeleteDC.
  virtual DeviceContext* CreateCompatible() = 0;

 private:
  platform::HPEN m_pen;
  platform::HBRUSH m_brush;
  platform::HFONT m_font;
  platform::HBITMAP m_bitmap = nullptr;
  ColorRef m_clrText = 0x00000000;
  ColorRef m_clrBk = 0x00FFFFFF;
  int m_nBkMode = OPAQUE;
};

namespace platform {

// Drawing objects. Every created object is freed with DeleteObject; stock objects need not be.
PLATFORM_API HPEN CreatePen(int style, int width, ColorRef color);
PLATFORM_API HBRUSH CreateSolidBrush(ColorRef color);
PLATFORM_API HFONT CreateFontIndirect(const LogFont& logFont);
PLATFORM_API bool DeleteObject(HPEN pen);
PLATFORM_API bool DeleteObject(HBRUSH brush);
PLATFORM_API bool DeleteObject(HFONT font);
// Frees a bitmap made by CreateCompatibleBitmap.
PLATFORM_API bool DeleteObject(HBITMAP bitmap);

PLATFORM_API HPEN GetNullPen();
PLATFORM_API HPEN GetBlackPen();
PLATFORM_API HBRUSH GetNullBrush();
PLATFORM_API HBRUSH GetWhiteBrush();
PLATFORM_API HFONT GetSystemFont();

// A memory context like dc, and a black bitmap for it; null when dc is null or the size is empty.
PLATFORM_API HDC CreateCompatibleDC(HDC dc);
PLATFORM_API HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
PLATFORM_API bool DeleteDC(HDC dc);

// Pens, brushes, fonts, bitmaps and memory contexts created and not yet freed.
PLATFORM_API int LiveDrawingObjects();

// Returns a * b / c rounded half away from zero, computed without overflow; -1 when c is 0 or the
// result does not fit.
PLATFORM_API int MulDiv(int a, int b, int c);

}  // namespace platform
