#pragma once

#include <string>

#include "platform/platform_export.h"

namespace platform {

// Creates the process's Qt application object unless one exists already, with the offscreen
// platform when there is no display. Fonts, text drawing and dialogs need it; the host has no Qt of
// its own.
PLATFORM_API void EnsureGuiApplication();

// Deletes the application object that EnsureGuiApplication made, once no device context or font is
// left; the next need makes a new one. Without it Qt keeps its font configuration to the end.
PLATFORM_API void ReleaseGuiApplication();

// Whether a user can see windows: a platform other than X11 that puts them on a screen (not offscreen
// or minimal) was asked for, or the X11 display can be reached. Otherwise says why in reason.
PLATFORM_API bool DisplayAvailable(std::string* reason = nullptr);

}  // namespace platform
