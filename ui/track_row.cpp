#include "ui/track_row.h"

#include <QCoreApplication>

#include "platform/dialogs/controls.h"
#include "settings/playlist_entry.h"
#include "settings/track_analysis.h"
#include "ui/playlist_rows.h"
#include "ui/track_row_delegate.h"

TrackRow::TrackRow(const QStringList& texts) {
  for (int column = 0; column < texts.size(); ++column) setText(column, texts[column]);
  // Editable for editing in place; which cells take an editor is the list's delegate's to say.
  setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

QString TrackRow::AccessibleText() const {
  // The loudness read from the track's sound, where it was: "−14.2 LUFS".
  QString loudness;
  if (const auto read = ParseLoudnessField(PlaylistEntry(RowEntry(*this))[kFieldLoudness]))
    loudness = platform::ToQString(LoudnessLabel(read->lufs));
  QStringList parts;
  for (const QString& part : {text(kFieldTitle), text(kFieldArtist), text(kLengthColumn), loudness,
                              TrackRowDelegate::FileName(text(kFieldAudio))})
    if (!part.isEmpty()) parts << part;
  return parts.join(QLatin1String(", "));
}

QVariant TrackRow::data(int column, int role) const {
  // The first cell is what a reader says when the row becomes current; the other cells read
  // their own text.
  if (role == Qt::AccessibleTextRole && column == kFieldAudio) return AccessibleText();
  if (role == Qt::AccessibleDescriptionRole && column == kFieldAudio && IsMissing())
    return QCoreApplication::translate("TrackRow", "The file is missing");
  return QTreeWidgetItem::data(column, role);
}
