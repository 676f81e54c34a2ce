#include "icons/icon_font_map.h"

#include "icons/font_library.h"
#include "icons/glyphicons_code_table.h"
#include "icons/icon_glyphs.h"
#include "icons/icon_library.h"
#include "icons/icon_map_reader.h"
#include "icons/material_icons_table.h"

const WideStringView kFallbackCharacters =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890`-=[]\\;',./~!@#$%^&*()_+{}|:\"<>?";

namespace {

// "%04x": at least four lower-case hexadecimal digits.
WideString Hex4(unsigned value) {
  WideString digits;
  do {
    digits.insert(digits.begin(), u"0123456789abcdef"[value % 16]);
    value /= 16;
  } while (value != 0);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), u'0');
  return digits;
}

// Reads the leading hexadecimal digits as the C library does (white space and a 0x may precede
// them), saturating beyond Unicode.
char32_t ReadHex(WideStringView text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) i += 2;
  char32_t value = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    int digit = -1;
    if (c >= u'0' && c <= u'9')
      digit = c - u'0';
    else if (c >= u'a' && c <= u'f')
      digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
      digit = c - u'A' + 10;
    if (digit < 0) break;
    if (value <= 0x10FFFF) value = value * 16 + static_cast<char32_t>(digit);
  }
  return value;
}

void AppendMapFileLines(const std::string& file, StringList& list) {
  IconMapDocument document;
  if (ReadIconMapFile(document, file) != kIconMapOk) return;
  for (std::size_t group : document.Root().children) {
    if (!platform::EqualsNoCase(document.Node(group).name, u"icons")) continue;
    for (std::size_t icon : document.Node(group).children)
      for (std::size_t member : document.Node(icon).children)
        list.push_back(DecodeIconMapEntities(document.Node(member).value) + u"|" + document.Node(icon).name);
  }
}

}  // namespace

WideString LookupMaterialIconsGlyph(const char16_t* name) {
  const WideStringView wanted = name != nullptr ? name : u"";
  for (int i = 0; i < kMaterialIconCount; ++i)
    if (wanted == MaterialIconsTable[i].name)
      return WideString(1, static_cast<char16_t>(MaterialIconsTable[i].codePoint));
  return WideString(1, u'\uE88A');
}

void AppendIconFontMap(WideStringView library, WideStringView libraryFolder, StringList& list) {
  switch (WhichIconLibrary(library, IconUse::kMap)) {
    case IconLibrary::kFontAwesome:
      for (int i = 0; i < kFontAwesomeIconCount; ++i)
        list.push_back(FontAwesomeIconTable[i].name + (u"|" + Hex4(FontAwesomeIconTable[i].codePoint)));
      break;
    case IconLibrary::kMaterialIcons:
      for (int i = 0; i < kMaterialIconCount; ++i)
        list.push_back(MaterialIconsTable[i].name + (u"|" + Hex4(MaterialIconsTable[i].codePoint)));
      break;
    case IconLibrary::kGlyphiconsHalflings:
      for (int i = 0; i < kGlyphiconsCodeCount; ++i)
        list.push_back(Hex4(GlyphiconsCodeTable[i]) + u"|" + Hex4(GlyphiconsCodeTable[i]));
      break;
    case IconLibrary::kFolder:
      if (IsIconLibraryName(library)) {
        // Folder texts from the host end with a separator; the library's own folder is joined here.
        const std::string folder = platform::ToUtf8(WideString(libraryFolder) + WideString(library));
        std::string file = FirstFileWithExtension(folder, ".json");
        if (file.empty()) file = FirstFileWithExtension(folder, ".ijmap");
        if (!file.empty())
          AppendMapFileLines(folder.empty() || folder.back() == '/' ? folder + file : folder + "/" + file, list);
      }
      break;
  }
  if (list.empty())
    for (char16_t c : kFallbackCharacters) list.push_back(WideString{c, u'|', c});
}

WideString CharacterOf(char32_t code) {
  WideString character;
  if (code != 0 && code <= 0x10FFFF) platform::AppendCodePoint(character, code);
  return character;
}

char32_t FirstCodePoint(WideStringView glyph) {
  size_t i = 0;
  return glyph.empty() ? 0 : platform::NextCodePoint(glyph, i);
}

std::optional<WideString> FindIconGlyph(const StringList& map, WideStringView icon, bool ignoreCase) {
  for (const WideString& line : map) {
    const WideString name = platform::SplitField(line, u'|', 0);
    if (ignoreCase ? !platform::EqualsNoCase(name, icon) : name != icon) continue;
    WideString character = platform::SplitField(line, u'|', 1);
    if (character.size() != 1) character = CharacterOf(ReadHex(character));
    return character;
  }
  return std::nullopt;
}
