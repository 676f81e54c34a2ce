#include "output/playlist_path.h"

namespace {

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Whether lower-cased text holds pattern at position at; only ASCII letters lower-case to the
// letters of the schemes, so ASCII folding is enough.
bool HasAt(WideStringView text, size_t at, std::u16string_view pattern) {
  if (text.size() - at < pattern.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i)
    if (AsciiLower(text[at + i]) != pattern[i]) return false;
  return true;
}

}  // namespace

WideStringView FileNamePart(WideStringView path) {
  size_t start = path.size();
  while (start > 0 && path[start - 1] != u'/' && path[start - 1] != u'\\') --start;
  return path.substr(start);
}

bool IsWebAddress(WideStringView text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (AsciiLower(text[i]) == u'h' && (HasAt(text, i, u"http:") || HasAt(text, i, u"https:"))) return true;
  return false;
}

WideString ExtractFileName(WideStringView path) { return WideString(FileNamePart(path)); }
