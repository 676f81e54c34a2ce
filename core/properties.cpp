#include "core/quorvex_extension.h"
#include "ui/property_editor.h"

void CQuorvexExtension::Properties(HWND parent) {
  if (!ui::EditSettings(m_settings, parent)) return;
  ApplyPreset(m_settings.m_nPreset);
  StoreBreakpointData();
}
