#pragma once

#include <array>

#include "platform/dialogs/controls.h"
#include "settings/setting_table.h"
#include "ui/help_page.h"
#include "ui/preview_pane.h"
#include "ui/settings_page.h"  // ControlCount

// The fourth page of the sheet: the controls that spoken word needs (speed, skip buttons, downloads,
// lengths), what the published player remembers for its listener, its keys, and the labels of those
// controls. It edits the settings it is given, through the controls their declarations name.
class CListenerPage : public CHelpPage, public ui::PreviewSource {
 public:
  explicit CListenerPage(PlayerSettings& settings);

  PlayerSettings& m_settings;  // the sheet's working copy

  // The skip seconds' up-down controls, in the order of their bindings.
  std::array<platform::CSpinButtonCtrl, ControlCount(SettingPage::kListener, SettingControl::kNumber)> m_spins;

  // The preview draws the speed and skip buttons; the published view reads every value.
  void ReadPreviewValues(PlayerSettings& settings) const override;

 protected:
  void DoDataExchange(platform::CDataExchange* dx) override;
  bool OnInitDialog() override;

 private:
  // The seconds fields say something only while the skip buttons are shown.
  void EnableSkipSeconds();
};
