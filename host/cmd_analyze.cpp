#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/arguments.h"
#include "host/commands.h"
#include "host/host_error.h"
#include "host/settings_json.h"
#include "host/widget_file.h"
#include "output/playlist_path.h"
#include "platform/wide_string.h"
#include "settings/track_analysis.h"
#include "tracks/analysis_runner.h"
#include "tracks/audio_paths.h"

namespace host {

namespace {

// The local audio files a playlist names, each once, in the order they first appear.
std::vector<std::string> LocalTracks(const nlohmann::ordered_json& playlist) {
  std::vector<std::string> files;
  std::map<std::string, bool> seen;
  for (const auto& entry : playlist) {
    if (!entry.is_string()) continue;
    const WideString audio = TrackField(platform::FromUtf8(entry.get<std::string>()), kFieldAudio);
    if (audio.empty() || IsWebAddress(audio)) continue;
    std::string path = platform::ToUtf8(audio);
    if (!seen.emplace(path, true).second) continue;
    files.push_back(std::move(path));
  }
  return files;
}

// The entry with what was read from its sound: the length where it has none, the waveform and the
// loudness (or no loudness, for a silent track).
WideString WithAnalysis(WideStringView entry, const tracks::AudioAnalysis& analysis) {
  WideString text(entry);
  if (TrackField(text, kFieldLength).empty())
    text = WithPlaylistField(text, kFieldLength, platform::Widen(std::to_string(static_cast<long>(analysis.seconds))));
  text = WithPlaylistField(text, kFieldWaveform, analysis.WaveformField());
  return WithPlaylistField(text, kFieldLoudness, analysis.LoudnessField());
}

}  // namespace

int RunAnalyze(const Arguments& args) {
  const std::vector<std::string>& given = args.Positionals();
  if (given.empty()) throw HostError(args.WithHelp("nothing to analyse"));
  // One argument that is neither an audio file nor a folder is a widget file.
  std::error_code error;
  const bool widget =
      given.size() == 1 && !tracks::IsAudioFileName(given[0]) && !std::filesystem::is_directory(given[0], error);
  std::vector<std::string> files;
  if (widget) {
    files = LocalTracks(DecodeSettings(ReadWidgetBytes(given[0]), given[0])["m_arrPlaylist"]);
  } else {
    for (const std::string& path : given)
      for (std::string& file : tracks::ExpandAudioPaths(path)) files.push_back(std::move(file));
  }

  tracks::AnalysisRunner runner;
  bool refused = false;
  std::map<std::string, tracks::AudioAnalysis> found;
  runner.AnalyzeInOrder(
      files, [&](std::size_t index, std::optional<tracks::AudioAnalysis>&& analysis, std::string&& reason) {
        if (!analysis) {
          std::cerr << "refused: " << files[index] << ": " << reason << "\n";
          refused = true;
          return true;
        }
        std::cout << files[index] << ": " << tracks::DescribeLoudness(*analysis) << "\n" << std::flush;
        found.emplace(files[index], std::move(*analysis));
        return true;
      });

  // The results go into the playlist the file holds when it is written, under its lock: an entry
  // changed meanwhile keeps its change, and gets what was read if it still names an analysed file.
  if (widget && !found.empty()) {
    UpdateWidgetFile(given[0], [&](const std::vector<std::uint8_t>& bytes) {
      nlohmann::ordered_json playlist = DecodeSettings(bytes, given[0])["m_arrPlaylist"];
      for (auto& entry : playlist) {
        if (!entry.is_string()) continue;
        const WideString text = platform::FromUtf8(entry.get<std::string>());
        const auto analysis = found.find(platform::ToUtf8(TrackField(text, kFieldAudio)));
        if (analysis != found.end()) entry = platform::ToUtf8(WithAnalysis(text, analysis->second));
      }
      return ChangeSettings(bytes, {{"m_arrPlaylist", playlist}}, given[0]);
    });
  }
  return refused ? 1 : 0;
}

}  // namespace host
