#include "preview/icon_glyphs.h"

#include <algorithm>   // std::sort
#include <filesystem>  // std::filesystem::directory_iterator
#include <system_error>

#include "core/quorvex_extension.h"
#include "preview/font_face_name.h"

namespace {

// Equal texts; stops at the first difference without measuring the row's name first.
bool SameName(const char16_t* row, WideStringView wanted) {
  std::size_t i = 0;
  for (; i < wanted.size(); ++i)
    if (row[i] != wanted[i]) return false;
  return row[i] == u'\0';
}

}  // namespace

WideString LookupFontAwesomeGlyph(const char16_t* name) {
  if (name == nullptr) return {};
  const WideStringView wanted(name);
  for (int i = 0; i < kFontAwesomeIconCount; ++i)
    if (SameName(FontAwesomeIconTable[i].name, wanted))
      return WideString(1, static_cast<char16_t>(FontAwesomeIconTable[i].codePoint));
  return {};
}

namespace {

// The original platform's "*.ttf" search ignores case.
bool HasTtfExtension(const std::string& fileName) {
  if (fileName.size() < 4) return false;
  return platform::EqualsNoCase(platform::FromUtf8(fileName.substr(fileName.size() - 4)), u".ttf");
}

}  // namespace

WideString CQuorvexExtension::GetIconFontFileName(const char16_t* library) {
  const WideString folder = m_strFontLibraryFolder + (library ? library : u"") + u"/";
  const std::string folderUtf8 = platform::ToUtf8(folder);
  // An empty library folder leaves the search relative to the current directory, as the host's does.
  std::error_code error;
  std::filesystem::directory_iterator it(std::filesystem::path(folderUtf8), error);
  if (error) return {};
  // The original platform lists a folder in name order without regard to case; the order of entries on
  // disk here is arbitrary, so the first file is the first by that order.
  std::vector<std::string> names;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) break;
    std::string name = it->path().filename().string();
    if (!HasTtfExtension(name)) continue;
    std::error_code typeError;
    if (it->is_directory(typeError) || !it->is_regular_file(typeError)) continue;
    names.push_back(std::move(name));
  }
  if (names.empty()) return {};
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const WideString lowerA = platform::ToLower(platform::FromUtf8(a));
    const WideString lowerB = platform::ToLower(platform::FromUtf8(b));
    return lowerA != lowerB ? lowerA < lowerB : a < b;
  });
  return folder + platform::FromUtf8(names.front());
}

WideString CQuorvexExtension::GetFamilyName(const char16_t* library) {
  const WideString name = library ? library : u"";
  for (int i = 0; i < kIconFontFamilyCount; ++i)
    if (name == IconFontFamilyTable[i].library) return IconFontFamilyTable[i].family;
  const WideString path = GetIconFontFileName(name.c_str());
  if (path.empty()) return name;
  WideString face = preview::ReadFontFaceName(platform::ToUtf8(path));
  return face.empty() ? name : face;
}
