/*
 * Turns one path into the audio files it stands for. ExpandAudioPaths returns a path that is no
 * directory unchanged and hands a directory to the recursive Expand, which lists a folder, sorts
 * it with NaturalCompare and keeps the regular files that IsAudioFileName accepts. The audio test
 * goes by the name alone, so it needs no disk access and says nothing about the content.
 */
#include "tracks/audio_paths.h"

#include <algorithm>  // std::sort, std::find
#include <cctype>     // std::isdigit, std::tolower
#include <filesystem>
#include <system_error>

namespace tracks {

namespace {

constexpr std::string_view kAudioExtensions[] = {"mp3",  "m4a", "m4b",  "aac",  "ogg", "oga",
                                                 "opus", "wav", "flac", "webm", "weba"};

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Files and subfolders are sorted together, so the files of a subfolder land in out at the place
// its name takes among its neighbours.
void Expand(const std::filesystem::path& folder, std::vector<std::string>& out) {
  std::error_code error;
  std::vector<std::filesystem::directory_entry> entries;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    entries.push_back(*it);
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return NaturalCompare(a.path().filename().string(), b.path().filename().string()) < 0;
  });
  for (const auto& entry : entries) {
    std::error_code ignored;
    // A link to a folder is not followed: a loop of links would never end.
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
      Expand(entry.path(), out);
    else if (entry.is_regular_file(ignored) && IsAudioFileName(entry.path().filename().string()))
      out.push_back(entry.path().string());
  }
}

}  // namespace

bool IsAudioFileName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  // A name that merely starts with a dot, such as ".mp3", has no extension here. "song." passes
  // this line with an empty extension, which the list does not hold.
  if (dot == std::string_view::npos || dot == 0) return false;
  std::string extension(name.substr(dot + 1));
  for (char& c : extension) c = Lower(c);
  return std::find(std::begin(kAudioExtensions), std::end(kAudioExtensions), extension) != std::end(kAudioExtensions);
}

int NaturalCompare(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      // Compare the runs by value: without leading zeros, the longer run is the larger number.
      std::size_t ei = i;
      std::size_t ej = j;
      while (ei < a.size() && IsDigit(a[ei])) ++ei;
      while (ej < b.size() && IsDigit(b[ej])) ++ej;
      // The skipping of zeros below stops at the last digit, so "000" keeps one "0" and stays a
      // number.
      std::size_t si = i;
      std::size_t sj = j;
      while (si + 1 < ei && a[si] == '0') ++si;
      while (sj + 1 < ej && b[sj] == '0') ++sj;
      // "007" against "12" leaves lengths 1 and 2, so 7 comes first. No run is converted to an
      // integer, so long ones cannot overflow.
      if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
      if (const int c = a.substr(si, ei - si).compare(b.substr(sj, ej - sj)); c != 0) return c;
      i = ei;
      j = ej;
      continue;
    }
    const char ca = Lower(a[i]);
    const char cb = Lower(b[j]);
    if (ca != cb) return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb) ? -1 : 1;
    ++i;
    ++j;
  }
  // One name is used up: the one with something left sorts later.
  if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
  // Reached by pairs such as "Track 01" and "Track 1", or "A" and "a". The bytes give them a fixed
  // order, and zero is left for identical names.
  return a.compare(b);
}

std::vector<std::string> ExpandAudioPaths(const std::string& path) {
  std::error_code error;
  // A path that does not exist also ends here, since is_directory is false for it.
  if (!std::filesystem::is_directory(path, error)) return {path};
  std::vector<std::string> out;
  Expand(path, out);
  return out;
}

}  // namespace tracks
