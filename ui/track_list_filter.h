#pragma once

#include <QObject>
#include <QTimer>

class QLabel;
class QLineEdit;
class QTreeWidget;

// The filter box above a list of tracks and the status line below it: typing in the box shows only
// the rows whose title, artist or file holds the text (in any case) and leaves the hidden ones
// unselected, so that nothing unseen is edited; clearing it shows every row and keeps the selection.
// The status line counts the rows and their known length, and the selected ones:
// "12 tracks, 48:31 · 3 selected, 12:05", or "5 of 12 tracks match" while filtering.
class TrackListFilter : public QObject {
  Q_OBJECT

 public:
  TrackListFilter(QTreeWidget* list, QLineEdit* box, QLabel* status);

  // Shows the rows that match the box's text, at once.
  void Apply();
  // Writes the status line, at once.
  void UpdateStatus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTreeWidget* m_pList;
  QLineEdit* m_pBox;
  QLabel* m_pStatus;
  // Changes come in bursts (a length filled in per row): one pass after each burst.
  QTimer m_statusLater;
  QTimer m_applyLater;
};
