#pragma once

#include <cstdint>

// The few Windows value types that cross the host interface.
using ColorRef = std::uint32_t;  // 0x00BBGGRR, red in the lowest byte

struct RECT {
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
};

constexpr ColorRef RGB(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

struct Bitmap;
using HBITMAP = Bitmap*;
class DeviceContext;
using HDC = DeviceContext*;
using HWND = void*;
