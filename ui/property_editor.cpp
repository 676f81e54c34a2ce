#include "ui/property_editor.h"

#include <QCoreApplication>
#include <algorithm>  // std::clamp

#include "platform/drawing/gui_application.h"
#include "ui/labels_page.h"
#include "ui/plumora_dlg.h"
#include "ui/preview_pane.h"
#include "ui/settings_page.h"

namespace {

// The settings page edits these members under the same names, so one list serves both directions.
template <class From, class To>
void CopySettingsPageMembers(const From& from, To& to) {
  to.m_strFontName = from.m_strFontName;
  to.m_nFontSize = from.m_nFontSize;
  to.m_clrBackground = from.m_clrBackground;
  to.m_clrControl = from.m_clrControl;
  to.m_clrInfoBackground = from.m_clrInfoBackground;
  to.m_clrInfoText = from.m_clrInfoText;
  to.m_clrProgressTrack = from.m_clrProgressTrack;
  to.m_clrProgressActive = from.m_clrProgressActive;
  to.m_clrAccent = from.m_clrAccent;
  to.m_clrShadow = from.m_clrShadow;
  to.m_nBorderWidth = from.m_nBorderWidth;
  to.m_nBorderRadius = from.m_nBorderRadius;
  to.m_nCoverSize = from.m_nCoverSize;
  to.m_nCoverRadius = from.m_nCoverRadius;
  to.m_nControlSize = from.m_nControlSize;
  to.m_nControlRadius = from.m_nControlRadius;
  to.m_nPadding = from.m_nPadding;
  to.m_nInfoPaddingH = from.m_nInfoPaddingH;
  to.m_nInfoPaddingV = from.m_nInfoPaddingV;
  to.m_nSpacing = from.m_nSpacing;
  to.m_nShadowOffsetX = from.m_nShadowOffsetX;
  to.m_nShadowOffsetY = from.m_nShadowOffsetY;
  to.m_nShadowBlur = from.m_nShadowBlur;
  to.m_nShadowAlpha = from.m_nShadowAlpha;
  to.m_nPreset = from.m_nPreset;
  to.m_bShowPlayPause = from.m_bShowPlayPause;
  to.m_bShowProgress = from.m_bShowProgress;
  to.m_bShowCurrent = from.m_bShowCurrent;
  to.m_bShowDuration = from.m_bShowDuration;
  to.m_bShowReserved1 = from.m_bShowReserved1;
  to.m_bShowReserved2 = from.m_bShowReserved2;
  to.m_bShowVolume = from.m_bShowVolume;
  to.m_bShowReserved3 = from.m_bShowReserved3;
  to.m_bShowTitle = from.m_bShowTitle;
  to.m_bShowArtist = from.m_bShowArtist;
  to.m_bShowRepeat = from.m_bShowRepeat;
  to.m_bShowPrevious = from.m_bShowPrevious;
  to.m_bShowNext = from.m_bShowNext;
  to.m_bShowRandomize = from.m_bShowRandomize;
  to.m_bShowEdge = from.m_bShowEdge;
  to.m_bShowPlaylist = from.m_bShowPlaylist;
}

template <class From, class To>
void CopyLabelsPageMembers(const From& from, To& to) {
  to.m_strLabelVolume = from.m_strLabelVolume;
  to.m_strLabelPlay = from.m_strLabelPlay;
  to.m_strLabelPause = from.m_strLabelPause;
  to.m_strLabelPrevious = from.m_strLabelPrevious;
  to.m_strLabelNext = from.m_strLabelNext;
  to.m_strLabelRepeat = from.m_strLabelRepeat;
  to.m_strLabelRandomize = from.m_strLabelRandomize;
  to.m_strLabelProgress = from.m_strLabelProgress;
  to.m_nDefaultVolume = from.m_nDefaultVolume;
}

}  // namespace

namespace ui {

bool EditSettings(PlayerSettings& settings, HWND parent, const SheetPreview* preview) {
  // A sheet on a platform that shows no windows would wait for ever; the caller learns why.
  if (!platform::EnsureGuiApplication(platform::GuiUse::kWindows)) return false;
  // On this platform a window handle is the widget itself.
  platform::CPropertySheet sheet(platform::FromQString(QCoreApplication::translate("EditSettings", "Plumora")),
                                 static_cast<QWidget*>(parent), 0);
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;

  CPlumoraDlg playlistPage;
  CSettingsPage settingsPage;
  CLabelsPage labelsPage;
  playlistPage.m_psp.dwFlags |= PSP_HASHELP;
  settingsPage.m_psp.dwFlags |= PSP_HASHELP;
  labelsPage.m_psp.dwFlags |= PSP_HASHELP;

  playlistPage.m_arrPlaylist = settings.m_arrPlaylist;
  CopySettingsPageMembers(settings, settingsPage);
  CopyLabelsPageMembers(settings, labelsPage);

  sheet.AddPage(&playlistPage);
  sheet.AddPage(&settingsPage);
  sheet.AddPage(&labelsPage);
  PreviewPane* pane = nullptr;
  if (preview != nullptr && preview->paint) {
    pane = new PreviewPane(settings, QSize(preview->width, preview->height), preview->paint,
                           {&playlistPage, &settingsPage, &labelsPage}, preview->publish);
    sheet.SetSidePane(pane);
  }

  const int result = sheet.DoModal();
  // The pane reads the pages, so it goes first.
  delete pane;
  if (result != platform::IDOK) return false;

  if (playlistPage.m_arrPlaylist != settings.m_arrPlaylist) settings.m_arrPlaylist = playlistPage.m_arrPlaylist;
  CopySettingsPageMembers(settingsPage, settings);
  CopyLabelsPageMembers(labelsPage, settings);
  settings.m_nDefaultVolume = std::clamp(labelsPage.m_nDefaultVolume, 0, 100);
  return true;
}

}  // namespace ui
