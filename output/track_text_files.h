#pragma once

#include <vector>

#include "platform/wide_string.h"

// The files that a track's chapters and lyrics are published as: beside its media, named after the
// media's published name, and the data attribute of the markup that names each.
struct TrackTextFile {
  char16_t kind;  // as the playlist entry's text-kinds field says it: 'c', 't' or 'l'
  const char16_t* attribute;
  const char16_t* suffix;
};

inline constexpr TrackTextFile kChaptersFile{u'c', u"data-chapters", u".chapters.vtt"};
inline constexpr TrackTextFile kTimedLyricsFile{u't', u"data-lyrics", u".lyrics.vtt"};
inline constexpr TrackTextFile kLyricsFile{u'l', u"data-lyrics", u".lyrics.txt"};

// The files of a track whose entry says kinds, of those the widget shows.
std::vector<const TrackTextFile*> TrackTextFilesOf(WideStringView kinds, bool chapters, bool lyrics);

// A media name or address with its extension replaced by suffix: "Media/a%20b.mp3" gives
// "Media/a%20b.chapters.vtt"; a name without extension gets the suffix appended.
WideString BesideMedia(WideStringView media, WideStringView suffix);
