#pragma once

#include "core/player_settings.h"
#include "platform/wide_string.h"

// Returns the rules that give one widget its colours, sizes, font and shadows.
WideString GetWidgetCss(const PlayerSettings& settings);
