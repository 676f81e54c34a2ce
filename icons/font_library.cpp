#include "icons/font_library.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

std::string LowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return text;
}

}  // namespace

bool IsIconLibraryName(WideStringView library) {
  return library != u".." && library.find_first_of(u"/\\") == WideStringView::npos;
}

std::string FirstFileWithExtension(const std::string& folder, const std::string& extension) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<std::string> names;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    std::error_code typeError;
    if (name.size() >= extension.size() && LowerAscii(name.substr(name.size() - extension.size())) == extension &&
        it->is_regular_file(typeError))
      names.push_back(std::move(name));
  }
  if (names.empty()) return {};
  // The original platform lists a folder in name order without regard to case; the order on disk here
  // is arbitrary.
  auto first = std::min_element(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const WideString lowerA = platform::ToLower(platform::FromUtf8(a));
    const WideString lowerB = platform::ToLower(platform::FromUtf8(b));
    return lowerA != lowerB ? lowerA < lowerB : a < b;
  });
  return *first;
}

WideString IconFontFile(WideStringView fontLibraryFolder, WideStringView library) {
  if (!IsIconLibraryName(library)) return {};
  // An empty library folder leaves the search relative to the current directory, as the host's does.
  const WideString folder = WideString(fontLibraryFolder) + WideString(library) + u"/";
  const std::string name = FirstFileWithExtension(platform::ToUtf8(folder), ".ttf");
  return name.empty() ? WideString() : folder + platform::FromUtf8(name);
}
