#pragma once

#include <string>

namespace tracks {

// How deep the boxes of an MP4 file may nest: real files stay below ten, and TagLib reads each
// level with one more call of itself, so a deep enough file would overflow the reader's stack.
inline constexpr int kDeepestMp4Nesting = 32;

// Whether the boxes of the MP4 file at path nest deeper than kDeepestMp4Nesting in the boxes that
// TagLib reads into. Reads only box headers, and at most a bounded number of them.
bool Mp4BoxesNestTooDeep(const std::string& path);

}  // namespace tracks
