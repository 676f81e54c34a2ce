#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tracks {

// Whether the file name ends in the extension of an audio type the player can play (any case).
bool IsAudioFileName(std::string_view path);

// Compares two names as a person sorts them: runs of digits by their value ("2" before "10"), the rest
// ignoring ASCII case, ties broken by the plain bytes. Negative, zero or positive.
int NaturalCompare(std::string_view a, std::string_view b);

// One path given by the user, expanded: a file stays as it is, a folder gives its audio files, below
// it at any depth, each folder's entries in natural order. A path that cannot be read comes back as
// it is, for the importer to refuse with its reason.
std::vector<std::string> ExpandAudioPaths(const std::string& path);

}  // namespace tracks
