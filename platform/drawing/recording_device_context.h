#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/device_context.h"

// One call made on a recording context, with the state it drew with.
struct DrawCall {
  std::string context;  // "dc", or "mem", "mem2"... for memory contexts made from it
  std::string op;       // the method's name
  RECT rect{};          // target rectangle; for blits (x, y, x + width, y + height)
  RECT source{};        // blits: the source block, likewise
  int cornerWidth = 0;
  int cornerHeight = 0;
  Pen pen{};
  Brush brush{};
  LogFont font;
  ColorRef color = 0;  // the fill, text or set colour
  int bkMode = 0;
  unsigned format = 0;
  WideString text;
  std::string line;  // all of it as one line, e.g. "FillSolidRect (0,0,320,340) #E5F3FE"
};

// A device context that draws nothing and logs every call, for tests of what is drawn where.
class PLATFORM_API RecordingDeviceContext : public DeviceContext {
 public:
  explicit RecordingDeviceContext(int dpi = 96);
  ~RecordingDeviceContext() override;

  // The calls of this context and of the memory contexts made from it, in order.
  const std::vector<DrawCall>& Calls() const { return *m_calls; }
  std::vector<std::string> Lines() const;
  void Clear() { m_calls->clear(); }

  platform::HPEN SelectObject(platform::HPEN pen) override;
  platform::HBRUSH SelectObject(platform::HBRUSH brush) override;
  platform::HFONT SelectObject(platform::HFONT font) override;
  platform::HBITMAP SelectObject(platform::HBITMAP bitmap) override;
  ColorRef SetTextColor(ColorRef color) override;
  ColorRef SetBkColor(ColorRef color) override;
  int SetBkMode(int mode) override;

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

  const std::string& Name() const { return m_strName; }

 private:
  RecordingDeviceContext(std::shared_ptr<std::vector<DrawCall>> calls, std::shared_ptr<int> memoryCount,
                         std::string name, int dpi);
  DrawCall& Add(const char* op, std::string details);

  std::shared_ptr<std::vector<DrawCall>> m_calls;
  std::shared_ptr<int> m_memoryCount;
  std::string m_strName;
  int m_nDpi;
};

// Describes drawing objects and formats as the recorded lines do.
PLATFORM_API std::string DescribePen(const Pen& pen);
PLATFORM_API std::string DescribeBrush(const Brush& brush);
PLATFORM_API std::string DescribeFont(const LogFont& font);
PLATFORM_API std::string DescribeFormat(unsigned format);
