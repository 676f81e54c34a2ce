#pragma once

#include <functional>
#include <string>

#include "platform/platform_export.h"
#include "platform/wide_string.h"

namespace platform {

// Opens a document with the desktop's handler for its type, as the shell's "open" verb does;
// the answer is whether a handler was started.
PLATFORM_API bool ShellOpen(const WideString& path);

// Replaces what ShellOpen does, for tests; an empty function restores the desktop's handler.
PLATFORM_API void SetShellOpenHandler(std::function<bool(const WideString&)> handler);

// Returns the full path of the loaded file (module or program) that holds the address.
PLATFORM_API WideString GetModuleFileName(const void* address);

}  // namespace platform
