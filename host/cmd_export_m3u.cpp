/*
 * Reads a widget file, turns its playlist entries into wide strings and writes them as M3U text,
 * built whole before any output starts, so that a failed read leaves an existing target as it was.
 */
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "host/arguments.h"
#include "host/commands.h"
#include "host/host_error.h"
#include "host/settings_json.h"
#include "host/widget_file.h"
#include "platform/files.h"
#include "platform/wide_string.h"
#include "tracks/playlist_file.h"

namespace host {

int RunExportM3u(const Arguments& args) {
  args.RequirePositionals(2);
  const std::string& path = args.Positionals()[0];
  const std::string& out = args.Positionals()[1];
  const nlohmann::ordered_json settings = DecodeSettings(ReadWidgetBytes(path), path);
  StringList playlist;
  for (const auto& entry : settings["m_arrPlaylist"]) playlist.push_back(platform::FromUtf8(entry.get<std::string>()));
  // Tracks beside the playlist or below it are named relative to it, so that the two can move together.
  std::error_code error;
  // Standard output has no folder, so the text stays empty for it; else ./lists/a.m3u8 run from
  // /home/u gives /home/u/lists, worked out from the path alone without resolving links.
  const std::string folder =
      out == "-" ? std::string() : std::filesystem::absolute(out, error).parent_path().lexically_normal().string();
  const std::string text = tracks::WriteM3u(playlist, folder);
  if (out == "-") {
    WriteOut(text);
    return 0;
  }
  std::string why;
  if (!platform::WriteFileAtomic(out, text.data(), text.size(), &why)) throw HostError(out + ": " + why);
  std::cout << "wrote " << out << "\n";
  return 0;
}

}  // namespace host
