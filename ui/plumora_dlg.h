#pragma once

#include "platform/dialogs/controls.h"
#include "ui/help_page.h"

// The first page of the sheet: the playlist, one row per entry, with add, edit, remove and move.
class CPlumoraDlg : public CHelpPage {
 public:
  CPlumoraDlg();

  // The page's copy of the playlist: read when the page starts, rebuilt from the rows on OK.
  StringList m_arrPlaylist;
  platform::CListCtrl m_listTracks;

  void OnAdd();
  void OnEdit();
  void OnRemove();
  void OnRemoveAll();
  void OnMoveUp();
  void OnMoveDown();

 protected:
  void DoDataExchange(platform::CDataExchange* dx) override;
  bool OnInitDialog() override;
  void OnOK() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Moves the first selected row to index + offset when that row exists.
  void MoveSelected(int offset);
};
