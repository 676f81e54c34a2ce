#pragma once

#include <QStringList>
#include <QTreeWidgetItem>

// A row of a list of tracks: columns 0 to 3 hold the entry's fields, column 4 the length shown.
// A screen reader reads it as a person would say it: title, artist, length, then the file's name and
// the chapters and lyrics the track carries, which the title's cell shows as a picture after its text.
class TrackRow : public QTreeWidgetItem {
 public:
  static constexpr int kLengthColumn = 4;
  // Set on the length column of a row whose local file is not there.
  static constexpr int kMissingRole = Qt::UserRole + 18;

  bool IsMissing() const { return data(kLengthColumn, kMissingRole).toBool(); }

  // A row with texts in column order (fewer texts leave the rest empty).
  explicit TrackRow(const QStringList& texts = {});

  QVariant data(int column, int role) const override;
  QTreeWidgetItem* clone() const override { return new TrackRow(*this); }

  // What the row reads as.
  QString AccessibleText() const;
  // Which text the track carries beside its sound, as its entry notes it: "chapters, timed lyrics";
  // empty for none.
  QString TextSummary() const;

  // What the sound column says beside the waveform: the loudness, or how reading the sound stands.
  QString SoundText() const;
};
