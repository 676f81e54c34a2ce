/*
 * Draws through GdiDeviceContext on a real GDI memory context and reads the pixels back from the
 * bitmap beneath it, so the checks rest on what GDI produced. One test goes through the drawing
 * calls in turn, in separate parts of the canvas; the other copies through a memory context and
 * then asks whether the host's own objects are selected again. Both end the wrapper's scope before
 * counting live system objects, since that count must be zero once the wrapper is gone.
 */
#include "platform/drawing/gdi_device_context.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A host-like canvas: a memory context over a 32-bit DIB section whose pixels the test reads.
class Canvas {
 public:
  Canvas(int width, int height) : m_width(width) {
    m_hdc = ::CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the section top-down, so row 0 comes first in memory and At can
    // index with y * m_width + x. At 32 bits a pixel the rows need no padding either.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_section = ::CreateDIBSection(m_hdc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_bits = static_cast<std::uint32_t*>(bits);
    // The previous bitmap is kept for the destructor, which selects it again: a bitmap can't be
    // deleted while a context holds it.
    m_old = ::SelectObject(m_hdc, m_section);
    ::PatBlt(m_hdc, 0, 0, width, height, WHITENESS);
  }
  ~Canvas() {
    ::SelectObject(m_hdc, m_old);
    ::DeleteObject(m_section);
    ::DeleteDC(m_hdc);
  }
  ::HDC Hdc() const { return m_hdc; }
  // The pixel as 0x00RRGGBB.
  std::uint32_t At(int x, int y) const {
    ::GdiFlush();
    // The top byte of a 32-bit GDI pixel carries no colour, so it is masked off. The flush comes
    // first because GDI may batch drawing that a direct memory read would miss.
    return m_bits[y * m_width + x] & 0x00FFFFFF;
  }

 private:
  int m_width;
  ::HDC m_hdc;
  ::HBITMAP m_section;
  ::HGDIOBJ m_old;
  std::uint32_t* m_bits;
};

TEST(GdiDeviceContext, DrawsEachKindOfCallOnTheHostsContext) {
  Canvas canvas(64, 48);
  {
    GdiDeviceContext dc(canvas.Hdc());
    EXPECT_GT(dc.GetDeviceCaps(LOGPIXELSY), 0);

    dc.FillSolidRect(RECT{0, 0, 10, 10}, RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(canvas.At(5, 5), 0x112233u);
    EXPECT_EQ(canvas.At(10, 5), 0xFFFFFFu) << "the right edge stays out";

    platform::HBRUSH frame = platform::CreateSolidBrush(RGB(0xFF, 0, 0));
    dc.FrameRect(RECT{20, 0, 30, 10}, frame);
    EXPECT_EQ(canvas.At(20, 5), 0xFF0000u);
    EXPECT_EQ(canvas.At(25, 5), 0xFFFFFFu);
    platform::DeleteObject(frame);

    platform::HPEN pen = platform::CreatePen(PS_NULL, 0, 0);
    platform::HBRUSH fill = platform::CreateSolidBrush(RGB(0, 0x80, 0));
    platform::HPEN oldPen = dc.SelectObject(pen);
    platform::HBRUSH oldBrush = dc.SelectObject(fill);
    dc.RoundRect(34, 0, 60, 20, 8, 8);
    EXPECT_EQ(canvas.At(47, 10), 0x008000u);
    EXPECT_EQ(canvas.At(34, 0), 0xFFFFFFu) << "the corner is rounded off";
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    platform::DeleteObject(pen);
    platform::DeleteObject(fill);

    // Half-transparent red over white.
    const std::vector<std::uint32_t> pixels(4, 0x80FF0000u);
    // The alpha is 0x80 and the colour isn't premultiplied: red stays 0xFF, and green comes to 255
    // * 127 / 255 = 127, the 0x7F expected below with a tolerance of 2.
    dc.DrawPixels(0, 30, 2, 2, pixels);
    const std::uint32_t blended = canvas.At(0, 30);
    EXPECT_EQ(blended >> 16, 0xFFu);
    EXPECT_NEAR(static_cast<int>((blended >> 8) & 0xFF), 0x7F, 2);

    platform::HFONT font = platform::CreateFontIndirect(LogFont{-14, FW_BOLD, u"Arial"});
    platform::HFONT oldFont = dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0xFF));
    const int height = dc.DrawText(u"Wg", RECT{10, 24, 60, 46}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_GT(height, 10);
    int blue = 0;
    // Blue exceeds red in text pixels, smoothed edges included, while on white the two are equal.
    // The area counted is clear of the blended pixels and the shapes drawn above.
    for (int y = 24; y < 46; ++y)
      for (int x = 10; x < 60; ++x) blue += (canvas.At(x, y) & 0xFF) > (canvas.At(x, y) >> 16) ? 1 : 0;
    EXPECT_GT(blue, 10) << "the text is drawn in its colour";
    dc.SelectObject(oldFont);
    platform::DeleteObject(font);
  }
  EXPECT_EQ(GdiDeviceContext::LiveSystemObjects(), 0);
}

