#pragma once

#include "settings/player_settings.h"

namespace ui {

// Runs the modal property sheet over copies of the settings, owned by the parent window. On OK moves
// the pages' values back (the playlist only when it changed, the default volume clamped to 0..100)
// and answers true; on Cancel changes nothing and answers false.
bool EditSettings(PlayerSettings& settings, HWND parent);

}  // namespace ui
