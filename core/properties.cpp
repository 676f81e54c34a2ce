#include "core/quorvex_extension.h"
#include "core/settings_editor.h"

void CQuorvexExtension::Properties(HWND parent) {
  // The pane beside the pages draws at the size the widget has on the page, or its smallest.
  SheetPreview preview;
  preview.paint = [this](DeviceContext& dc, RECT rect, const PlayerSettings& settings) {
    DrawPreviewOf(dc, rect, settings);
  };
  preview.width = m_rcBounds.right - m_rcBounds.left;
  preview.height = m_rcBounds.bottom - m_rcBounds.top;
  if (preview.width <= 0 || preview.height <= 0) GetMinimumSize(preview.width, preview.height);
  SettingsEditor* editor = LoadSettingsEditor();
  if (editor == nullptr || !editor->EditSettings(m_settings, parent, &preview)) return;
  ApplyPreset(m_settings.m_nPreset);
  StoreBreakpointData();
}
