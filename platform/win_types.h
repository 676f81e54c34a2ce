#pragma once

#include <cstdint>
#include <string>

// The few Windows value types that cross the host interface.
using ColorRef = std::uint32_t;  // 0x00BBGGRR, red in the lowest byte

#if defined(_WIN32)
// On Windows RECT and HWND are the system's own, whose layouts they copy, so that a unit may include
// <windows.h> beside this. <windef.h> brings no function-name macros (FindResource) into every unit.
#include <windef.h>  // RECT, HWND
#else
struct RECT {
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
};

using HWND = void*;
#endif

// The system's <wingdi.h> has these as macros of the same values; where it came first, they are its.
#ifndef RGB
constexpr ColorRef RGB(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
#endif
#ifndef GetRValue
constexpr int GetRValue(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }
#endif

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

// The platform's own bitmap and device context, which are not the system's graphics objects: on
// Windows the names HBITMAP and HDC outside this namespace are the system's handles.
struct Bitmap;
class DeviceContext;
namespace platform {
using HBITMAP = ::Bitmap*;
using HDC = ::DeviceContext*;
}  // namespace platform
#if !defined(_WIN32)
using platform::HBITMAP;
using platform::HDC;
#endif
