/*
 * Turns one column of the list into a sorted sequence of row indexes and leaves the rows where
 * they are. Each row's value is read once before sorting: a number for the length and sound
 * columns, a case-folded string for the others. The comparisons then look only at those prepared
 * values.
 */
#include "ui/track_list_sort.h"

#include <QTreeWidget>
#include <algorithm>
#include <climits>
#include <cmath>  // std::lround
#include <numeric>
#include <string>

#include "platform/dialogs/controls.h"
#include "settings/playlist_entry.h"
#include "settings/track_analysis.h"
#include "tracks/audio_paths.h"
#include "ui/playlist_rows.h"
#include "ui/track_row.h"
#include "ui/track_row_delegate.h"

int ParseLength(const QString& text) {
  if (text.isEmpty()) return -1;
  int seconds = 0;
  // Each further part multiplies the sum so far by 60: "1:02:03" goes 1, 62, 3723. One part that
  // is empty, negative or no number makes the whole text unknown.
  for (const QStringView part : QStringView(text).split(u':')) {
    bool ok = false;
    const int value = part.toInt(&ok);
    if (!ok || value < 0) return -1;
    seconds = seconds * 60 + value;
  }
  return seconds;
}

std::vector<int> SortedRows(const QTreeWidget* list, int column, Qt::SortOrder order) {
  const int count = list->topLevelItemCount();
  std::vector<int> rows(static_cast<std::size_t>(count));
  std::iota(rows.begin(), rows.end(), 0);
  const bool descending = order == Qt::DescendingOrder;
  if (column == TrackRow::kLengthColumn || column == kSoundColumn) {
    // Lengths in seconds, loudness in tenths of a LU.
    std::vector<int> values(rows.size());
    for (int i = 0; i < count; ++i) {
      const QTreeWidgetItem* item = list->topLevelItem(i);
      int value = -1;
      if (column == TrackRow::kLengthColumn) {
        value = ParseLength(item->text(column));
      } else {
        const QStringList fields = item->data(kSoundColumn, kSoundFieldsRole).toStringList();
        // Loudness is usually below zero, while a negative value means unknown here, so the tenths
        // are raised by 1000: -14.2 becomes -142, then 858.
        if (const auto loudness =
                fields.size() == 2 ? ParseLoudnessField(platform::FromQString(fields[1])) : std::nullopt)
          value = static_cast<int>(std::lround(loudness->lufs * 10)) + 1000;
      }
      // An unknown value takes the extreme that the chosen direction puts at the end.
      values[static_cast<std::size_t>(i)] = value < 0 ? (descending ? INT_MIN : INT_MAX) : value;
    }
    // Both directions compare strictly, so ties keep the list's order; reversing an ascending
    // result would flip them.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
      const int x = values[static_cast<std::size_t>(a)];
      const int y = values[static_cast<std::size_t>(b)];
      return descending ? x > y : x < y;
    });
    return rows;
  }
  // A key per row, made once, compared as the folders of an import are sorted. (Qt's collator knows
  // no numbers where it has no ICU.)
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (int i = 0; i < count; ++i) {
    const QString text = list->topLevelItem(i)->text(column);
    keys.push_back((column == kFieldAudio ? TrackRowDelegate::FileName(text) : text).toCaseFolded().toStdString());
  }
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    const int c = tracks::NaturalCompare(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)]);
    return descending ? c > 0 : c < 0;
  });
  return rows;
}
