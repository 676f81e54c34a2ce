/*
 * Turns a library and an icon name into a glyph, a font file, a family name or an SVG outline.
 * GetIconFontGlyph searches the library's map and keeps what it finds, while GetIconSVG asks
 * built-in tables for two known libraries and a map for the others. Both rest on the folders given
 * to SetFontLibraryFolder.
 */
#include "core/quorvex_extension.h"
#include "icons/font_library.h"
#include "icons/glyph_outline.h"
#include "icons/icon_font_map.h"
#include "icons/icon_glyphs.h"
#include "icons/icon_library.h"
#include "icons/material_icons_table.h"

namespace {

// A string view must not be built from a null pointer.
WideStringView TextOrEmpty(const char16_t* text) { return text != nullptr ? text : u""; }

}  // namespace

void CQuorvexExtension::GetIconFontMap(const char16_t* library, StringList& list) {
  AppendIconFontMap(TextOrEmpty(library), m_strFontLibraryFolder, list);
}

WideString CQuorvexExtension::GetIconFontGlyph(const char16_t* library, const char16_t* icon) {
  // The separator keeps "ab" with "c" apart from "a" with "bc".
  const WideString key = WideString(TextOrEmpty(library)) + u"|" + WideString(TextOrEmpty(icon));
  if (auto cached = m_mapGlyphCache.find(key); cached != m_mapGlyphCache.end()) return cached->second;
  StringList map;
  GetIconFontMap(library, map);
  const std::optional<WideString> glyph = FindIconGlyph(map, TextOrEmpty(icon), /*ignoreCase=*/true);
  // A miss is not cached, so the next call searches the map again.
  if (!glyph) return {};
  m_mapGlyphCache[key] = *glyph;
  return *glyph;
}

WideString CQuorvexExtension::GetIconSVG(const char16_t* icon) {
  const WideString library = m_strIconFontName;
  const IconLibrary kind = WhichIconLibrary(library, IconUse::kOutline);
  // Survives only when the map search below finds nothing; the other two branches overwrite it.
  WideString glyph(1, u'\uF100');
  if (kind == IconLibrary::kFontAwesome) {
    glyph = LookupFontAwesomeGlyph(icon != nullptr ? icon : u"");
  } else if (kind == IconLibrary::kMaterialIcons) {
    glyph = LookupMaterialIconsGlyph(icon);
  } else {
    StringList map;
    GetIconFontMap(library.c_str(), map);
    if (std::optional<WideString> found = FindIconGlyph(map, TextOrEmpty(icon), /*ignoreCase=*/false)) glyph = *found;
  }
  if (glyph.empty()) return {};
  const WideString file =
      kind == IconLibrary::kFontAwesome ? GetFontAwesomeFileName() : GetIconFontFileName(library.c_str());
  return GlyphSvgPath(platform::ToUtf8(file), FirstCodePoint(glyph));
}

// The folder is joined as it stands, so it has to end with a separator.
WideString CQuorvexExtension::GetFontAwesomeFileName() { return m_strFontAwesomeFolder + u"fontawesome-webfont.ttf"; }

WideString CQuorvexExtension::GetIconFontFileName(const char16_t* library) {
  return IconFontFile(m_strFontLibraryFolder, TextOrEmpty(library));
}

WideString CQuorvexExtension::GetFamilyName(const char16_t* library) {
  return IconFontFamilyName(m_strFontLibraryFolder, TextOrEmpty(library));
}
