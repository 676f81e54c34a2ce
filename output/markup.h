#pragma once

#include <functional>

#include "core/player_settings.h"
#include "platform/wide_string.h"

// Writes into url the address under which the published page reaches a playlist file; the folder
// rules that decide it belong to the extension object.
using MediaUrlResolver = std::function<void(WideStringView path, WideString& url)>;

// Returns the static markup of one player showing the first playlist entry.
WideString GetWidgetHtml(const PlayerSettings& settings, const MediaUrlResolver& resolveMediaUrl);
