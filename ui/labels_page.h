#pragma once

#include "platform/dialogs/controls.h"
#include "settings/setting_table.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QUndoStack;
#include "ui/help_page.h"
#include "ui/preview_pane.h"

// The third page of the sheet: the accessible labels of the player's controls, the start volume and the
// playback switches (waveform, even loudness, chapters, lyrics). It
// edits the settings it is given, through the controls their declarations name.
class CLabelsPage : public CHelpPage, public ui::PreviewSource {
 public:
  explicit CLabelsPage(PlayerSettings& settings);

  PlayerSettings& m_settings;  // the sheet's working copy

  platform::CSpinButtonCtrl m_spinDefaultVolume;

  // The preview draws the default volume and the waveform, the published view the chapters and lyrics;
  // the labels are not drawn.
  void ReadPreviewValues(PlayerSettings& settings) const override;

  // The visitors' language that Fill In writes the labels in, and the button.
  QComboBox* LabelLanguage() const { return m_pLabelLanguage; }
  QPushButton* FillButton() const { return m_pFillLabels; }
  // Sets every visitor label to its text in kVisitorLabelLanguages[language], as one step that the
  // page's Undo takes back.
  void FillLabels(int language);
  // Another page that shows visitor labels, which Fill In fills as well.
  void FillsLabelsOf(const platform::CDialogBase& page) { m_pOtherLabels = &page; }

 protected:
  void DoDataExchange(platform::CDataExchange* dx) override;
  bool OnInitDialog() override;

 private:
  // The edit of a visitor label, on this page or the other one, once the page shows it.
  QLineEdit* LabelEdit(const SettingDecl& label) const;
  // A visitor label as the pages hold it: in its edit when a page shows one, else in the settings.
  WideString LabelValue(const SettingDecl& label) const;
  void SetLabelValue(const SettingDecl& label, const WideString& value);
  void AddFillRow();

  QComboBox* m_pLabelLanguage = nullptr;
  QPushButton* m_pFillLabels = nullptr;
  QUndoStack* m_pHistory = nullptr;
  const platform::CDialogBase* m_pOtherLabels = nullptr;
};
