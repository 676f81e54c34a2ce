#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/device_context.h"

class QImage;

// A device context that paints antialiased into an image in memory, the stand-in for a screen.
class PLATFORM_API RasterDeviceContext : public DeviceContext {
 public:
  // A white surface of width x height pixels that reports dpi dots per inch.
  RasterDeviceContext(int width, int height, int dpi = 96);
  ~RasterDeviceContext() override;

  int Width() const;
  int Height() const;
  // Returns the colour of one pixel, or 0xFFFFFFFF outside the surface.
  ColorRef GetPixel(int x, int y) const;
  // Writes the surface as a PNG file that records the dots per inch, replacing the file only when the
  // whole image is written; on failure sets error and returns false.
  bool SavePng(const std::string& path, std::string* error = nullptr) const;
  // Returns the surface as PNG bytes; empty with error set on failure.
  std::vector<std::uint8_t> EncodePng(std::string* error = nullptr) const;
  // The surface as it stands after the last drawing call, for showing it on screen.
  const QImage& Image() const;

  using DeviceContext::SelectObject;
  HBITMAP SelectObject(HBITMAP bitmap) override;

  int GetDeviceCaps(int index) const override;
  void FillSolidRect(const RECT& rect, ColorRef color) override;
  void FrameRect(const RECT& rect, HBRUSH brush) override;
  void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
  int DrawText(WideStringView text, const RECT& rect, unsigned format) override;
  bool BitBlt(int x, int y, int width, int height, DeviceContext* source, int sourceX, int sourceY,
              std::uint32_t rop) override;
  bool StretchBlt(int x, int y, int width, int height, DeviceContext* source, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, std::uint32_t rop) override;
  void DrawPixels(int x, int y, int width, int height, std::span<const std::uint32_t> pixels) override;
  DeviceContext* CreateCompatible() override;

 private:
  struct Impl;
  explicit RasterDeviceContext(int dpi);  // a memory context

  std::unique_ptr<Impl> m_impl;
};
