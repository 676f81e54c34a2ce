#pragma once

#include <QStringList>
#include <Qt>

#include "platform/wide_string.h"

class QTreeWidgetItem;

// A row of the playlist page's list shows an entry's four fields in its first four columns and keeps
// the fields after them (the length the importer read, and what later modules add) in a hidden column,
// so an entry comes back from the page, and from its undo steps, with every field it went in with.

// The hidden column of the fields after the fourth, after the length column.
inline constexpr int kFurtherFieldsColumn = 5;
// The column that shows what was read from a track's sound: its waveform and loudness.
inline constexpr int kSoundColumn = 6;
// Set on the sound column of a row whose sound was read in the sheet, before the row stores it: the
// audio file it was read from and the length, waveform and loudness fields (settings/track_analysis.h),
// four texts. The row's entry takes them while it names that file and has no waveform of its own.
inline constexpr int kReadSoundRole = Qt::UserRole + 20;
// Where reading a row's sound stands (a SoundState), and why a file was refused.
inline constexpr int kSoundStateRole = Qt::UserRole + 21;
inline constexpr int kSoundReasonRole = Qt::UserRole + 22;
enum class SoundState { kNone = 0, kWaiting, kReading, kRefused };
// What a row answers on the sound column: the waveform and loudness fields of its entry, two texts.
inline constexpr int kSoundFieldsRole = Qt::UserRole + 23;

// The texts of a row for the entry, in column order.
QStringList RowTexts(WideStringView entry);
// Gives the row the entry's fields.
void SetRowEntry(QTreeWidgetItem& row, WideStringView entry);
// The entry the row stands for, with the sound read for it in the sheet where it stores none.
WideString RowEntry(const QTreeWidgetItem& row);
// Whether the row's own fields hold a waveform.
bool RowStoresWaveform(const QTreeWidgetItem& row);
// Replaces the audio file: the length read from the old one no longer holds.
void SetRowAudio(QTreeWidgetItem& row, WideStringView audio);
