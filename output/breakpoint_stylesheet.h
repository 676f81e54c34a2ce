#pragma once

#include "platform/wide_string.h"
#include "settings/player_settings.h"

// Returns the size rules of one breakpoint: the six values recorded for it, where the record has
// them, and the current settings otherwise.
WideString GetBreakpointCss(const PlayerSettings& settings, const StringMap& breakpoints, int breakpoint);
