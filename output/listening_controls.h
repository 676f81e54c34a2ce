#pragma once

#include "output/text_writer.h"
#include "platform/wide_string.h"
#include "settings/player_settings.h"

// The controls beyond the Parts' ones that a listener uses: skips, speed, track lengths and download
// links. Each writes something only when its setting is on, so a widget that uses none of them keeps
// its markup and start-up script to the byte.

// Returns a length as the list shows it: m:ss, or h:mm:ss from an hour on.
WideString FormatLength(int seconds);

// Returns the label with its first "%d" replaced by the seconds.
WideString WithSeconds(WideStringView label, int seconds);

// Appends the row of skip buttons and the speed control, when one of them is on.
void AppendListeningRow(TextWriter& out, const PlayerSettings& settings);

// Appends a play button's attribute of its resume label, when it is not the default one.
void AppendResumeLabel(TextWriter& out, const PlayerSettings& settings);
// Appends the volume input's attribute of its mute label, when it is not the default one.
void AppendMuteLabel(TextWriter& out, const PlayerSettings& settings);

// What the playlist shows beside its items: their lengths (when the setting is on and one entry knows
// its length) and download links.
struct ListExtras {
  bool lengths = false;
  bool downloads = false;
  int known = 0;  // the sum of the lengths the entries know, in seconds
};
ListExtras GetListExtras(const PlayerSettings& settings);

// Appends the list's heading with its count and total, when it shows lengths.
void AppendListHeading(TextWriter& out, const PlayerSettings& settings, const ListExtras& extras);
// Appends the classes of the list that the extras need.
void AppendListClasses(TextWriter& out, const ListExtras& extras);
// Appends an item's length attribute, before its closing ">".
void AppendItemLengthAttribute(TextWriter& out, WideStringView entry, const ListExtras& extras);
// Appends an item's length, inside it after its artist.
void AppendItemLength(TextWriter& out, WideStringView entry, const ListExtras& extras);
// Appends an item's download link, after it.
void AppendDownloadLink(TextWriter& out, const PlayerSettings& settings, WideStringView address, WideStringView title,
                        const ListExtras& extras);
// Appends the audio element's length attribute for the first track, which the runtime takes where the
// browser knows no duration.
void AppendAudioLength(TextWriter& out, const PlayerSettings& settings, const ListExtras& extras);

// Returns the start-up script's options argument (", {...}") for the behaviours that are not at their
// defaults, or empty text.
WideString StartupOptions(const PlayerSettings& settings);
