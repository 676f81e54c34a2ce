#pragma once

#include "platform/dialogs/controls.h"
#include "ui/help_page.h"
#include "ui/preview_pane.h"

// The third page of the sheet: the accessible labels of the player's controls and the start volume. It
// edits the settings it is given, through the controls their declarations name.
class CLabelsPage : public CHelpPage, public ui::PreviewSource {
 public:
  explicit CLabelsPage(PlayerSettings& settings);

  PlayerSettings& m_settings;  // the sheet's working copy

  platform::CSpinButtonCtrl m_spinDefaultVolume;

  // The preview draws the default volume; the labels are not drawn.
  void ReadPreviewValues(PlayerSettings& settings) const override;

 protected:
  void DoDataExchange(platform::CDataExchange* dx) override;
  bool OnInitDialog() override;
};
