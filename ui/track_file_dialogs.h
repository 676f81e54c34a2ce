#pragma once

#include <QStringList>

#include "platform/wide_string.h"

class QWidget;

// Asks for audio files to add, with filter in the bar-separated form. Folders selected with the files
// (or several folders) are given back too, for their tracks; a single folder opens, as in any file
// dialog. Returns nothing on Cancel.
QStringList ChooseTrackFiles(QWidget* parent, const WideString& filter);

// Asks for a folder whose tracks to add; empty on Cancel.
QString ChooseTrackFolder(QWidget* parent);
