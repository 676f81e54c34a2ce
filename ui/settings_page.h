/*
 * Declares a sheet page that keeps its settings as plain value members and, for the font, preset,
 * colours and sizes, also as control objects. DoDataExchange is the override where the two sides
 * are matched, and OnInitDialog is the one for setting up the controls. The OnSelChange methods
 * and OnColorPicked react to the user's choices, while ReadPreviewValues hands the current state
 * to the preview through the PreviewSource base.
 */
#pragma once

#include "platform/dialogs/controls.h"
#include "platform/win_types.h"
#include "ui/color_picker.h"
#include "ui/font_combo.h"
#include "ui/help_page.h"
#include "ui/preview_pane.h"

// The second page of the sheet: font, preset, colours, sizes, shadow and the visible parts.
class CSettingsPage : public CHelpPage, public ui::PreviewSource {
 public:
  CSettingsPage();

  WideString m_strFontName;
  // The initialisers give each number a defined value before the constructor's body runs; a new
  // number needs one as well.
  int m_nFontSize = 0;
  ColorRef m_clrBackground = 0;
  ColorRef m_clrControl = 0;
  ColorRef m_clrInfoBackground = 0;
  ColorRef m_clrInfoText = 0;
  ColorRef m_clrProgressTrack = 0;
  ColorRef m_clrProgressActive = 0;
  ColorRef m_clrAccent = 0;
  ColorRef m_clrShadow = 0;
  int m_nBorderWidth = 0;
  int m_nBorderRadius = 0;
  int m_nCoverSize = 0;
  int m_nCoverRadius = 0;
  int m_nControlSize = 0;
  int m_nControlRadius = 0;
  int m_nPadding = 0;
  int m_nInfoPaddingH = 0;
  int m_nInfoPaddingV = 0;
  int m_nSpacing = 0;
  int m_nShadowOffsetX = 0;
  int m_nShadowOffsetY = 0;
  int m_nShadowBlur = 0;
  int m_nShadowAlpha = 0;
  int m_nPreset = 0;
  // The flags are int rather than bool, so code binding them by reference needs an int&. Unlike
  // the sizes and colours, they have no control object among the members below.
  int m_bShowPlayPause = 0;
  int m_bShowProgress = 0;
  int m_bShowCurrent = 0;
  int m_bShowDuration = 0;
  int m_bShowReserved1 = 0;
  int m_bShowReserved2 = 0;
  int m_bShowVolume = 0;
  int m_bShowReserved3 = 0;
  int m_bShowTitle = 0;
  int m_bShowArtist = 0;
  int m_bShowRepeat = 0;
  int m_bShowPrevious = 0;
  int m_bShowNext = 0;
  int m_bShowRandomize = 0;
  int m_bShowEdge = 0;
  int m_bShowPlaylist = 0;

  CFontCombo m_cbFontName;
  platform::CComboBox m_cbFontSize;
  platform::CComboBox m_cbPreset;
  // The pickers stand in another order than the colour members above, so match the two by name and
  // not by position.
  CColorPicker m_btnBackground;
  CColorPicker m_btnProgressTrack;
  CColorPicker m_btnProgressActive;
  CColorPicker m_btnAccent;
  CColorPicker m_btnInfoText;
  CColorPicker m_btnInfoBackground;
  CColorPicker m_btnControl;
  CColorPicker m_btnShadow;
  platform::CSpinButtonCtrl m_spinBorderWidth;
  platform::CSpinButtonCtrl m_spinCoverSize;
  platform::CSpinButtonCtrl m_spinCoverRadius;
  platform::CSpinButtonCtrl m_spinPadding;
  platform::CSpinButtonCtrl m_spinBorderRadius;
  platform::CSpinButtonCtrl m_spinSpacing;
  platform::CSpinButtonCtrl m_spinInfoPaddingH;
  platform::CSpinButtonCtrl m_spinInfoPaddingV;
  platform::CSpinButtonCtrl m_spinControlSize;
  platform::CSpinButtonCtrl m_spinControlRadius;
  platform::CSpinButtonCtrl m_spinShadowOffsetX;
  platform::CSpinButtonCtrl m_spinShadowOffsetY;
  platform::CSpinButtonCtrl m_spinShadowAlpha;
  platform::CSpinButtonCtrl m_spinShadowBlur;

  // Writes preset nPreset's seven colours into the page and its pickers; 0 and unknown presets change
  // nothing.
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
