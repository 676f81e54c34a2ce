/*
 * Turns the path of a playlist file into the address a page uses for it. The constructor parses
 * the publish list once into m_arrFolders, keeping each sub-folder both plain and encoded.
 * SubFolder and Write then look up the path's extension there through FolderFor. Write also asks
 * the optional PublishedNames, which the rule only points to, for a changed file name.
 */
#include "output/media_url.h"

#include <algorithm>  // std::find_if
#include <string>

#include "output/playlist_path.h"
#include "output/published_names.h"
#include "output/url_path.h"

namespace {

using platform::ToLower;

}  // namespace

// Builds a whole rule for a single lookup, so code with many paths should keep one MediaUrlRule
// instead.
WideString PublishSubFolder(const StringList& publishFolders, WideStringView path) {
  return MediaUrlRule(publishFolders, {}).SubFolder(path);
}

MediaUrlRule::MediaUrlRule(const StringList& publishFolders, WideStringView sharedFolder, const PublishedNames* names)
    : m_strShared(sharedFolder), m_pNames(names) {
  m_arrFolders.reserve(publishFolders.size());
  for (const WideString& entry : publishFolders) {
    WideStringView fields[2];
    // An entry "MP3|My Media" is stored as "mp3", "my media" and the address "my%20media/".
    platform::SplitFields(entry, u'|', fields, 2);
    WideString extension = ToLower(fields[0]);
    WideString subFolder = ToLower(fields[1]);
    WideString address;
    if (!subFolder.empty()) {
      AppendUrlPath(address, subFolder);
      address += u'/';
    }
    auto same = [&](const Folder& f) { return f.m_strExtension == extension; };
    auto found = std::find_if(m_arrFolders.begin(), m_arrFolders.end(), same);
    if (found != m_arrFolders.end()) {
      // The last entry for an extension wins.
      found->m_strSubFolder = std::move(subFolder);
      found->m_strAddress = std::move(address);
    } else {
      m_arrFolders.push_back({std::move(extension), std::move(subFolder), std::move(address)});
    }
  }
}

const MediaUrlRule::Folder* MediaUrlRule::FolderFor(WideStringView name) const {
  // The last dot counts, so "a.b.MP3" looks up "mp3"; a name without a dot has no folder.
  size_t dot = name.rfind(u'.');
  if (dot == WideStringView::npos) return nullptr;
  const WideString lower = ToLower(name.substr(dot + 1));
  for (const Folder& folder : m_arrFolders)
    if (folder.m_strExtension == lower) return &folder;
  return nullptr;
}

WideString MediaUrlRule::SubFolder(WideStringView path) const {
  const Folder* folder = FolderFor(FileNamePart(path));
  return folder ? folder->m_strSubFolder : WideString();
}

void MediaUrlRule::Write(WideStringView path, WideString& url) const {
  // Cleared before path is read, so path must not be a view into url.
  url.clear();
  if (IsWebAddress(path)) {
    url.append(path.data(), path.size());
    return;
  }
  url.append(m_strShared);
  WideStringView name = FileNamePart(path);
  if (const Folder* folder = FolderFor(name)) url.append(folder->m_strAddress);
  // Sub-folder and file name are encoded as path segments, so that "#", "?", "%", spaces and
  // non-ASCII names reach the file the copy put there; the shared prefix is the host's and stays.
  const WideString* renamed = m_pNames ? m_pNames->Renamed(path) : nullptr;
  AppendUrlPathSegment(url, renamed ? WideStringView(*renamed) : name);
}
