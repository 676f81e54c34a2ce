/*
 * Builds the texts that go with a track: its playlist entry, the folder its data is kept in, a
 * title made from its file name, and the form in which a length is shown. Tag texts and file names
 * go through CleanTagText, which keeps them from breaking up an entry's fields.
 */
#include <cctype>   // std::isdigit
#include <cstdlib>  // std::getenv
#include <filesystem>

#include "settings/playlist_entry.h"
#include "settings/track_analysis.h"
#include "tracks/track_importer.h"

namespace tracks {

namespace fs = std::filesystem;

WideString Track::Entry() const {
  const WideString entry = MakePlaylistEntry(audio, title, artist, cover, lengthSeconds);
  // Fields 5 and 6 are the sound's, which an analysis fills in later.
  return textKinds.empty() ? entry : WithTrackField(entry, kFieldTextKinds, platform::FromUtf8(textKinds));
}

// A relative XDG_DATA_HOME is passed over in favour of HOME. The result is empty when neither
// gives an absolute path, so callers must check for that.
std::string PlumoraDataFolder(std::string_view name) {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (data != nullptr && data[0] == '/') {
    base = data;
  } else {
    // Without a home the files would go to /.local at the root.
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return {};
    base = std::string(home) + "/.local/share";
  }
  return base + "/plumora/" + std::string(name);
}

std::string DefaultCoverFolder() { return PlumoraDataFolder("covers"); }

WideString TitleFromFileName(const std::string& path) {
  std::string name = fs::path(path).filename().string();
  // A dot in first place starts a hidden file's name, not an extension.
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  // A leading track number goes with its separator: "03 - Name", "07_name", "1. Name", "12 Name".
  std::size_t i = 0;
  while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
  // A name of digits alone, such as "1984", is itself the title.
  if (i > 0 && i < name.size()) {
    std::size_t j = i;
    while (j < name.size() && name[j] == ' ') ++j;
    if (j < name.size() && (name[j] == '-' || name[j] == '_' || name[j] == '.')) ++j;
    while (j < name.size() && name[j] == ' ') ++j;
    // Something must separate number and name, so "2Pac" stays whole, and so does "03 -", which
    // would leave nothing.
    if (j > i && j < name.size()) name.erase(0, j);
  }
  return CleanTagText(platform::FromUtf8(name));
}

WideString CleanTagText(WideStringView text) {
  WideString out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) continue;
    // "|" separates the fields of an entry.
    out += c == u'|' ? u'/' : c;
  }
  return out;
}

WideString FormatLength(int seconds) {
  if (seconds < 0) return {};
  // Takes 0 to 99. 3661 seconds give "1:01:01", 59 give "0:59".
  auto two = [](int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); };
  const std::string text = seconds >= 3600
                               ? std::to_string(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60)
                               : std::to_string(seconds / 60) + ":" + two(seconds % 60);
  return platform::Widen(text);
}

}  // namespace tracks
