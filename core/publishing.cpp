#include "core/publishing.h"

#include <string>
#include <unordered_set>

#include "core/module_resources.h"
#include "core/publish_folders.h"
#include "core/quorvex_extension.h"
#include "output/html_escape.h"
#include "output/listening_controls.h"
#include "output/playlist_path.h"
#include "output/published_names.h"
#include "output/track_sound.h"
#include "output/track_text_files.h"
#include "platform/files.h"
#include "resources/runtime_files.h"
#include "settings/track_analysis.h"
#if !defined(_WIN32)
#include "tracks/track_reader.h"
#endif

namespace {

using platform::ToUtf8;

bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// The target folders of one CopyFiles: each is found or created once, not once per file.
class TargetFolders {
 public:
  explicit TargetFolders(const StringList& publishFolders) : m_rule(publishFolders, {}) {}

  // Makes sure root's folder for the path exists; returns its sub-folder and "/", or empty text.
  WideString Prepare(const WideString& root, WideStringView path) {
    WideString sub = m_rule.SubFolder(path);
    WideString folder = root + sub;
    if (m_prepared.insert(folder).second) CreateFolderPath(folder);
    return sub.empty() ? WideString() : sub + u"/";
  }
  // Returns the target of a file published under name, without creating its folder.
  WideString Target(const WideString& root, WideStringView path, WideStringView name) const {
    WideString sub = m_rule.SubFolder(path);
    return root + (sub.empty() ? sub : sub + u"/") + WideString(name);
  }

 private:
  MediaUrlRule m_rule;
  std::unordered_set<WideString> m_prepared;
};

// Copies one local playlist file below root, under its published name, unless the copy there is
// current; a failure leaves the target as it was. Only media files are taken from the user's disk.
void PublishPlaylistFile(TargetFolders& folders, const WideString& root, const WideString& path,
                         const PublishedNames& names) {
  // A NUL would end the path early: the file opened would not be the one whose type was checked.
  if (platform::HoldsNul(ToUtf8(path))) {
    platform::ReportRefused(platform::ShownPath(ToUtf8(path)), {}, platform::kNulInPath);
    return;
  }
  if (!IsPublishedMediaType(path)) {
    platform::ReportRefused(ToUtf8(path), ToUtf8(folders.Target(root, path, ExtractFileName(path))),
                            "not an audio or image file");
    return;
  }
  WideString target = root + folders.Prepare(root, path) + names.Of(path);
  platform::CopyFileUnlessCurrent(ToUtf8(path), ToUtf8(target));
}

#if !defined(_WIN32)
// Writes each local track's chapters and lyrics beside its published media, read from the file again
// (in reader processes: the files are the user's, and this is the host's process).
void PublishTrackTexts(TargetFolders& folders, const WideString& root, const PlayerSettings& s,
                       const PublishedNames& names) {
  std::unique_ptr<tracks::TrackReader> reader;
  for (const WideString& entry : s.m_arrPlaylist) {
    const WideString audio{PlaylistEntry(entry)[kFieldAudio]};
    const auto files = TrackTextFilesOf(TrackField(entry, kFieldTextKinds), s.m_bShowChapters, s.m_bShowLyrics);
    if (files.empty() || audio.empty() || IsWebAddress(audio) || platform::HoldsNul(ToUtf8(audio))) continue;
    std::string error;
    if (!reader && !(reader = tracks::StartTrackReader(&error))) {
      platform::ReportRefused(ToUtf8(audio), {}, "its chapters and lyrics cannot be read: " + error);
      return;
    }
    std::string reason;
    const std::optional<tracks::TrackText> text = reader->ReadText(ToUtf8(audio), &reason);
    // The last cue lasts to the track's end, when the entry knows its length.
    const std::int64_t endMs = std::int64_t{std::max(PlaylistLengthSeconds(entry), 0)} * 1000;
    const WideString media = root + folders.Prepare(root, audio) + names.Of(audio);
    for (const TrackTextFile* file : files) {
      const std::string target = ToUtf8(BesideMedia(media, file->suffix));
      if (!text) {
        platform::ReportRefused(ToUtf8(audio), target, reason);
        continue;
      }
      const std::string bytes = file == &kChaptersFile ? tracks::ChaptersVtt(text->chapters, endMs)
                                : file == &kLyricsFile ? tracks::LyricsText(text->lyrics)
                                                       : tracks::LyricsVtt(text->lyrics, endMs);
      platform::WriteFileUnlessSame(target, bytes.data(), bytes.size(), nullptr, platform::Durability::kCached);
    }
  }
}
#endif

// Returns the header path of a published resource: its sub-folder and "/" when there is one.
WideString HeaderPath(const WideString& sub, const char* file) {
  return sub.empty() ? platform::Widen(file) : sub + u"/" + platform::Widen(file);
}

}  // namespace

