#pragma once

#include <Qt>
#include <vector>

class QTreeWidget;

// The order of a list's rows sorted by one column, as row indexes: stable, so rows that tie keep their
// order. Texts compare as a person reads them (case aside, "2" before "10"), the audio column by the
// file's name as shown, the length column by duration and the sound column by loudness, unknown ones
// last either way.
std::vector<int> SortedRows(const QTreeWidget* list, int column, Qt::SortOrder order);

// Seconds of a length as the list shows it ("m:ss", "h:mm:ss"); -1 when it shows none.
int ParseLength(const QString& text);
