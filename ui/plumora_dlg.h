#pragma once

#include <QRect>
#include <utility>
#include <vector>

#include "platform/dialogs/controls.h"
#include "ui/help_page.h"

class TrackListEditor;
#include "ui/preview_pane.h"

// The first page of the sheet: the playlist, one row per entry, with add, edit, remove and move.
class CPlumoraDlg : public CHelpPage, public ui::PreviewSource {
  Q_OBJECT

 public:
  CPlumoraDlg();

  // The page's copy of the playlist: read when the page starts, rebuilt from the rows on OK.
  StringList m_arrPlaylist;
  platform::CListCtrl m_listTracks;
  // The sheet's working copy of the settings: while it turns the waveform or even loudness on, the
  // sound of the tracks that store none is read in the background.
  const PlayerSettings* m_pSettings = nullptr;

  void OnAdd();
  void OnEdit();
  void OnRemove();
  // Edits the selected rows at once: a field typed goes to all of them, the others stay as they are.
  void OnEditSelected();
  void OnRemoveAll();
  void OnMoveUp();
  void OnMoveDown();
  // Reads the audio files chosen in a file dialog into rows at the end.
  void OnAddFiles();
  // Reads the audio files of a chosen folder and its sub-folders into rows at the end.
  void OnAddFolder();
  // Writes the rows to an M3U8 playlist that the user names.
  void OnExportPlaylist();

  // The selected track's title, artist and cover stand in the preview.
  void ReadPreviewValues(PlayerSettings& settings) const override;

 protected:
  void DoDataExchange(platform::CDataExchange* dx) override;
  bool OnInitDialog() override;
  bool OnSetActive() override;
  void OnOK() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The list, its filter box and status line take the room the page gets beyond its template's size;
  // the buttons keep to the right edge.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The list's menu at pos (in the viewport): the page's commands, undo, sorting and the file's place.
  void ShowContextMenu(const QPoint& pos);
  void ReadSoundAsSwitched();
  // Moves the first selected row to index + offset when that row exists.
  void MoveSelected(int offset);

  TrackListEditor* m_pEditor = nullptr;  // owned by the list
  // Where the page's controls stand at the template's size, once they are all made.
  std::vector<std::pair<QWidget*, QRect>> m_arrPlaced;
  QWidget* m_pFilter = nullptr;
  QWidget* m_pStatus = nullptr;
  void PlaceControls();
};
