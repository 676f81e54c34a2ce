/*
 * Works on one setting at a time through its declaration: each switch picks, by kind, the accessor
 * that casts the member's untyped pointer back to its real type. The kind must therefore match the
 * member, which Checked enforces at compile time for the entries of kSettings. SetDefaultSettings
 * runs over that whole table, while FindExtensionSetting finds a single declaration by its key.
 */
#include "settings/setting_table.h"

void SetDefaultSettings(PlayerSettings& s) {
  // The playlist keeps what it holds: the sample tracks are appended.
  for (const SettingDecl& setting : kSettings)
    if (setting.kind != SettingKind::kPlaylist) SetDeclaredDefault(setting, s);
  // Nothing here clears the list, so a second call on a record that began empty leaves ten sample
  // tracks.
  AppendSampleTracks(s.m_arrPlaylist);
}

const SettingDecl* FindExtensionSetting(WideStringView key, std::span<const SettingDecl> table) {
  // The home is tested first because archive settings have a null key, which must not be compared.
  for (const SettingDecl& s : table)
    if (s.home == SettingHome::kExtension && key == s.key) return &s;
  return nullptr;
}

void SetDeclaredDefault(const SettingDecl& s, PlayerSettings& settings) {
  switch (s.kind) {
    case SettingKind::kInt:
    case SettingKind::kFlag:
      IntOf(s, settings) = s.defaultValue;
      break;
    case SettingKind::kColor:
      ColorOf(s, settings) = static_cast<ColorRef>(s.defaultValue);
      break;
    case SettingKind::kText:
      TextOf(s, settings) = s.defaultText;
      break;
    case SettingKind::kPlaylist:
      // Empty, not the sample tracks, so a record fresh from SetDefaultSettings fails HoldsDefault
      // for its playlist.
      ListOf(s, settings).clear();
      break;
  }
}

bool HoldsDefault(const SettingDecl& s, const PlayerSettings& settings) {
  switch (s.kind) {
    case SettingKind::kInt:
    case SettingKind::kFlag:
      return IntOf(s, settings) == s.defaultValue;
    case SettingKind::kColor:
      return ColorOf(s, settings) == static_cast<ColorRef>(s.defaultValue);
    case SettingKind::kText:
      return TextOf(s, settings) == s.defaultText;
    case SettingKind::kPlaylist:
      return ListOf(s, settings).empty();
  }
  // Reached only if kind holds none of the five values.
  return false;
}

void CopySetting(const SettingDecl& s, const PlayerSettings& from, PlayerSettings& to) {
  switch (s.kind) {
    case SettingKind::kInt:
    case SettingKind::kFlag:
      IntOf(s, to) = IntOf(s, from);
      break;
    case SettingKind::kColor:
      ColorOf(s, to) = ColorOf(s, from);
      break;
    case SettingKind::kText:
      TextOf(s, to) = TextOf(s, from);
      break;
    case SettingKind::kPlaylist:
      ListOf(s, to) = ListOf(s, from);
      break;
  }
}

bool SameSetting(const SettingDecl& s, const PlayerSettings& a, const PlayerSettings& b) {
  switch (s.kind) {
    case SettingKind::kInt:
    case SettingKind::kFlag:
      return IntOf(s, a) == IntOf(s, b);
    case SettingKind::kColor:
      return ColorOf(s, a) == ColorOf(s, b);
    case SettingKind::kText:
      return TextOf(s, a) == TextOf(s, b);
    case SettingKind::kPlaylist:
      return ListOf(s, a) == ListOf(s, b);
  }
  return false;
}
