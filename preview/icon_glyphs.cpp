/*
 * Resolves icon names to glyphs and library names to fonts for the preview. Glyphs come from a
 * linear table search; a family name comes from a table first, and only a miss there opens the
 * library's font file.
 */
#include "preview/icon_glyphs.h"

#include "preview/font_face_name.h"
#include "preview/icon_font_map.h"

namespace {

// Equal texts; stops at the first difference without measuring the row's name first.
bool SameName(const char16_t* row, WideStringView wanted) {
  std::size_t i = 0;
  // A shorter row differs at its terminating zero, so the loop never reads past its end.
  for (; i < wanted.size(); ++i)
    if (row[i] != wanted[i]) return false;
  // Rejects a longer row: "repeat" against "rep" still has "e" here.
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

bool IsIconLibraryName(WideStringView library) {
  return library != u".." && library.find_first_of(u"/\\") == WideStringView::npos;
}

// The folder must bring its own trailing separator: "fonts/" and "x" give "fonts/x/".
WideString IconFontFile(WideStringView fontLibraryFolder, WideStringView library) {
  if (!IsIconLibraryName(library)) return {};
  // An empty library folder leaves the search relative to the current directory, as the host's does.
  const WideString folder = WideString(fontLibraryFolder) + WideString(library) + u"/";
  const std::string name = FirstFileWithExtension(platform::ToUtf8(folder), ".ttf");
  return name.empty() ? WideString() : folder + platform::FromUtf8(name);
}

WideString IconFontFamilyName(WideStringView fontLibraryFolder, WideStringView library) {
  for (int i = 0; i < kIconFontFamilyCount; ++i)
    if (library == IconFontFamilyTable[i].library) return IconFontFamilyTable[i].family;
  const WideString path = IconFontFile(fontLibraryFolder, library);
  // Reached for a refused library name as well as for a folder without a .ttf file.
  if (path.empty()) return WideString(library);
  WideString face = preview::ReadFontFaceName(platform::ToUtf8(path));
  return face.empty() ? WideString(library) : face;
}
