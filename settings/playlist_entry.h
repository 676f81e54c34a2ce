#pragma once

#include <initializer_list>

#include "platform/wide_string.h"

// A playlist entry is one text, "audio|title|artist|cover", optionally followed by further fields
// that an older module's readers pass over: field 4 is the track's length in whole seconds, as the
// importer read it (empty when unknown). A later field is appended after the last one here, with its
// name in kPlaylistFieldNames. Fields past the last separator are empty.
// Fields 5 and 6 hold what was read from the track's sound (settings/track_analysis.h).
enum PlaylistField {
  kFieldAudio = 0,
  kFieldTitle = 1,
  kFieldArtist = 2,
  kFieldCover = 3,
  kFieldLength = 4,
  kFieldWaveform = 5,
  kFieldLoudness = 6
};
// The four fields every entry is written with.
inline constexpr int kPlaylistFields = 4;
// Every field this module knows.
inline constexpr int kKnownPlaylistFields = 7;
inline constexpr const char* kPlaylistFieldNames[kKnownPlaylistFields] = {"audio",  "title",    "artist",  "cover",
                                                                          "length", "waveform", "loudness"};

// What a player shows for its first track without title or artist, and for a list item without title.
inline constexpr WideStringView kFallbackTitle = u"Soft Relief";
inline constexpr WideStringView kFallbackArtist = u"Embossed Echoes";
inline constexpr WideStringView kFallbackItemTitle = u"Track";

// The known fields of an entry, as views into it.
class PlaylistEntry {
 public:
  explicit PlaylistEntry(WideStringView entry) { platform::SplitFields(entry, u'|', m_fields, kKnownPlaylistFields); }
  WideStringView operator[](PlaylistField field) const { return m_fields[field]; }

 private:
  WideStringView m_fields[kKnownPlaylistFields];
};

// Joins fields into an entry: always the first four, then the further ones up to the last that is not
// empty, so that an entry without further data is exactly "audio|title|artist|cover".
WideString JoinPlaylistFields(std::initializer_list<WideStringView> fields);

// The entry of one track; a length below 0 (unknown) is not written.
WideString MakePlaylistEntry(WideStringView audio, WideStringView title, WideStringView artist, WideStringView cover,
                             int lengthSeconds = -1);

// Returns the entry with one field replaced; every other field, further ones included, stays.
WideString WithPlaylistField(WideStringView entry, int field, WideStringView value);

// The track's length in whole seconds as its entry stores it, or -1 when it stores none.
int PlaylistLengthSeconds(WideStringView entry);

// The playlist's files as the host counts its assets: every audio file, then every cover, so two per
// entry; an index outside gives empty text.
int AssetCount(const StringList& playlist);
WideString AssetFileName(const StringList& playlist, int index);
