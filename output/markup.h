#pragma once

#include "output/media_url.h"
#include "platform/wide_string.h"
#include "settings/player_settings.h"

// Returns the static markup of one player showing the first playlist entry; rule gives the
// addresses of its playlist files.
WideString GetWidgetHtml(const PlayerSettings& settings, const MediaUrlRule& rule);

// Returns the markup as a page carries it: addresses after the publish list and the shared folder, each
// local file under the name that publishing gives it.
WideString GetPageHtml(const PlayerSettings& settings, const StringList& publishFolders, WideStringView sharedFolder);
