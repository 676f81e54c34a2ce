/*
 * Builds, edits and reads playlist entries, single texts whose fields are separated by '|'.
 * MakePlaylistEntry writes through JoinPlaylistFields, WithPlaylistField rewrites an existing
 * entry to the same shape, and the remaining functions pick fields out again. Nothing here escapes
 * a '|', so a value must not contain one.
 */
#include "settings/playlist_entry.h"

#include <algorithm>  // std::max
#include <vector>

#include "settings/value_format.h"

WideString JoinPlaylistFields(std::initializer_list<WideStringView> fields) {
  std::size_t count = fields.size();
  while (count > kPlaylistFields && fields.begin()[count - 1].empty()) --count;
  WideString text;
  // Fewer than four fields are padded: audio "a" and title "t" alone give "a|t||".
  for (std::size_t i = 0; i < std::max<std::size_t>(count, kPlaylistFields); ++i) {
    if (i > 0) text += u'|';
    if (i < count) text += fields.begin()[i];
  }
  return text;
}

WideString MakePlaylistEntry(WideStringView audio, WideStringView title, WideStringView artist, WideStringView cover,
                             int lengthSeconds) {
  const WideString length = lengthSeconds >= 0 ? FormatInteger(lengthSeconds) : WideString();
  return JoinPlaylistFields({audio, title, artist, cover, length});
}

WideString WithPlaylistField(WideStringView entry, int field, WideStringView value) {
  // A vector rather than a PlaylistEntry, so that fields past the seven known ones survive.
  std::vector<WideStringView> fields;
  std::size_t start = 0;
  while (start <= entry.size()) fields.push_back(platform::NextField(entry, u'|', start));
  // Setting field 6 of "a|t|r|c" to "v" grows it to seven fields and gives "a|t|r|c|||v"; field
  // must not be negative.
  if (fields.size() < static_cast<std::size_t>(std::max(field + 1, kPlaylistFields)))
    fields.resize(static_cast<std::size_t>(std::max(field + 1, kPlaylistFields)));
  fields[static_cast<std::size_t>(field)] = value;
  // Trailing further fields left empty are dropped, as JoinPlaylistFields drops them.
  std::size_t count = fields.size();
  while (count > kPlaylistFields && fields[count - 1].empty()) --count;
  WideString text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += u'|';
    text += fields[i];
  }
  return text;
}

int PlaylistLengthSeconds(WideStringView entry) {
  const WideStringView text = PlaylistEntry(entry)[kFieldLength];
  // At most nine digits keep n at 999999999 or below, which fits an int.
  if (text.empty() || text.size() > 9) return -1;
  int n = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return -1;
    n = n * 10 + (c - u'0');
  }
  return n;
}

int AssetCount(const StringList& playlist) { return static_cast<int>(playlist.size() * 2); }

WideString AssetFileName(const StringList& playlist, int index) {
  const int n = static_cast<int>(playlist.size());
  // With three entries, indexes 0 to 2 are audio files and 3 to 5 covers, so 4 is the second
  // entry's cover.
  if (index < 0 || index >= 2 * n) return {};
  return index < n ? platform::SplitField(playlist[index], u'|', kFieldAudio)
                   : platform::SplitField(playlist[index - n], u'|', kFieldCover);
}
