#pragma once

#include "platform/dialogs/controls.h"
#include "ui/help_page.h"
#include "ui/preview_pane.h"

// The third page of the sheet: the accessible labels of the player's controls and the start volume.
class CLabelsPage : public CHelpPage, public ui::PreviewSource {
 public:
  CLabelsPage();

  WideString m_strLabelVolume;
  WideString m_strLabelPlay;
  WideString m_strLabelPause;
  WideString m_strLabelPrevious;
  WideString m_strLabelNext;
  WideString m_strLabelRepeat;
  WideString m_strLabelRandomize;
  WideString m_strLabelProgress;
  int m_nDefaultVolume = 100;

  platform::CSpinButtonCtrl m_spinDefaultVolume;

  // The preview draws the default volume; the labels are not drawn.
  void ReadPreviewValues(PlayerSettings& settings) const override;

 protected:
  void DoDataExchange(platform::CDataExchange* dx) override;
  bool OnInitDialog() override;
};
