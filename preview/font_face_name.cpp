#include "preview/font_face_name.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

namespace preview {

namespace {

constexpr FT_UShort kFamilyNameId = 1;
constexpr FT_UShort kEnglishUs = 0x409;

// Decodes a name-table string of the Microsoft platform (UTF-16, big-endian).
WideString DecodeUtf16Be(const FT_SfntName& name) {
  WideString text;
  for (FT_UInt i = 0; i + 1 < name.string_len; i += 2)
    text.push_back(static_cast<char16_t>((name.string[i] << 8) | name.string[i + 1]));
  return text;
}

// The family name (name ID 1) of the Microsoft platform is what the system's font table lists; US
// English wins over other languages.
WideString MicrosoftFamilyName(FT_Face face) {
  WideString any;
  FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0) continue;
    if (name.platform_id != TT_PLATFORM_MICROSOFT || name.name_id != kFamilyNameId) continue;
    if (name.encoding_id != TT_MS_ID_UNICODE_CS && name.encoding_id != TT_MS_ID_SYMBOL_CS) continue;
    WideString text = DecodeUtf16Be(name);
    if (name.language_id == kEnglishUs && !text.empty()) return text;
    if (any.empty()) any = text;
  }
  return any;
}

}  // namespace

WideString ReadFontFaceName(const std::string& path) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return {};
  WideString result;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
    result = MicrosoftFamilyName(face);
    if (result.empty() && face->family_name != nullptr) result = platform::FromUtf8(face->family_name);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return result;
}

}  // namespace preview
