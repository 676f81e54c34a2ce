#pragma once

#include "output/media_url.h"
#include "platform/wide_string.h"
#include "settings/player_settings.h"

// Returns the static markup of one player showing the first playlist entry; rule gives the
// addresses of its playlist files.
WideString GetWidgetHtml(const PlayerSettings& settings, const MediaUrlRule& rule);
