#pragma once

#include <array>

#include "settings/player_settings.h"

// The six settings kept per breakpoint, in the order of the stored text: font size, padding,
// playlist padding H and V, control size, cover size.
using BreakpointValues = std::array<int, 6>;

// The current settings' values of the six.
BreakpointValues CurrentBreakpointValues(const PlayerSettings& settings);
// Gives the settings the six values.
void SetBreakpointValues(PlayerSettings& settings, const BreakpointValues& values);

// The stored text of the six values: decimals separated by "|".
WideString FormatBreakpointRecord(const BreakpointValues& values);
// Takes each non-empty item of a stored text as its value; empty and missing items leave theirs.
void ReadBreakpointRecord(WideStringView record, BreakpointValues& values);
