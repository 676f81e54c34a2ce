#pragma once

#include <vector>

#include "platform/wide_string.h"

class PublishedNames;

// Returns the lower-case sub-folder that the publish-folder list assigns to the path's extension; the
// last matching entry wins; no match gives empty text.
WideString PublishSubFolder(const StringList& publishFolders, WideStringView path);

// The address rule for one state of the folders, prepared once for the many addresses of a page.
class MediaUrlRule {
 public:
  // names, when given, must outlive the rule.
  MediaUrlRule(const StringList& publishFolders, WideStringView sharedFolder, const PublishedNames* names = nullptr);
  // Replaces url by the address of a playlist file: a web address as it is, otherwise the shared
  // prefix, the encoded sub-folder and "/", and the encoded file name (the published one, with names).
  void Write(WideStringView path, WideString& url) const;
  // Returns the lower-case sub-folder for the path's extension, or empty text.
  WideString SubFolder(WideStringView path) const;

 private:
  struct Folder {
    WideString m_strExtension;  // field 0 in lower case
    WideString m_strSubFolder;  // field 1 in lower case
    WideString m_strAddress;    // the encoded sub-folder and "/", or empty for an empty sub-folder
  };
  // The folder for a file name's extension, or null.
  const Folder* FolderFor(WideStringView name) const;
  // One entry per extension, holding the last entry of the list for it.
  std::vector<Folder> m_arrFolders;
  WideString m_strShared;
  const PublishedNames* m_pNames;
};
