#pragma once

#include <windows.h>

#include <map>
#include <tuple>

#include "platform/drawing/device_context.h"

// <windows.h> may come after the drawing API's header, which could not take its macro away then.
#undef DrawText

// A device context over a system HDC: the host's canvas, or a memory context over a DIB section.
// Every drawing call realises the current pen, brush and font as system objects, selects them, and
// selects the previous ones back before it returns, so the host's context keeps its own state.
class PLATFORM_API GdiDeviceContext : public DeviceContext {
 public:
  // Draws on hdc, which stays the caller's.
  explicit GdiDeviceContext(::HDC hdc);
  ~GdiDeviceContext() override;

  ::HDC Handle() const { return m_hdc; }

  using DeviceContext::SelectObject;
  // Memory contexts only: a DIB section with the bitmap's pixels is drawn on; what is drawn goes back
  // into the bitmap when it is replaced or the context ends.
  platform::HBITMAP SelectObject(platform::HBITMAP bitmap) override;

  int GetDeviceCaps(int index) const override;
  void FillSolidRect(const RECT& rect, ColorRef color) override;
  void FrameRect(const RECT& rect, platform::HBRUSH brush) override;
  void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
  int DrawText(WideStringView text, const RECT& rect, unsigned format) override;
  bool BitBlt(int x, int y, int width, int height, DeviceContext* source, int sourceX, int sourceY,
              std::uint32_t rop) override;
  bool StretchBlt(int x, int y, int width, int height, DeviceContext* source, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, std::uint32_t rop) override;
  void DrawPixels(int x, int y, int width, int height, std::span<const std::uint32_t> pixels) override;
  DeviceContext* CreateCompatible() override;

  // System pens, brushes, fonts, bitmaps and contexts that contexts of this kind hold now.
  static int LiveSystemObjects();

 private:
  struct MemoryTag {};
  GdiDeviceContext(::HDC hdc, MemoryTag);

  ::HFONT SystemFont(const LogFont& logFont);
  void ReleaseSection();

  ::HDC m_hdc;
  bool m_memory = false;
  ::HBITMAP m_section = nullptr;
  ::HGDIOBJ m_sectionOld = nullptr;
  std::uint32_t* m_sectionBits = nullptr;
  std::map<std::tuple<WideString, int, int>, ::HFONT> m_fonts;
};
