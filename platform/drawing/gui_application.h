#pragma once

#include "platform/platform_export.h"

namespace platform {

// Creates the process's Qt GUI application object unless one exists already, with the offscreen
// platform when there is no display. Fonts and text drawing need it; the host has no Qt of its own.
PLATFORM_API void EnsureGuiApplication();

}  // namespace platform
