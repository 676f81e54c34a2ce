#pragma once

#include <string>

#include "contract/editor_part.h"

// Returns the editor, loading its part on the first call; null, with the reason in error, when the
// part cannot be loaded.
SettingsEditor* LoadSettingsEditor(std::string* error = nullptr);
