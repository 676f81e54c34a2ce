#pragma once

#include "platform/wide_string.h"
#include "settings/player_settings.h"

// Returns the rules that give one widget its colours, sizes, font and shadows.
WideString GetWidgetCss(const PlayerSettings& settings);
