/*
 * Rewrites single fields of playlist entries and maps one flat index onto the audio and cover
 * files of a whole playlist.
 */
#include "settings/playlist_entry.h"

WideString WithPlaylistField(WideStringView entry, PlaylistField field, WideStringView value) {
  const PlaylistEntry fields(entry);
  WideString text;
  for (int i = 0; i < kPlaylistFields; ++i) {
    if (i > 0) text += u'|';
    text += i == field ? value : fields[static_cast<PlaylistField>(i)];
  }
  return text;
}

int AssetCount(const StringList& playlist) { return static_cast<int>(playlist.size() * 2); }

WideString AssetFileName(const StringList& playlist, int index) {
  // With three entries, 0 to 2 are audio files and 3 to 5 covers, so 4 is the second entry's
  // cover.
  const int n = static_cast<int>(playlist.size());
  if (index < 0 || index >= 2 * n) return {};
  return index < n ? platform::SplitField(playlist[index], u'|', kFieldAudio)
                   : platform::SplitField(playlist[index - n], u'|', kFieldCover);
}
