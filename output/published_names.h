#pragma once

#include <unordered_map>

#include "platform/wide_string.h"

// Whether a local file is one that publishing copies into the site: its extension names an audio or
// image type, in any case. A foreign widget file may name any file of the user's disk.
bool IsPublishedMediaType(WideStringView path);

// The file names under which one playlist's local media files are published. Files of one name from
// different folders would land on one target: each later one, in asset order (every audio file, then
// every cover), is published as "name-2.ext", "name-3.ext", ..., a name that no other file of the
// playlist has. A playlist without such a clash keeps every name.
class PublishedNames {
 public:
  explicit PublishedNames(const StringList& playlist);
  // Returns the name that path is published under when it is not its own file name, else null.
  const WideString* Renamed(WideStringView path) const;
  // Returns the name that path is published under.
  WideString Of(WideStringView path) const;

 private:
  std::unordered_map<WideString, WideString> m_mapRenamed;  // path to name, for the renamed paths only
};
