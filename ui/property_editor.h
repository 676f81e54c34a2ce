#pragma once

#include <functional>

#include "platform/drawing/device_context.h"
#include "settings/player_settings.h"

namespace ui {

// Draws the design preview of settings into rect, as the design canvas shows it.
using PreviewPainter = std::function<void(DeviceContext& dc, RECT rect, const PlayerSettings& settings)>;

// What the sheet's preview pane draws with: the design canvas's renderer and the widget's placed size.
struct SheetPreview {
  PreviewPainter paint;
  int width = 0;
  int height = 0;
};

// Runs the modal property sheet over copies of the settings, owned by the parent window. On OK moves
// the pages' values back (the playlist only when it changed, the default volume clamped to 0..100)
// and answers true; on Cancel changes nothing and answers false. With a preview, a pane beside the
// pages draws the values the pages show while they are edited. Without a display to show the sheet
// on it changes nothing either (platform::WindowsUnavailableReason says why).
bool EditSettings(PlayerSettings& settings, HWND parent, const SheetPreview* preview = nullptr);

}  // namespace ui
