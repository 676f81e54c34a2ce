#pragma once

#include "platform/win_types.h"
#include "settings/player_settings.h"
#include "settings/value_format.h"  // MixColors

// One colour preset; the settings page lists this table and ApplyColorPreset writes from it.
struct ColorPreset {
  const char16_t* name;
  bool custom;  // "Custom" keeps the user's own colours
  ColorRef background;
  ColorRef infoBackground;
  ColorRef text;  // info text and control colour
  ColorRef progressTrack;
  ColorRef progressActive;
  ColorRef accent;
};

inline constexpr int kPresetCount = 6;

inline constexpr ColorPreset kColorPresets[kPresetCount] = {
    {u"Custom", true, 0, 0, 0, 0, 0, 0},
    {u"Midnight", false, 0x00120C0A, 0x00221814, 0x00F6F0EC, 0x00463730, 0x00FFA658, 0x00FCD37D},
    {u"Graphite", false, 0x00221F1E, 0x0035302E, 0x00E6E6E6, 0x00524C4A, 0x00B9ACA4, 0x0057C4FF},
    {u"Light", false, 0x00FAF8F7, 0x00FFFFFF, 0x002E2722, 0x00E2DBD6, 0x00FF6046, 0x00EE7012},
    {u"Crimson", false, 0x00121012, 0x001E1828, 0x00F0ECF8, 0x00322C42, 0x005839BC, 0x003C14DC},
    {u"Glass", false, 0x00FCF8F4, 0x00F6EEE6, 0x002E241C, 0x00E0D6CC, 0x00ABA43E, 0x00A6B814},
};

// Writes preset index's seven colours into the settings' colour members. "Custom" and unknown indexes
// change nothing; returns whether it changed them.
inline bool ApplyColorPreset(int index, PlayerSettings& target) {
  if (index < 0 || index >= kPresetCount || kColorPresets[index].custom) return false;
  const ColorPreset& preset = kColorPresets[index];
  target.m_clrBackground = preset.background;
  target.m_clrInfoBackground = preset.infoBackground;
  target.m_clrInfoText = preset.text;
  target.m_clrControl = preset.text;
  target.m_clrProgressTrack = preset.progressTrack;
  target.m_clrProgressActive = preset.progressActive;
  target.m_clrAccent = preset.accent;
  return true;
}

// Returns the light half of the soft shadows that suits a preset: a fifth of white over its background,
// so that a dark card gets a faint light edge rather than a white glow. The settings page sets it when
// the user chooses the preset; a stored widget keeps its own until then.
inline ColorRef PresetHighlight(const ColorPreset& preset) { return MixColors(0x00FFFFFF, preset.background, 51); }
