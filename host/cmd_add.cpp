#include <algorithm>  // std::none_of
#include <cstdint>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/arguments.h"
#include "host/commands.h"
#include "host/host_error.h"
#include "host/settings_json.h"
#include "host/widget_file.h"
#include "platform/wide_string.h"
#include "tracks/audio_paths.h"
#include "tracks/playlist_file.h"
#include "tracks/track_reader.h"

namespace host {

namespace {

// A name as one line of output shows it: quoted as a JSON string when it holds a line end or another
// control character, is no valid UTF-8 or starts with a quote, so that every line stays one line.
std::string Shown(const std::string& name) {
  const bool plain =
      !name.empty() && name[0] != '"' && platform::ToUtf8(platform::FromUtf8(name)) == name &&
      std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  return plain ? name : nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

int RunAdd(const Arguments& args) {
  if (args.Positionals().size() < 2) throw HostError(args.WithHelp("nothing to add"));
  const std::string& path = args.Positionals()[0];
  // A file that is no widget file is refused before any track is read.
  ReadWidgetBytes(path);

  std::string error;
  const std::unique_ptr<tracks::TrackReader> importer = tracks::StartTrackReader(&error);
  if (importer == nullptr) throw HostError("cannot find the track reader: " + error);
  bool refused = false;
  // Every track of every argument in one batch, read on several threads; a folder with no audio files
  // is refused where it stands among them.
  std::vector<std::string> files;
  std::vector<std::pair<std::size_t, std::string>> emptyFolders;  // before which file, and which
  // The tracks that playlists name, by file: what they add when their file cannot be read.
  std::unordered_map<std::size_t, tracks::Track> listed;
  std::vector<std::pair<std::size_t, std::string>> unreadLists;  // before which file, and why
  for (std::size_t i = 1; i < args.Positionals().size(); ++i) {
    const std::string& given = args.Positionals()[i];
    if (tracks::IsPlaylistFileName(given)) {
      std::string reason;
      std::vector<tracks::Track> tracks = tracks::ReadPlaylistFile(given, &reason);
      if (tracks.empty()) unreadLists.emplace_back(files.size(), Shown(given) + ": " + reason);
      for (tracks::Track& track : tracks) {
        files.push_back(platform::ToUtf8(track.audio));
        listed.emplace(files.size() - 1, std::move(track));
      }
      continue;
    }
    std::vector<std::string> found = tracks::ExpandAudioPaths(given);
    if (found.empty()) emptyFolders.emplace_back(files.size(), given);
    for (std::string& file : found) files.push_back(std::move(file));
  }
  std::size_t emptyShown = 0;
  std::size_t unreadShown = 0;
  auto showEmptyFoldersUpTo = [&](std::size_t index) {
    for (; emptyShown < emptyFolders.size() && emptyFolders[emptyShown].first <= index; ++emptyShown) {
      std::cerr << "refused: " << Shown(emptyFolders[emptyShown].second) << ": a folder with no audio files\n";
      refused = true;
    }
    for (; unreadShown < unreadLists.size() && unreadLists[unreadShown].first <= index; ++unreadShown) {
      std::cerr << "refused: " << unreadLists[unreadShown].second << "\n";
      refused = true;
    }
  };
  StringList entries;
  std::string lines;  // said once they are saved
  importer->ImportInOrder(files, [&](std::size_t index, tracks::ImportResult&& result) {
    showEmptyFoldersUpTo(index);
    // A playlist's track whose file is not here (or is on the web) comes as the list names it.
    if (!result.track) {
      if (auto it = listed.find(index); it != listed.end()) result.track = std::move(it->second);
    }
    const std::optional<tracks::Track>& track = result.track;
    if (!track) {
      std::cerr << "refused: " << Shown(files[index]) << ": " << result.reason << "\n";
      refused = true;
      return true;
    }
    // The track comes without its cover, which each file says (a full or read-only store, say).
    if (!result.warning.empty()) {
      std::cerr << "warning: " << Shown(files[index]) << ": " << result.warning << "\n";
      refused = true;
    }
    const WideString entry = track->Entry();
    if (entry.size() > kLongestText) {
      std::cerr << "refused: " << Shown(files[index]) << ": its tags make an entry of " << entry.size()
                << " characters, over the limit of " << kLongestText << " for a one-line text\n";
      refused = true;
      return true;
    }
    entries.push_back(entry);
    std::string line =
        "added: " + Shown(platform::ToUtf8(track->audio)) + " (\"" + platform::ToUtf8(track->title) + "\"";
    if (!track->artist.empty()) line += ", " + platform::ToUtf8(track->artist);
    if (track->lengthSeconds >= 0) line += ", " + platform::ToUtf8(tracks::FormatLength(track->lengthSeconds));
    lines += line + ")\n";
    return true;
  });
  showEmptyFoldersUpTo(SIZE_MAX);
  // The tracks go at the end of the playlist the file holds when it is written, under its lock;
  // every other item keeps its bytes.
  if (!entries.empty()) {
    UpdateWidgetFile(path, [&](const std::vector<std::uint8_t>& bytes) {
      std::vector<std::uint8_t> changed = AppendToPlaylist(bytes, entries, path);
      CheckLimitsBeforeWriting(bytes, changed, path);
      return changed;
    });
  }
  std::cout << lines;
  return refused ? 1 : 0;
}

}  // namespace host
