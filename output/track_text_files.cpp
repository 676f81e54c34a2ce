/*
 * Picks the text files a track is shown with and derives their names from the media's name.
 */
#include "output/track_text_files.h"

std::vector<const TrackTextFile*> TrackTextFilesOf(WideStringView kinds, bool chapters, bool lyrics) {
  std::vector<const TrackTextFile*> files;
  for (const TrackTextFile* file : {&kChaptersFile, &kTimedLyricsFile, &kLyricsFile}) {
    const bool shown = file == &kChaptersFile ? chapters : lyrics;
    if (shown && kinds.find(file->kind) != WideStringView::npos) files.push_back(file);
  }
  return files;
}

WideString BesideMedia(WideStringView media, WideStringView suffix) {
  const std::size_t slash = media.find_last_of(u"/\\");
  const std::size_t dot = media.rfind(u'.');
  // A dot in a folder name, as in "a.b/c", or right after the slash, as in "a/.mp3", starts no
  // extension.
  const bool extension = dot != WideStringView::npos && (slash == WideStringView::npos || dot > slash + 1);
  return WideString(extension ? media.substr(0, dot) : media) + WideString(suffix);
}
