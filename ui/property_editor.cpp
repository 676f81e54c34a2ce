#include "ui/property_editor.h"

#include <QCoreApplication>
#include <algorithm>  // std::clamp

#include "platform/drawing/gui_application.h"
#include "settings/setting_table.h"
#include "settings/visitor_labels.h"
#include "ui/labels_page.h"
#include "ui/listener_page.h"
#include "ui/plumora_dlg.h"
#include "ui/preview_pane.h"
#include "ui/settings_page.h"

namespace {

// Moves what the pages edit through the declarations (every page but the playlist's, which keeps its
// own rows) from one record to another (the labels page fills in visitor labels that it shows no field
// for too); the validated ones within their range.
void CopyPageSettings(const PlayerSettings& from, PlayerSettings& to) {
  for (const SettingDecl& s : kSettings) {
    const bool edited = s.page != SettingPage::kNone && s.page != SettingPage::kPlaylist;
    if (!edited && VisitorLabelText(s.name, 0) == nullptr) continue;
    CopySetting(s, from, to);
    if (s.validated) IntOf(s, to) = std::clamp(IntOf(s, to), s.minimum, s.maximum);
  }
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
  // The pages edit one working copy; it reaches the settings only on OK.
  PlayerSettings working = settings;
  playlistPage.m_pSettings = &working;
  CSettingsPage settingsPage(working);
  CLabelsPage labelsPage(working);
  CListenerPage listenerPage(working);
  labelsPage.FillsLabelsOf(listenerPage);
  playlistPage.m_psp.dwFlags |= PSP_HASHELP;
  settingsPage.m_psp.dwFlags |= PSP_HASHELP;
  labelsPage.m_psp.dwFlags |= PSP_HASHELP;
  listenerPage.m_psp.dwFlags |= PSP_HASHELP;

  playlistPage.m_arrPlaylist = settings.m_arrPlaylist;

  sheet.AddPage(&playlistPage);
  sheet.AddPage(&settingsPage);
  sheet.AddPage(&labelsPage);
  sheet.AddPage(&listenerPage);
  PreviewPane* pane = nullptr;
  if (preview != nullptr && preview->paint) {
    pane = new PreviewPane(settings, QSize(preview->width, preview->height), preview->paint,
                           {&playlistPage, &settingsPage, &labelsPage, &listenerPage}, preview->publish);
    sheet.SetSidePane(pane);
  }

  const int result = sheet.DoModal();
  // The pane reads the pages, so it goes first.
  delete pane;
  if (result != platform::IDOK) return false;

  if (playlistPage.m_arrPlaylist != settings.m_arrPlaylist) settings.m_arrPlaylist = playlistPage.m_arrPlaylist;
  CopyPageSettings(working, settings);
  return true;
}

}  // namespace ui
