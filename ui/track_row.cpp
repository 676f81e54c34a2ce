#include "ui/track_row.h"

#include <QCoreApplication>

#include "settings/playlist_entry.h"
#include "ui/track_row_delegate.h"

TrackRow::TrackRow(const QStringList& texts) {
  for (int column = 0; column < texts.size(); ++column) setText(column, texts[column]);
  // Editable for editing in place; which cells take an editor is the list's delegate's to say.
  setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

QString TrackRow::AccessibleText() const {
  QStringList parts;
  for (const QString& part :
       {text(kFieldTitle), text(kFieldArtist), text(kLengthColumn), TrackRowDelegate::FileName(text(kFieldAudio))})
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
