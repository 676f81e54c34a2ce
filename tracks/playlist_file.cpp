/*
 * Turns M3U text into tracks and playlist entries back into M3U text. On reading, the size is
 * checked first, then the whole text is settled as UTF-8 or converted from Latin-1, and then it is
 * walked line by line: an #EXTINF line is held over, and the next place takes its details and
 * becomes a track. The listed files themselves are not opened here. Writing goes the other way,
 * one #EXTINF line and one place per entry.
 */
#include "tracks/playlist_file.h"

#include <charconv>  // std::from_chars
#include <filesystem>

#include "platform/files.h"
#include "settings/playlist_entry.h"
#include "settings/track_analysis.h"

namespace tracks {

namespace fs = std::filesystem;

namespace {

// Changes ASCII letters alone, whatever the locale, so the bytes of a multi-byte UTF-8 character
// pass through untouched.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  return true;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length: 0xC3 is 11000011, so c >> 5 is 6 and the
    // character takes two bytes. A continuation byte in first place, such as 0xA9, matches no case
    // and gives 0.
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    i += length;
  }
  return true;
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      // The top two bits go into the first byte and the low six into the second: 0xE9 becomes 0xC3
      // 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Also drops the "\r" that a line ending in "\r\n" keeps after the split at "\n". The result is a
// view into the caller's text and copies nothing.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A file address's path, its %XX escapes decoded; empty for one of another machine.
std::string FileUrlPath(std::string_view url) {
  // Place has already matched these seven characters, so the view is long enough.
  url.remove_prefix(7);  // "file://"
  // Ten characters are matched but nine removed: the slash stays as the root of the path.
  if (StartsWithNoCase(url, "localhost/")) url.remove_prefix(9);
  if (url.empty() || url.front() != '/') return {};
  std::string path;
  for (std::size_t i = 0; i < url.size(); ++i) {
    // Both digits must lie inside the text and be hexadecimal, else the percent sign is kept as
    // written, as in "100%.mp3". "%20" gives 2 * 16 + 0 = 32, a space.
    if (url[i] == '%' && i + 2 < url.size() && HexValue(url[i + 1]) >= 0 && HexValue(url[i + 2]) >= 0) {
      path += static_cast<char>(HexValue(url[i + 1]) * 16 + HexValue(url[i + 2]));
      i += 2;
    } else {
      path += url[i];
    }
  }
  return path;
}

bool IsWebAddress(std::string_view place) { return place.find("://") != std::string_view::npos; }

// Where a line of the playlist points: a web address as it stands, a path made absolute.
std::string Place(std::string_view line, const std::string& folder) {
  if (StartsWithNoCase(line, "file://")) return FileUrlPath(line);
  if (IsWebAddress(line)) return std::string(line);
  std::string path(line);
  // A list written on Windows names its files with the other separator; a drive letter has no
  // meaning here and stands as written.
  const bool drive = path.size() > 1 && path[1] == ':';
  if (!drive)
    for (char& c : path)
      if (c == '\\') c = '/';
  // The line must not be empty, or front() has nothing to read; ParseM3u skips empty lines before
  // it calls this.
  if (drive || path.front() == '/') return path;
  // With folder "/music/lists", "../a.mp3" becomes "/music/a.mp3". This works on the text alone,
  // so symbolic links are not followed.
  return (fs::path(folder) / path).lexically_normal().string();
}

// What an #EXTINF line says of the place after it. given is set only when there is a text to show;
// the length can be known without it.
struct Info {
  int seconds = -1;
  WideString title;
  WideString artist;
  bool given = false;
};

// "#EXTINF:123 key="value",Artist - Title"
Info ParseInfo(std::string_view line) {
  Info info;
  line.remove_prefix(8);
  int seconds = -1;
  const char* end = line.data() + line.size();
  // Stops at the first character that is no digit, so "123 key=..." gives 123. A negative length
  // parses but is not taken over, which leaves -1 for unknown.
  const auto [after, error] = std::from_chars(line.data(), end, seconds);
  if (error == std::errc() && seconds >= 0) info.seconds = seconds;
  // The text after the first comma outside quotes.
  bool quoted = false;
  std::size_t comma = std::string_view::npos;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A comma inside an attribute is passed over: in 5 a="x,y",Artist - Title the second comma is
    // the one found.
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ',' && !quoted) {
      comma = i;
      break;
    }
  }
  if (comma == std::string_view::npos) return info;
  const WideString display = CleanTagText(platform::FromUtf8(Trim(line.substr(comma + 1))));
  if (display.empty()) return info;
  info.given = true;
  // The first dash splits, so "A - B - C" gives the artist "A" and the title "B - C".
  if (const std::size_t dash = display.find(u" - "); dash != WideString::npos) {
    info.artist = display.substr(0, dash);
    info.title = display.substr(dash + 3);
  } else {
    info.title = display;
  }
  return info;
}

}  // namespace

