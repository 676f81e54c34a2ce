#pragma once

#include <string>

#include "platform/platform_export.h"

namespace platform {

// Modal message boxes of their own, titled "Plumora", for a caller that has no window to show them
// over (the harness between two runs of the property sheet). Texts are UTF-8.

// Shows a warning with an OK button.
PLATFORM_API void ShowWarning(const std::string& text);

// Asks a question with two answers and returns whether the first, the default, was chosen; Escape
// and the close box give the second.
PLATFORM_API bool AskTwoWays(const std::string& text, const std::string& first, const std::string& second);

}  // namespace platform
