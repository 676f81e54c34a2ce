#include "core/quorvex_extension.h"
#include "preview/preview_renderer.h"

void CQuorvexExtension::Draw(HDC hdc, const RECT* rect) {
  if (hdc == nullptr || rect == nullptr) return;
  preview::DrawPreview(*hdc, *rect, m_settings, m_ilLogo, m_nLogoWidth, m_nLogoHeight,
                       [this](const char16_t* library) { return GetFamilyName(library); });
}
