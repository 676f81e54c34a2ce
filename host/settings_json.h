#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/wide_string.h"
#include "settings/limits.h"
#include "settings/setting_table.h"

namespace host {

// The settings declared beyond the archive's items: the module's own, or a test's.
using SettingTable = std::span<const SettingDecl>;

// Decodes a settings archive into JSON keyed by member name (the version left out): ints as stored,
// colours as "#RRGGBB", texts as strings, the playlist as an array, the breakpoints (the map's keys
// that are numbers) as an object, then the settings of the map's extension entry under their member
// names, as if they were members. Throws HostError naming source when the bytes are truncated or not a
// settings archive.
nlohmann::ordered_json DecodeSettings(std::span<const std::uint8_t> bytes, const std::string& source,
                                      SettingTable table = kSettings);

// Refuses, as DecodeSettings would, a file of fileSize bytes whose first bytes head already show that
// it is not a settings archive: a foreign start, an item or count that the file cannot hold, or bytes
// after the last item. Passing over the texts, it decides from a small head for most junk.
void CheckWidgetHead(std::span<const std::uint8_t> head, std::uint64_t fileSize, const std::string& source);

// The limits of a widget for the commands that make pages and pictures of it: kMostPlaylistEntries
// and kLongestText (settings/limits.h).

// Refuses a settings archive (one that CheckWidgetHead passed) that holds more than the limits
// above, naming the member and the limit, without copying any text.
void CheckWidgetLimits(std::span<const std::uint8_t> bytes, const std::string& source);

// Writes what DecodeSettings gives, as dump(2) prints it with a line end, a playlist entry at a time:
// for a long playlist, only its bytes are in memory. Throws HostError as DecodeSettings does.
void WriteSettingsJson(std::ostream& out, std::span<const std::uint8_t> bytes, const std::string& source,
                       SettingTable table = kSettings);

// Returns the archive with the members named in changes (JSON of the form above) stored anew and
// every other item's bytes as they were. New breakpoints replace the stored ones and keep the map's
// other keys; a setting of the extension entry changes its pair alone. Throws HostError as
// DecodeSettings does.
std::vector<std::uint8_t> ChangeSettings(std::span<const std::uint8_t> bytes, const nlohmann::ordered_json& changes,
                                         const std::string& source, SettingTable table = kSettings);

// Returns the archive with entries appended to the playlist and every other byte as it was, without
// decoding any entry: a long playlist costs only its bytes. Throws HostError as DecodeSettings does.
std::vector<std::uint8_t> AppendToPlaylist(std::span<const std::uint8_t> bytes, const StringList& entries,
                                           const std::string& source);

// Changes one member from a VALUE text: JSON when it parses, else a plain string. Throws HostError
// for an unknown name (listing the valid ones) or a value of the wrong form (for a setting of the
// extension entry, also one outside its declared range).
void AssignSetting(nlohmann::ordered_json& settings, const std::string& name, const nlohmann::json& value,
                   SettingTable table = kSettings);
nlohmann::json ParseValueText(const std::string& text);

// Changes one member from the VALUE text of NAME=VALUE: a text member takes the characters as given
// (or the string of a quoted JSON string), every other member reads it as AssignSetting does.
void AssignSettingText(nlohmann::ordered_json& settings, const std::string& name, const std::string& text,
                       SettingTable table = kSettings);

}  // namespace host
