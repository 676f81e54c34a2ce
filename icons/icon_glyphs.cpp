#include "icons/icon_glyphs.h"

#include "icons/font_library.h"
#include "icons/font_system.h"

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

WideString IconFontFamilyName(WideStringView fontLibraryFolder, WideStringView library) {
  for (int i = 0; i < kIconFontFamilyCount; ++i)
    if (library == IconFontFamilyTable[i].library) return IconFontFamilyTable[i].family;
  const WideString path = IconFontFile(fontLibraryFolder, library);
  if (path.empty()) return WideString(library);
  WideString face = ReadFontFaceName(platform::ToUtf8(path));
  return face.empty() ? WideString(library) : face;
}
