#pragma once

#include <array>

#include "platform/dialogs/controls.h"
#include "platform/win_types.h"
#include "settings/setting_table.h"
#include "ui/color_picker.h"
#include "ui/font_combo.h"
#include "ui/help_page.h"
#include "ui/preview_pane.h"

// The second page of the sheet: font, preset, colours, sizes, shadow and the visible parts.
// How many controls of a kind a page has, by the declarations.
consteval int ControlCount(SettingPage page, SettingControl control) {
  int n = 0;
  for (const SettingDecl& s : kSettings) n += s.page == page && s.control == control;
  return n;
}

// The second page of the sheet: font, preset, colours, sizes, shadow and the visible parts. It edits the
// settings it is given, through the controls their declarations name.
class CSettingsPage : public CHelpPage, public ui::PreviewSource {
 public:
  explicit CSettingsPage(PlayerSettings& settings);

  PlayerSettings& m_settings;  // the sheet's working copy

  CFontCombo m_cbFontName;
  platform::CComboBox m_cbFontSize;
  platform::CComboBox m_cbPreset;
  // The colour pickers and the number fields' up-down controls, in the order of their bindings.
  std::array<CColorPicker, ControlCount(SettingPage::kSettings, SettingControl::kColor)> m_pickers;
  std::array<platform::CSpinButtonCtrl, ControlCount(SettingPage::kSettings, SettingControl::kNumber)> m_spins;

  // The picker bound to a colour control's identifier, or null.
  CColorPicker* Picker(int id);

  // Writes preset nPreset's seven colours into the settings and their pickers; 0 and unknown presets
  // change nothing.
  void SetPresetColors(int nPreset);

  void OnSelChangeFontName();
  void OnSelChangeFontSize();
  void OnSelChangePreset();
  // A colour confirmed in any picker makes the preset "Custom".
  void OnColorPicked();

  // Being const, it cannot store what it reads in the page's own values; the result goes into the
  // caller's settings.
  void ReadPreviewValues(PlayerSettings& settings) const override;

 protected:
  void DoDataExchange(platform::CDataExchange* dx) override;
  bool OnInitDialog() override;
};
