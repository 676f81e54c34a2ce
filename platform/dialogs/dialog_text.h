#pragma once

#include <QString>

#include "platform/platform_export.h"
#include "platform/wide_string.h"

namespace platform {

// The translation context of the dialog templates' captions: the build lists every caption under it
// for the translators, since their tools do not read templates.
inline constexpr char kTemplateTextContext[] = "DialogTemplate";

// Returns a template's caption in the language of the installed translations.
PLATFORM_API QString TemplateText(const WideString& caption);

}  // namespace platform
