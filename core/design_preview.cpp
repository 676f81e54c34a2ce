#include "core/quorvex_extension.h"
#include "preview/preview_renderer.h"

#if defined(_WIN32)
#include "platform/drawing/gdi_device_context.h"

// The host's canvas is a system HDC: the preview draws on it through the platform's context over GDI.
void CQuorvexExtension::Draw(HDC hdc, const RECT* rect) {
  if (hdc == nullptr || rect == nullptr) return;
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
