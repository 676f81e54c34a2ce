#include "core/quorvex_extension.h"
#include "preview/preview_renderer.h"

#if defined(_WIN32)
#include <set>

#include "platform/drawing/gdi_device_context.h"

namespace {

bool FamilyInstalled(HDC hdc, const WideString& family) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  family.copy(reinterpret_cast<char16_t*>(wanted.lfFaceName), LF_FACESIZE - 1);
  bool found = false;
  auto seen = [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM flag) -> int {
    *reinterpret_cast<bool*>(flag) = true;
    return 0;
  };
  ::EnumFontFamiliesExW(hdc, &wanted, seen, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// The buttons' icon font, from the module's own copy, private to this process, when the system has
// none: once per file.
void BringFontWhenMissing(HDC hdc, const WideString& family, const WideString& file) {
  static std::set<WideString> brought;
  if (file.empty() || brought.count(file) != 0 || FamilyInstalled(hdc, family)) return;
  if (::AddFontResourceExW(reinterpret_cast<const wchar_t*>(file.c_str()), FR_PRIVATE, nullptr) > 0)
    brought.insert(file);
}

}  // namespace

// The host's canvas is a system HDC: the preview draws on it through the platform's context over GDI.
void CQuorvexExtension::Draw(HDC hdc, const RECT* rect) {
  if (hdc == nullptr || rect == nullptr) return;
  BringFontWhenMissing(hdc, GetFamilyName(u"Font Awesome"), GetFontAwesomeFileName());
  GdiDeviceContext dc(hdc);
  DrawPreviewOf(dc, *rect, m_settings);
}
#else
void CQuorvexExtension::Draw(HDC hdc, const RECT* rect) {
  if (hdc == nullptr || rect == nullptr) return;
  DrawPreviewOf(*hdc, *rect, m_settings);
}
#endif

void CQuorvexExtension::DrawPreviewOf(DeviceContext& dc, const RECT& rect, const PlayerSettings& settings) {
  preview::DrawPreview(dc, rect, settings, m_ilLogo, m_nLogoWidth, m_nLogoHeight,
                       [this](const char16_t* library) { return GetFamilyName(library); });
}
