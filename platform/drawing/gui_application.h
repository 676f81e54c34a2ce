#pragma once

#include "platform/platform_export.h"

namespace platform {

// Creates the process's Qt GUI application object unless one exists already, with the offscreen
// platform when there is no display. Fonts and text drawing need it; the host has no Qt of its own.
PLATFORM_API void EnsureGuiApplication();

// Deletes the application object that EnsureGuiApplication made, once no device context or font is
// left; the next need makes a new one. Without it Qt keeps its font configuration to the end.
PLATFORM_API void ReleaseGuiApplication();

}  // namespace platform
