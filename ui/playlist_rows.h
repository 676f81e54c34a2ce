#pragma once

#include <QStringList>

#include "platform/wide_string.h"

class QTreeWidgetItem;

// A row of the playlist page's list shows an entry's four fields in its first four columns and keeps
// the fields after them (the length the importer read, and what later modules add) in a hidden column,
// so an entry comes back from the page, and from its undo steps, with every field it went in with.

// The hidden column of the fields after the fourth, after the length column.
inline constexpr int kFurtherFieldsColumn = 5;

// The texts of a row for the entry, in column order.
QStringList RowTexts(WideStringView entry);
// Gives the row the entry's fields.
void SetRowEntry(QTreeWidgetItem& row, WideStringView entry);
// The entry the row stands for.
WideString RowEntry(const QTreeWidgetItem& row);
// Replaces the audio file: the length read from the old one no longer holds.
void SetRowAudio(QTreeWidgetItem& row, WideStringView audio);
