#pragma once

#include <string>

#include "platform/platform_export.h"

namespace platform {

// What an application object is wanted for: drawing, which works without a display too, or windows
// that a user has to see.
enum class GuiUse { kDrawing, kWindows };

// Creates the process's Qt application object unless one exists already. Fonts, text drawing and
// dialogs need it; the host has no Qt of its own. For drawing it takes the offscreen platform when no
// display answers; for windows it never does so by itself: it then makes nothing, keeps the reason
// (WindowsUnavailableReason) and answers false. A platform named in QT_QPA_PLATFORM is always used.
PLATFORM_API bool EnsureGuiApplication(GuiUse use = GuiUse::kDrawing);

// Why the last EnsureGuiApplication for windows answered false; empty after one that succeeded.
PLATFORM_API std::string WindowsUnavailableReason();

// Deletes the application object that EnsureGuiApplication made, once no device context or font is
// left; the next need makes a new one. Without it Qt keeps its font configuration to the end.
PLATFORM_API void ReleaseGuiApplication();

// Whether a user can see windows: a platform other than X11 that puts them on a screen (not offscreen
// or minimal) was asked for, or the X11 display can be reached. Otherwise says why in reason. The
// connection it opens stays open until the application object has its own, and later checks reuse it.
PLATFORM_API bool DisplayAvailable(std::string* reason = nullptr);

}  // namespace platform
