#pragma once

#include <QStyledItemDelegate>
#include <functional>
#include <vector>

// Draws the rows of a list of tracks: every row as high as one with a cover, with room for the
// picture whether or not it has one, and the audio column showing the file's name (elided in the
// middle when long) with the whole path in its tooltip. Cells of the audio, title and artist columns
// are edited in place, the whole path for the audio; a "|" cannot be typed, since it would split the
// entry.
class TrackRowDelegate : public QStyledItemDelegate {
 public:
  TrackRowDelegate(int audioColumn, int iconSize, QObject* parent);

  // How an edit reaches the row: commit is handed the change to make, to run it (as one undoable step).
  void SetCommit(std::function<void(const std::function<void()>& change)> commit) { m_commit = std::move(commit); }
  // The column that draws the row's waveform and says its loudness (kSoundFieldsRole of ui/playlist_rows.h).
  void SetSoundColumn(int column) { m_nSoundColumn = column; }
  // The width the waveform takes in that column.
  static constexpr int kWaveformWidth = 40;
  // The columns whose cells are edited in place.
  void SetEditableColumns(std::vector<int> columns) { m_arrEditable = std::move(columns); }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

  // The name a path's file goes by: the text after its last "/" or "\".
  static QString FileName(const QString& path);

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  int m_nAudioColumn;
  int m_nIconSize;
  int m_nSoundColumn = -1;
  std::vector<int> m_arrEditable;
  std::function<void(const std::function<void()>&)> m_commit;
};
