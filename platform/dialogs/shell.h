#pragma once

#include <functional>
#include <string>

#include "platform/platform_export.h"
#include "platform/wide_string.h"

namespace platform {

// Opens a document with the desktop's handler for its type, as the shell's "open" verb does, at a
// named destination when one is given (a PDF viewer reads "#nameddest=" from the address); the answer
// is whether a handler was started.
PLATFORM_API bool ShellOpen(const WideString& path, const WideString& destination = {});

// Replaces what ShellOpen does, for tests; an empty function restores the desktop's handler.
using ShellOpenHandler = std::function<bool(const WideString& path, const WideString& destination)>;
PLATFORM_API void SetShellOpenHandler(ShellOpenHandler handler);

// Returns the full path of the loaded file (module or program) that holds the address.
PLATFORM_API WideString GetModuleFileName(const void* address);

}  // namespace platform
