#pragma once

#include <cstdint>
#include <string>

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

namespace platform {

// Returns the colour as "#RRGGBB" in upper-case hex, red first: the one text of a colour, in either
// width.
template <typename Char = char>
std::basic_string<Char> ColorText(ColorRef color) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::basic_string<Char> text(7, Char('#'));
  const int channels[] = {GetRValue(color), GetGValue(color), GetBValue(color)};
  for (int i = 0; i < 3; ++i) {
    text[1 + 2 * i] = Char(kHex[channels[i] >> 4]);
    text[2 + 2 * i] = Char(kHex[channels[i] & 0xF]);
  }
  return text;
}

}  // namespace platform

struct Bitmap;
using HBITMAP = Bitmap*;
class DeviceContext;
using HDC = DeviceContext*;
using HWND = void*;
