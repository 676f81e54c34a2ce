/*
 * Draws the design preview from the widget's settings and logo; the renderer gets font family
 * names through a callback into GetFamilyName.
 */
#include "core/quorvex_extension.h"
#include "preview/preview_renderer.h"

void CQuorvexExtension::Draw(HDC hdc, const RECT* rect) {
  if (hdc == nullptr || rect == nullptr) return;
  DrawPreviewOf(*hdc, *rect, m_settings);
}

void CQuorvexExtension::DrawPreviewOf(DeviceContext& dc, const RECT& rect, const PlayerSettings& settings) {
  preview::DrawPreview(dc, rect, settings, m_ilLogo, m_nLogoWidth, m_nLogoHeight,
                       [this](const char16_t* library) { return GetFamilyName(library); });
}
