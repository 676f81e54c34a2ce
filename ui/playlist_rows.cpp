#include "ui/playlist_rows.h"

#include <QTreeWidgetItem>

#include "platform/dialogs/controls.h"
#include "settings/playlist_entry.h"

namespace {

// The text after an entry's fourth separator, or nothing.
WideStringView FurtherFields(WideStringView entry) {
  std::size_t start = 0;
  for (int i = 0; i < kPlaylistFields; ++i) {
    start = entry.find(u'|', start);
    if (start == WideStringView::npos) return {};
    ++start;
  }
  return entry.substr(start);
}

}  // namespace

QStringList RowTexts(WideStringView entry) {
  const PlaylistEntry fields(entry);
  QStringList texts;
  for (int column = 0; column < kPlaylistFields; ++column)
    texts << platform::ToQString(fields[static_cast<PlaylistField>(column)]);
  const WideStringView further = FurtherFields(entry);
  if (!further.empty()) texts << QString() << platform::ToQString(further);
  return texts;
}

void SetRowEntry(QTreeWidgetItem& row, WideStringView entry) {
  const PlaylistEntry fields(entry);
  for (int column = 0; column < kPlaylistFields; ++column)
    row.setText(column, platform::ToQString(fields[static_cast<PlaylistField>(column)]));
  const WideStringView further = FurtherFields(entry);
  row.setText(kFurtherFieldsColumn, platform::ToQString(further));
}

WideString RowEntry(const QTreeWidgetItem& row) {
  WideString fields[kPlaylistFields];
  for (int column = 0; column < kPlaylistFields; ++column) fields[column] = platform::FromQString(row.text(column));
  // The further fields as they stand, one text after the fourth separator.
  const WideString further = platform::FromQString(row.text(kFurtherFieldsColumn));
  return JoinPlaylistFields({fields[0], fields[1], fields[2], fields[3], further});
}

void SetRowAudio(QTreeWidgetItem& row, WideStringView audio) {
  if (platform::FromQString(row.text(kFieldAudio)) == audio) return;
  // What was read from the old file (its length, waveform and loudness) does not hold for the new one.
  WideString entry = WithPlaylistField(RowEntry(row), kFieldAudio, audio);
  for (int field : {kFieldLength, kFieldWaveform, kFieldLoudness}) entry = WithPlaylistField(entry, field, u"");
  SetRowEntry(row, entry);
}
