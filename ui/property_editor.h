#pragma once

#include "contract/editor_part.h"  // SheetPreview
#include "platform/win_types.h"
#include "settings/player_settings.h"

namespace ui {

// Runs the modal property sheet over copies of the settings, owned by the parent window. On OK moves
// the pages' values back (the playlist only when it changed, the default volume clamped to 0..100)
// and answers true; on Cancel changes nothing and answers false. With a preview, a pane beside the
// pages draws the values the pages show while they are edited. Without a display to show the sheet
// on it changes nothing either (platform::WindowsUnavailableReason says why).
bool EditSettings(PlayerSettings& settings, HWND parent, const SheetPreview* preview = nullptr);

}  // namespace ui
