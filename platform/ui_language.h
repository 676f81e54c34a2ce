#pragma once

#include <string>

#include "platform/platform_export.h"

namespace platform {

// Sets the language that windows of the process speak, as a language tag ("de", "pt-BR"), in place
// of the system's; an empty tag follows the system again. The host's choice for its own windows.
PLATFORM_API void SetUiLanguage(std::string tag);

// The language set by SetUiLanguage; empty when windows follow the system's language.
PLATFORM_API const std::string& UiLanguage();

}  // namespace platform
