/*
 * Gives each local media file of a playlist a file name of its own, so that files of one name from
 * different folders can share a target folder. The constructor does all the work: it gathers the
 * local media paths, notes their own names, then numbers the clashing ones into m_mapRenamed.
 * Renamed and Of only read that map afterwards.
 */
#include "output/published_names.h"

#include <algorithm>  // std::find
#include <iterator>   // std::begin, std::end
#include <string>
#include <unordered_set>

#include "output/playlist_path.h"
#include "settings/playlist_entry.h"

namespace {

// Compared with a lower-cased extension, so entries must be lower case and without the dot.
constexpr std::u16string_view kMediaExtensions[] = {u"mp3",  u"mp4", u"m4a",  u"m4b",  u"aac",  u"ogg", u"oga",
                                                    u"opus", u"wav", u"flac", u"webm", u"weba", u"jpg", u"jpeg",
                                                    u"png",  u"gif", u"webp", u"avif", u"bmp",  u"svg"};

bool IsLocalMedia(WideStringView path) { return !path.empty() && !IsWebAddress(path) && IsPublishedMediaType(path); }

}  // namespace

bool IsPublishedMediaType(WideStringView path) {
  // The folder part is cut off first, so that the dot in "a.mp3/readme" does not pass for an
  // extension.
  const WideString name = ExtractFileName(path);
  const std::size_t dot = name.rfind(u'.');
  if (dot == WideString::npos) return false;
  const WideString extension = platform::ToLower(WideStringView(name).substr(dot + 1));
  return std::find(std::begin(kMediaExtensions), std::end(kMediaExtensions), extension) != std::end(kMediaExtensions);
}

PublishedNames::PublishedNames(const StringList& playlist) {
  std::vector<WideString> paths;
  for (int i = 0; i < AssetCount(playlist); ++i) {
    WideString path = AssetFileName(playlist, i);
    if (IsLocalMedia(path)) paths.push_back(std::move(path));
  }
  // A new name must not be one that another file brings along.
  std::unordered_set<WideString> ownNames;
  // A full pass before any renaming, because a name further down the list must block a candidate
  // too.
  for (const WideString& path : paths) ownNames.insert(ExtractFileName(path));
  std::unordered_map<WideString, WideString> holder;  // published name to its path
  std::unordered_map<WideString, int> next;           // name to the number its next file tries first
  for (const WideString& path : paths) {
    const WideString name = ExtractFileName(path);
    const auto [held, added] = holder.emplace(name, path);
    // The first path to claim a name keeps it. The same path listed again is no clash, and one
    // already renamed keeps its first new name.
    if (added || held->second == path || m_mapRenamed.count(path) != 0) continue;
    const std::size_t dot = name.rfind(u'.');
    const WideString stem = name.substr(0, dot);
    const WideString extension = dot == WideString::npos ? WideString() : name.substr(dot);
    // n refers to the counter in next, so later files of this name go on from there. With
    // "a/x.mp3", "b/x.mp3" and "c/x-2.mp3", the second file skips "x-2.mp3" and becomes "x-3.mp3".
    for (int& n = next.try_emplace(name, 2).first->second;; ++n) {
      WideString candidate = stem + u"-" + platform::FromUtf8(std::to_string(n)) + extension;
      if (ownNames.count(candidate) != 0 || !holder.emplace(candidate, path).second) continue;
      m_mapRenamed.emplace(path, std::move(candidate));
      break;
    }
  }
}

// The map is left alone after construction, so the pointer holds as long as this object does.
const WideString* PublishedNames::Renamed(WideStringView path) const {
  const auto found = m_mapRenamed.find(WideString(path));
  return found == m_mapRenamed.end() ? nullptr : &found->second;
}

WideString PublishedNames::Of(WideStringView path) const {
  const WideString* renamed = Renamed(path);
  return renamed ? *renamed : ExtractFileName(path);
}
