#include <algorithm>  // std::min
#include <new>        // std::nothrow

#include "core/quorvex_extension.h"
#include "platform/bitmap.h"
#include "resources/resource_ids.h"

#if defined(_WIN32)
#include <windows.h>

#include "core/module_resources.h"
#endif

namespace {

constexpr char16_t kToolbarText[] = u"Plumora";
constexpr char16_t kDescription[] = u"Plumora is a configurable audio player with an optional playlist.";

// Copies at most size - 1 characters and a terminator; answers min(length, size).
template <std::uint32_t N>
std::uint32_t CopyText(const char16_t (&text)[N], char16_t* buffer, std::uint32_t size) {
  constexpr std::uint32_t kLength = N - 1;
  if (size > 0 && buffer != nullptr) {
    std::uint32_t n = std::min(kLength, size - 1);
    std::copy(text, text + n, buffer);
    buffer[n] = u'\0';
  }
  return std::min(kLength, size);
}

}  // namespace

extern "C" {

CQuorvexExtension* CreateExtensionObject() { return new (std::nothrow) CQuorvexExtension(); }

void DeleteExtensionObject(CQuorvexExtension* object) { delete object; }

std::uint32_t GetDescription(char16_t* buffer, std::uint32_t size) { return CopyText(kDescription, buffer, size); }

#if defined(_WIN32)
// The host frees it with the system's DeleteObject: a bitmap of the system's own.
HBITMAP GetToolbarBitmap() {
  return static_cast<HBITMAP>(
      LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(IDB_TOOLBAR), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}
#else
HBITMAP GetToolbarBitmap() { return platform::LoadBitmapResource(IDB_TOOLBAR); }
#endif

std::uint32_t GetToolbarText(char16_t* buffer, std::uint32_t size) { return CopyText(kToolbarText, buffer, size); }

}  // extern "C"
