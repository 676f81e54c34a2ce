/*
 * Holds one language tag for the whole process.
 */
#include "platform/ui_language.h"

#include <utility>  // std::move

namespace platform {

namespace {

std::string g_uiLanguage;

}  // namespace

void SetUiLanguage(std::string tag) { g_uiLanguage = std::move(tag); }

// The returned reference also shows later SetUiLanguage calls.
const std::string& UiLanguage() { return g_uiLanguage; }

}  // namespace platform
