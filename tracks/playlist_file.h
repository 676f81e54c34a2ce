#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/wide_string.h"
#include "tracks/track_importer.h"

namespace tracks {

// Whether a path names an M3U or M3U8 playlist by its extension.
bool IsPlaylistFileName(std::string_view path);

// The tracks an M3U or M3U8 text lists, in order, each as the entry it makes when its file cannot be
// read: its place (a path made absolute against folder, or a web address), the title and artist of
// its #EXTINF line ("Artist - Title", else the title from the file's name) and its length. A text
// that is valid UTF-8 is read as such (a byte-order mark skipped), any other as Latin-1. Lines past
// kPlaylistFileTracks tracks are ignored.
std::vector<Track> ParseM3u(std::string_view text, const std::string& folder);

// Reads a playlist file as ParseM3u does, refusing one over kPlaylistFileBytes or that is no regular
// file; reason says why when it returns nothing and the file holds no tracks.
std::vector<Track> ReadPlaylistFile(const std::string& path, std::string* reason = nullptr);

// An M3U8 text of playlist entries: "#EXTM3U", then an #EXTINF line (the length, from field 4 or -1,
// and "Artist - Title") and the place of each track. Local files in folder or below it are written
// relative to it, others as they stand; lines end with "\n", the text is UTF-8.
std::string WriteM3u(const StringList& playlist, const std::string& folder);

inline constexpr std::size_t kPlaylistFileBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kPlaylistFileTracks = 100000;

}  // namespace tracks
