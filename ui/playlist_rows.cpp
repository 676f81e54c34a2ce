/*
 * Converts between a playlist entry, whose fields are separated by "|", and the list row that
 * shows it. The first four fields get columns of their own; the rest stays one text in a hidden
 * column, so fields the page does not know survive the round trip. RowEntry also merges in sound
 * that was read in the sheet but not yet stored.
 */
#include "ui/playlist_rows.h"

#include <QTreeWidgetItem>

#include "platform/dialogs/controls.h"
#include "settings/playlist_entry.h"

namespace {

// The text after an entry's fourth separator, or nothing.
WideStringView FurtherFields(WideStringView entry) {
  std::size_t start = 0;
  // For "a.mp3|T|A|c.png|212|w" this returns "212|w"; with fewer than four separators it returns
  // nothing. The view points into entry.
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
  // The empty text fills the length column, so that the further fields land in the hidden one.
  if (!further.empty()) texts << QString() << platform::ToQString(further);
  return texts;
}

void SetRowEntry(QTreeWidgetItem& row, WideStringView entry) {
  const PlaylistEntry fields(entry);
  for (int column = 0; column < kPlaylistFields; ++column)
    row.setText(column, platform::ToQString(fields[static_cast<PlaylistField>(column)]));
  const WideStringView further = FurtherFields(entry);
  // Set even when empty, to clear what an earlier entry left there.
  row.setText(kFurtherFieldsColumn, platform::ToQString(further));
}

WideString RowEntry(const QTreeWidgetItem& row) {
  WideString fields[kPlaylistFields];
  for (int column = 0; column < kPlaylistFields; ++column) fields[column] = platform::FromQString(row.text(column));
  // The further fields as they stand, one text after the fourth separator.
  const WideString further = platform::FromQString(row.text(kFurtherFieldsColumn));
  WideString entry = JoinPlaylistFields({fields[0], fields[1], fields[2], fields[3], further});
  const QStringList read = row.data(kSoundColumn, kReadSoundRole).toStringList();
  if (read.size() == 4 && read[0] == row.text(kFieldAudio) && PlaylistEntry(entry)[kFieldWaveform].empty()) {
    // A length already stored is kept.
    if (PlaylistEntry(entry)[kFieldLength].empty())
      entry = WithPlaylistField(entry, kFieldLength, platform::FromQString(read[1]));
    entry = WithPlaylistField(entry, kFieldWaveform, platform::FromQString(read[2]));
    entry = WithPlaylistField(entry, kFieldLoudness, platform::FromQString(read[3]));
  }
  return entry;
}

bool RowStoresWaveform(const QTreeWidgetItem& row) {
  // The further fields start with the length; the waveform comes after it.
  const QString further = row.text(kFurtherFieldsColumn);
  const qsizetype bar = further.indexOf(u'|');
  if (bar < 0) return false;
  const qsizetype end = further.indexOf(u'|', bar + 1);
  // "212|w|-14" has bars at 3 and 5, and 5 > 4 means a waveform; "212||-14" has them at 3 and 4,
  // which fails.
  return (end < 0 ? further.size() : end) > bar + 1;
}

void SetRowAudio(QTreeWidgetItem& row, WideStringView audio) {
  if (platform::FromQString(row.text(kFieldAudio)) == audio) return;
  // What was read from the old file (its length, waveform and loudness) does not hold for the new one.
  WideString entry = WithPlaylistField(RowEntry(row), kFieldAudio, audio);
  // RowEntry still saw the old file and may have merged its sound, so the fields are cleared
  // afterwards.
  for (int field : {kFieldLength, kFieldWaveform, kFieldLoudness}) entry = WithPlaylistField(entry, field, u"");
  SetRowEntry(row, entry);
}
