#pragma once

#include <QStyledItemDelegate>

// Draws the rows of a list of tracks: every row as high as one with a cover, with room for the
// picture whether or not it has one, and the audio column showing the file's name (elided in the
// middle when long) with the whole path in its tooltip.
class TrackRowDelegate : public QStyledItemDelegate {
 public:
  TrackRowDelegate(int audioColumn, int iconSize, QObject* parent);

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

  // The name a path's file goes by: the text after its last "/" or "\".
  static QString FileName(const QString& path);

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  int m_nAudioColumn;
  int m_nIconSize;
};