bool WriteResourceFile(WideStringView name, WideStringView type, WideStringView folder, platform::HINSTANCE module) {
  std::span<const std::uint8_t> bytes = platform::FindModuleResource(module, ToUtf8(type), ToUtf8(name));
  if (bytes.data() == nullptr) return false;
  std::size_t end = folder.size();
  while (end > 0 && IsSeparator(folder[end - 1])) --end;
  WideString target(folder.substr(0, end));
  // An empty folder means the current one, never the file-system root.
  if (!folder.empty()) target += u'/';
  target += platform::ToLower(name);
  // Published output is made again on every publish: no flush, which would wait for all media copies.
  return platform::WriteFileUnlessSame(ToUtf8(target), bytes.data(), bytes.size(), nullptr,
                                       platform::Durability::kCached) != platform::WriteOutcome::kFailed;
}

bool WriteResourceFile(WideStringView name, WideStringView type, WideStringView folder) {
  return WriteResourceFile(name, type, folder, ModuleInstance());
}

WideString CQuorvexExtension::GetHeaderHtml() {
  WideString css = EscapeHtml(GetPublishSubFolder(u"x.css"));
  WideString js = EscapeHtml(GetPublishSubFolder(u"x.js"));
  WideString html;
  html += u"<link rel=\"stylesheet\" href=\"" + HeaderPath(css, kRuntimeStylesheetName) + u"\">\r\n";
  html += u"<script type=\"text/javascript\" src=\"" + HeaderPath(js, kRuntimeScriptName) + u"\"></script>\r\n";
  if (m_settings.m_bShowChapters || m_settings.m_bShowLyrics)
    html += u"<script type=\"text/javascript\" src=\"" + HeaderPath(js, kRuntimeTextScriptName) + u"\"></script>\r\n";
  if (SoundFeaturesOf(m_settings).Any())
    html += u"<script type=\"text/javascript\" src=\"" + HeaderPath(js, kRuntimeSoundScriptName) + u"\"></script>\r\n";
  html += u"<script type=\"text/javascript\">\r\n";
  html += u"document.addEventListener('DOMContentLoaded', function(event)\r\n";
  html += u"{\r\n";
  html += u"   var $ID$ = new Plumora('#$ID$'" + StartupOptions(m_settings) + u");\r\n";
  html += u"});\r\n";
  html += u"</script>\r\n";
  return html;
}

int CQuorvexExtension::CopyFiles(const char16_t* outputFolder, const char16_t* /*text*/) {
  WideString output = outputFolder ? outputFolder : u"";
  WideString root = GetPublishRoot(output.c_str());
  TargetFolders folders(m_arrPublishFolders);
  const PublishedNames names(m_settings.m_arrPlaylist);
  // In asset order, so that what the copies report reads as the asset list does.
  for (int i = 0; i < GetAssetCount(); ++i) {
    WideString file = GetAssetFileName(i);
    if (!file.empty() && !IsWebAddress(file)) PublishPlaylistFile(folders, root, file, names);
  }
  WriteResourceFile(platform::Widen(kRuntimeScriptName), platform::Widen(kRuntimeScriptType),
                    output + folders.Prepare(output, u"x.js"));
  WriteResourceFile(platform::Widen(kRuntimeStylesheetName), platform::Widen(kRuntimeStylesheetType),
                    output + folders.Prepare(output, u"x.css"));
  if (m_settings.m_bShowChapters || m_settings.m_bShowLyrics) {
#if !defined(_WIN32)
    PublishTrackTexts(folders, root, m_settings, names);
#endif
    WriteResourceFile(platform::Widen(kRuntimeTextScriptName), platform::Widen(kRuntimeScriptType),
                      output + folders.Prepare(output, u"x.js"));
  }
  if (SoundFeaturesOf(m_settings).Any())
    WriteResourceFile(platform::Widen(kRuntimeSoundScriptName), platform::Widen(kRuntimeScriptType),
                      output + folders.Prepare(output, u"x.js"));
  return 1;
}

int CQuorvexExtension::GetAssetCount() { return AssetCount(m_settings.m_arrPlaylist); }

WideString CQuorvexExtension::GetAssetFileName(int index) { return AssetFileName(m_settings.m_arrPlaylist, index); }

void CQuorvexExtension::SetAssetFileName(int index, const char16_t* name) {
  int n = static_cast<int>(m_settings.m_arrPlaylist.size());
  if (index < 0 || index >= 2 * n) return;
  WideString& entry = m_settings.m_arrPlaylist[index < n ? index : index - n];
  entry = WithPlaylistField(entry, index < n ? kFieldAudio : kFieldCover, name ? name : u"");
}