TEST(GdiDeviceContext, CopiesThroughMemoryContextsAndLeavesNothingBehind) {
  Canvas canvas(32, 32);
  const ::HGDIOBJ penBefore = ::GetCurrentObject(canvas.Hdc(), OBJ_PEN);
  const ::HGDIOBJ brushBefore = ::GetCurrentObject(canvas.Hdc(), OBJ_BRUSH);
  const ::HGDIOBJ fontBefore = ::GetCurrentObject(canvas.Hdc(), OBJ_FONT);
  {
    GdiDeviceContext dc(canvas.Hdc());
    platform::HDC memory = platform::CreateCompatibleDC(&dc);
    ASSERT_NE(memory, nullptr);
    platform::HBITMAP bitmap = platform::CreateCompatibleBitmap(&dc, 4, 4);
    platform::HBITMAP old = memory->SelectObject(bitmap);
    // Columns 0 and 1 are filled, and 2 and 3 stay at zero. Stretched by four, x = 3 reads column
    // 0 and x = 12 reads column 3, which is why black is expected there.
    memory->FillSolidRect(RECT{0, 0, 2, 4}, RGB(0xAA, 0xBB, 0xCC));
    // A 4 x 4 block stretched to 16 x 16: its left half keeps the colour.
    EXPECT_TRUE(dc.StretchBlt(0, 0, 16, 16, memory, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(canvas.At(3, 3), 0xAABBCCu);
    EXPECT_EQ(canvas.At(12, 3), 0x000000u);
    EXPECT_TRUE(dc.BitBlt(20, 20, 4, 4, memory, 0, 0, SRCCOPY));
    EXPECT_EQ(canvas.At(20, 20), 0xAABBCCu);
    memory->SelectObject(old);
    EXPECT_EQ(bitmap->pixels[0] & 0x00FFFFFF, 0xAABBCCu) << "what was drawn reaches the bitmap";
    platform::DeleteObject(bitmap);
    platform::DeleteDC(memory);

    platform::HFONT font = platform::CreateFontIndirect(LogFont{-12, FW_NORMAL, u"Arial"});
    dc.SelectObject(font);
    dc.DrawText(u"x", RECT{0, 0, 32, 32}, DT_LEFT | DT_SINGLELINE);
    dc.SelectObject(platform::GetSystemFont());
    platform::DeleteObject(font);
  }
  EXPECT_EQ(::GetCurrentObject(canvas.Hdc(), OBJ_PEN), penBefore);
  EXPECT_EQ(::GetCurrentObject(canvas.Hdc(), OBJ_BRUSH), brushBefore);
  EXPECT_EQ(::GetCurrentObject(canvas.Hdc(), OBJ_FONT), fontBefore);
  EXPECT_EQ(GdiDeviceContext::LiveSystemObjects(), 0);
  EXPECT_EQ(platform::LiveDrawingObjects(), 0);
}

}  // namespace
