#pragma once

#include "platform/wide_string.h"

// A playlist entry is one text, "audio|title|artist|cover"; fields past the last separator are empty.
enum PlaylistField { kFieldAudio = 0, kFieldTitle = 1, kFieldArtist = 2, kFieldCover = 3 };
inline constexpr int kPlaylistFields = 4;

// What a player shows for its first track without title or artist, and for a list item without title.
inline constexpr WideStringView kFallbackTitle = u"Soft Relief";
inline constexpr WideStringView kFallbackArtist = u"Embossed Echoes";
inline constexpr WideStringView kFallbackItemTitle = u"Track";

// The four fields of an entry, as views into it.
class PlaylistEntry {
 public:
  explicit PlaylistEntry(WideStringView entry) { platform::SplitFields(entry, u'|', m_fields, kPlaylistFields); }
  WideStringView operator[](PlaylistField field) const { return m_fields[field]; }

 private:
  WideStringView m_fields[kPlaylistFields];
};

// Returns the entry with one field replaced, written with all four fields.
WideString WithPlaylistField(WideStringView entry, PlaylistField field, WideStringView value);

// The playlist's files as the host counts its assets: every audio file, then every cover, so two per
// entry; an index outside gives empty text.
int AssetCount(const StringList& playlist);
WideString AssetFileName(const StringList& playlist, int index);
