#pragma once

#include <span>
#include <vector>

#include "platform/wide_string.h"
#include "settings/player_settings.h"
#include "settings/setting_table.h"

// The settings beyond the fixed archive items live in one entry of the stored string map, under a key
// that is no number, so that no breakpoint logic reads it and an older module keeps it as it stands.
// Its value is "name=value" pairs joined by ";", each value escaped (EscapeExtensionValue); the names
// are the keys of the declarations with home kExtension. A setting at its default is left out, so a
// widget that changes none of them stores no entry at all.
inline constexpr WideStringView kExtensionKey = u"plumora";

struct ExtensionPair {
  WideString name;
  WideString value;  // unescaped

  bool operator==(const ExtensionPair&) const = default;
};

// Whether a key of the stored string map is a breakpoint's: a decimal number, with an optional "-".
bool IsBreakpointKey(WideStringView key);

// Writes "%", ";" and "=" as "%25", "%3B" and "%3D", so that a value never splits its entry.
WideString EscapeExtensionValue(WideStringView value);
// Reads what EscapeExtensionValue wrote; a "%" not followed by two hex digits stays as it is.
WideString UnescapeExtensionValue(WideStringView text);

// Splits an entry into its pairs, in order; a part without "=" is a name with an empty value, empty
// parts are skipped.
std::vector<ExtensionPair> ParseExtensionEntry(WideStringView entry);
// Joins pairs into an entry, escaping each value.
WideString JoinExtensionEntry(std::span<const ExtensionPair> pairs);

// The text a setting is stored as in the entry: a number in decimal, a flag as 0 or 1, a colour as
// "#RRGGBB", a text as it is (escaped when joined).
WideString ExtensionValueText(const SettingDecl& s, const PlayerSettings& settings);
// Reads such a text into the setting; answers false, leaving it as it was, for one of the wrong form.
bool ReadExtensionValueText(const SettingDecl& s, WideStringView text, PlayerSettings& settings);

// Gives every extension setting of table the value that entry holds for it (the first pair of its
// name), or its default when it holds none or one of the wrong form.
void ReadExtensionSettings(WideStringView entry, PlayerSettings& settings,
                           std::span<const SettingDecl> table = kSettings);
// Returns the entry for settings: previous itself when it reads as what settings hold; otherwise the
// names of previous in their order, those of table with their current values (left out at their
// defaults, later repeats dropped) and unknown ones as they stand, then the settings of table not yet in
// it that differ from their defaults, in table order. Empty when nothing is left.
WideString WriteExtensionSettings(const PlayerSettings& settings, WideStringView previous,
                                  std::span<const SettingDecl> table = kSettings);

// Brings map's extension entry up to date with settings: written when not empty, removed when it is.
void StoreExtensionEntry(const PlayerSettings& settings, StringMap& map,
                         std::span<const SettingDecl> table = kSettings);
// Reads map's extension entry, or none, into settings.
void LoadExtensionEntry(const StringMap& map, PlayerSettings& settings, std::span<const SettingDecl> table = kSettings);