bool IsPlaylistFileName(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // A slash after the last dot means the dot belongs to a folder: "/a.m3u/list" has no extension.
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return false;
  std::string extension(path.substr(dot + 1));
  for (char& c : extension) c = Lower(c);
  return extension == "m3u" || extension == "m3u8";
}

std::vector<Track> ParseM3u(std::string_view text, const std::string& folder) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // Declared outside the branch because text becomes a view into it and is read until the loop
  // ends.
  std::string converted;
  // Decided once for the whole text: a single byte out of place makes every line Latin-1.
  if (!IsValidUtf8(text)) {
    converted = Latin1ToUtf8(text);
    text = converted;
  }
  std::vector<Track> tracks;
  Info info;
  while (!text.empty() && tracks.size() < kPlaylistFileTracks) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || platform::HoldsNul(line)) continue;
    if (line.front() == '#') {
      // Other lines starting with "#" leave the details held so far as they are, so they may stand
      // between an #EXTINF line and its place.
      if (StartsWithNoCase(line, "#EXTINF:")) info = ParseInfo(line);
      continue;
    }
    std::string place = Place(line, folder);
    if (place.empty()) {
      // The details belonged to the place just dropped; kept, they would go to the next track.
      info = {};
      continue;
    }
    Track track;
    track.audio = CleanTagText(platform::FromUtf8(place));
    track.title = info.given ? info.title : TitleFromFileName(place);
    track.artist = info.artist;
    track.lengthSeconds = info.seconds;
    tracks.push_back(std::move(track));
    info = {};
  }
  return tracks;
}

std::vector<Track> ReadPlaylistFile(const std::string& path, std::string* reason) {
  std::uint64_t size = 0;
  std::string error;
  const auto bytes = platform::ReadFileHead(path, kPlaylistFileBytes + 1, size, &error);
  if (!bytes) {
    if (reason) *reason = "cannot be read: " + error;
    return {};
  }
  if (size > kPlaylistFileBytes) {
    if (reason) *reason = "a playlist over " + std::to_string(kPlaylistFileBytes / (1024 * 1024)) + " MB";
    return {};
  }
  // Made absolute before the parent is taken: the parent of a bare "list.m3u" is empty, and its
  // lines could not be made absolute.
  std::vector<Track> tracks = ParseM3u(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                                       fs::absolute(path).parent_path().lexically_normal().string());
  if (tracks.empty() && reason) *reason = "a playlist with no tracks";
  return tracks;
}

std::string WriteM3u(const StringList& playlist, const std::string& folder) {
  std::string prefix = folder;
  // With the slash, the folder "/music" does not match a file in "/music2".
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::string text = "#EXTM3U\n";
  for (const WideString& entry : playlist) {
    const PlaylistEntry fields(entry);
    std::string place = platform::ToUtf8(fields[kFieldAudio]);
    // Skipped before its #EXTINF line is written, which would otherwise describe the next entry's
    // place.
    if (place.empty()) continue;
    int seconds = -1;
    const std::string length = platform::ToUtf8(TrackField(entry, 4));
    if (!length.empty()) {
      // The whole field must be a number: from "12x" from_chars would take 12, but end then falls
      // short and the length becomes -1.
      const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), seconds);
      if (error != std::errc() || end != length.data() + length.size() || seconds < 0) seconds = -1;
    }
    std::string display = platform::ToUtf8(fields[kFieldTitle]);
    if (!fields[kFieldArtist].empty()) display = platform::ToUtf8(fields[kFieldArtist]) + " - " + display;
    text += "#EXTINF:" + std::to_string(seconds) + "," + display + "\n";
    if (!prefix.empty() && !IsWebAddress(place) && place.compare(0, prefix.size(), prefix) == 0)
      place.erase(0, prefix.size());
    text += place + "\n";
  }
  return text;
}

}  // namespace tracks
