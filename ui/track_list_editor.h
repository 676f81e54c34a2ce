#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <functional>

class QFrame;
class QMimeData;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TrackDetails;
class TrackListHistory;
class TrackSoundReader;

// What the playlist page's list does beside its buttons: files and folders dropped on it become rows
// at the drop position, selected rows dragged move as one block, Delete removes the selected rows,
// Alt+Up and Alt+Down move them one row, each row shows its cover and length, and every change can be
// undone.
class TrackListEditor : public QObject {
  Q_OBJECT

 public:
  // Column 4 shows the length; remove is what Delete does.
  TrackListEditor(QTreeWidget* list, std::function<void()> remove);

  // Reads files and folders (their audio files, sorted as a person would) into rows inserted at index,
  // in order, behind a progress dialog with Cancel when it takes long. Cancel keeps what was read.
  // Files that were refused are listed in a message afterwards.
  void ImportFiles(const QStringList& paths, int index);
  // Moves the selected rows, in their order, to stand before row index (the row count: at the end).
  void MoveSelectedRows(int index);
  // Moves the selected rows as one block one row up (-1) or down (1), when there is room.
  void StepSelectedRows(int offset);
  // Removes every selected row in one pass over the list; the row after them becomes the selected and
  // current one.
  void RemoveSelectedRows();

  // Whether a row's local file is not there, and removes every such row.
  bool HasMissingRows() const;
  void RemoveMissingRows();
  // Orders the rows by a column, keeping the selection; rows that tie keep their order.
  void SortRows(int column, Qt::SortOrder order);

  TrackListHistory* History() const { return m_pHistory; }
  // Reads the rows' sound in the background while it is on (the sound column shows it).
  TrackSoundReader* SoundReader() const { return m_pSound; }
  // The length of an audio file as far as it is known (-1 when not).
  int KnownLength(const QString& audio) const;
  // Takes a file's length as known, so that its rows show it without reading the file.
  void KnowLength(const QString& audio, int seconds);

  // How long an import runs before it shows its progress (half a second unless changed).
  void SetProgressDelay(int milliseconds) { m_nProgressDelayMs = milliseconds; }

  static constexpr int kLengthColumn = 4;

  // Lets the texts' columns share what the viewport leaves beside the others shown.
  void FitColumns();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MoveRows(int index);
  // Asks once, when some rows name files the list has already, whether to add them all or only the
  // new ones; returns false on Cancel, and leaves in rows what is to be added.
  bool KeepDuplicatesAsAsked(QList<QTreeWidgetItem*>& rows);
  // The row a drop at pos (in the viewport) goes before.
  int DropRow(const QPoint& pos) const;
  void ShowDropLine(int row);

  QTreeWidget* m_pList;
  // Kept apart from m_pList: its events arrive while the list is being destroyed.
  QWidget* m_pViewport;
  std::function<void()> m_remove;
  TrackDetails* m_pDetails;
  TrackListHistory* m_pHistory;
  TrackSoundReader* m_pSound;
  QFrame* m_pDropLine;
  QWidget* m_pFocusRing;
  QPoint m_ptPress;
  bool m_bPressOnSelection = false;
  int m_nProgressDelayMs = 500;
  bool m_bSorting = false;
  int m_nSortColumn = -1;  // the column last sorted by, while the order is still that sort's
  Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

// The drag data of a list's selected rows: only the same list takes it, as a move.
QMimeData* TrackRowsMimeData(const QTreeWidget* list);
