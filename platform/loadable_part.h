#pragma once

#include <string>

#include "platform/platform_export.h"

namespace platform {

// Loads the shared library named file from the folder of the library (or program) that holds anchor,
// and returns its function entry; null, with the reason in error, when either cannot be found. What
// only some commands need lives in such a part, so that the others start without it.
PLATFORM_API void* LoadPartBeside(const void* anchor, const std::string& file, const char* entry,
                                  std::string* error = nullptr);

}  // namespace platform
