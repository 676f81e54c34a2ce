#pragma once

#include "core/player_settings.h"
#include "platform/wide_string.h"

// Returns the size rules of one breakpoint: the six values recorded for it, where the record has
// them, and the current settings otherwise.
WideString GetBreakpointCss(const PlayerSettings& settings, const StringMap& breakpoints, int breakpoint);
