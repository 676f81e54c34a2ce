/*
 * Answers two questions about fonts with FreeType: which family name a font file declares, and
 * what the outline of one character looks like when centred in a fixed box. For the outline,
 * BuildGlyphOutline opens the given font, or the sans-serif file that fontconfig matches, loads
 * the glyph in font units and works out a scale and origin. FreeType then walks the glyph through
 * the static callbacks of OutlineBuilder, which map each point and append it to an OutlinePath.
 * Failures come back as empty results, not as exceptions.
 */
#include "icons/font_system.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

namespace {

constexpr FT_UShort kFamilyNameId = 1;
constexpr FT_UShort kEnglishUs = 0x409;

// Decodes a name-table string of the Microsoft platform (UTF-16, big-endian).
WideString DecodeUtf16Be(const FT_SfntName& name) {
  WideString text;
  // Bytes 0x00 0x41 give U+0041. The bound i + 1 keeps the low byte in range, so an odd trailing
  // byte is dropped and an empty name gives empty text.
  for (FT_UInt i = 0; i + 1 < name.string_len; i += 2)
    text.push_back(static_cast<char16_t>((name.string[i] << 8) | name.string[i + 1]));
  return text;
}

// The family name (name ID 1) of the Microsoft platform is what the system's font table lists; US
// English wins over other languages.
WideString MicrosoftFamilyName(FT_Face face) {
  // Holds the first non-empty name in another language, returned when the loop ends without a US
  // English one.
  WideString any;
  FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0) continue;
    if (name.platform_id != TT_PLATFORM_MICROSOFT || name.name_id != kFamilyNameId) continue;
    // Names in other encodings are passed over, since the decoding below reads UTF-16 only.
    if (name.encoding_id != TT_MS_ID_UNICODE_CS && name.encoding_id != TT_MS_ID_SYMBOL_CS) continue;
    WideString text = DecodeUtf16Be(name);
    if (name.language_id == kEnglishUs && !text.empty()) return text;
    if (any.empty()) any = text;
  }
  return any;
}

constexpr double kEmSize = 1024.0;
constexpr double kLayoutBox = 1000.0;

// Owns the FreeType instance. It must outlive the faces opened from it, because FT_Done_FreeType
// frees those too; BuildGlyphOutline therefore declares it before its FontFace.
class FreeTypeLibrary {
 public:
  FreeTypeLibrary() {
    if (FT_Init_FreeType(&m_library) != 0) m_library = nullptr;
  }
  ~FreeTypeLibrary() {
    if (m_library != nullptr) FT_Done_FreeType(m_library);
  }
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
  FT_Library Get() const { return m_library; }

 private:
  FT_Library m_library = nullptr;
};

class FontFace {
 public:
  FontFace() = default;
  ~FontFace() { Reset(); }
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Opens a scalable face that names its family; false otherwise.
  bool Open(FT_Library library, const std::string& file, int index) {
    // Lets one object be opened again, as the sans-serif fallback does after a failed first try.
    Reset();
    if (library == nullptr || file.empty() || FT_New_Face(library, file.c_str(), index, &m_face) != 0) {
      m_face = nullptr;
      return false;
    }
    if (!FT_IS_SCALABLE(m_face) || m_face->family_name == nullptr || *m_face->family_name == '\0') {
      Reset();
      return false;
    }
    return true;
  }
  void Reset() {
    if (m_face != nullptr) FT_Done_Face(m_face);
    m_face = nullptr;
  }
  FT_Face Get() const { return m_face; }

 private:
  FT_Face m_face = nullptr;
};

// Collects FreeType's outline walk as figures of start, line and Bezier points.
struct OutlineBuilder {
  OutlinePath path;
  // Layout units per font unit; set together with originX and baseline before the walk starts.
  double scale = 1.0;
  double originX = 0.0;
  double baseline = 0.0;
  std::size_t figureStart = 0;
  bool inFigure = false;
  // The last point added, from which the next quadratic segment starts.
  OutlinePoint current{0.0, 0.0};

  OutlinePoint Map(const FT_Vector* v) const {
    // Font units have y pointing up, so y is subtracted from the baseline: with scale 0.5 and
    // baseline 756, a point at y = 200 lands at 656.
    return {originX + static_cast<double>(v->x) * scale, baseline - static_cast<double>(v->y) * scale};
  }
  void Add(OutlinePoint p, std::uint8_t type) {
    path.points.push_back(p);
    path.types.push_back(type);
    current = p;
  }
  // The walk closes every figure with an explicit edge back to its start; a straight one is
  // dropped and left to the closing mark, as the platform's glyph paths do.
  void EndFigure() {
    if (!inFigure) return;
    inFigure = false;
    const OutlinePoint start = path.points[figureStart];
    const std::size_t last = path.points.size() - 1;
    // Exact comparison of doubles works here, because equal font coordinates go through the same
    // arithmetic in Map.
    if (last > figureStart && path.types[last] == kPathPointLine && path.points[last].x == start.x &&
        path.points[last].y == start.y) {
      path.points.pop_back();
      path.types.pop_back();
    }
    if (path.points.size() - figureStart < 2) {  // a lone point draws nothing
      path.points.resize(figureStart);
      path.types.resize(figureStart);
      return;
    }
    // The mark is added to the point type, not put in its place: a line becomes 0x81, a Bezier end
    // 0x83.
    path.types.back() |= kPathPointClose;
  }

  static OutlineBuilder* Of(void* user) { return static_cast<OutlineBuilder*>(user); }
  static int MoveTo(const FT_Vector* to, void* user) {
    OutlineBuilder* b = Of(user);
    // Must run before figureStart moves on, since it reads the start of the figure being finished.
    // On the first call no figure is open and it does nothing.
    b->EndFigure();
    b->figureStart = b->path.points.size();
    b->inFigure = true;
    b->Add(b->Map(to), kPathPointStart);
    // Zero tells FreeType to go on; any other value would end the walk with an error.
    return 0;
  }
  static int LineTo(const FT_Vector* to, void* user) {
    Of(user)->Add(Of(user)->Map(to), kPathPointLine);
    return 0;
  }
  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    OutlineBuilder* b = Of(user);
    // Copied before the first Add, which overwrites current. From (0,0) with control (3,3) to
    // (6,0), the cubic gets controls (2,2) and (4,2), the same curve.
    const OutlinePoint p0 = b->current;
    const OutlinePoint c = b->Map(control);
    const OutlinePoint p3 = b->Map(to);
    b->Add({p0.x + 2.0 / 3.0 * (c.x - p0.x), p0.y + 2.0 / 3.0 * (c.y - p0.y)}, kPathPointBezier);
    b->Add({p3.x + 2.0 / 3.0 * (c.x - p3.x), p3.y + 2.0 / 3.0 * (c.y - p3.y)}, kPathPointBezier);
    b->Add(p3, kPathPointBezier);
    return 0;
  }
  static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    OutlineBuilder* b = Of(user);
    b->Add(b->Map(c1), kPathPointBezier);
    b->Add(b->Map(c2), kPathPointBezier);
    b->Add(b->Map(to), kPathPointBezier);
    return 0;
  }
};

}  // namespace

WideString ReadFontFaceName(const std::string& path) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return {};
  WideString result;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
    result = MicrosoftFamilyName(face);
    // Fonts without a usable Microsoft name fall back to FreeType's own. The text is converted
    // before FT_Done_Face frees it.
    if (result.empty() && face->family_name != nullptr) result = platform::FromUtf8(face->family_name);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return result;
}

const std::pair<std::string, int>& SansSerifFontFile() {
  // Initialised on the first call and kept, so fonts installed later go unseen. Without a match
  // the path stays empty, which FontFace::Open refuses.
  static const std::pair<std::string, int> file = [] {
    std::pair<std::string, int> found{std::string(), 0};
    // A configuration of our own, released at once: the process-wide one belongs to the platform.
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (config != nullptr && pattern != nullptr) {
      // Fontconfig needs both substitutions done before FcFontMatch.
      FcConfigSubstitute(config, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result = FcResultNoMatch;
      if (FcPattern* match = FcFontMatch(config, pattern, &result); match != nullptr) {
        FcChar8* path = nullptr;
        // The string belongs to the match, so it is copied before FcPatternDestroy.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr)
          found.first = reinterpret_cast<const char*>(path);
        int index = 0;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) found.second = index;
        FcPatternDestroy(match);
      }
    }
    if (pattern != nullptr) FcPatternDestroy(pattern);
    if (config != nullptr) FcConfigDestroy(config);
    return found;
  }();
  return file;
}

OutlinePath BuildGlyphOutline(const std::string& fontFile, char32_t character) {
  FreeTypeLibrary library;
  FontFace face;
  // The fallback covers only a file that won't open; a character absent from an opened font gives
  // an empty path.
  if (!face.Open(library.Get(), fontFile, 0)) {
    const auto& [sansFile, sansIndex] = SansSerifFontFile();
    if (!face.Open(library.Get(), sansFile, sansIndex)) return {};
  }
  FT_Face f = face.Get();
  const FT_UInt glyph = FT_Get_Char_Index(f, character);
  if (glyph == 0) return {};  // the font has no such character; its blank-box glyph is no icon
  // Unscaled loading keeps points and advance in font units, so no size need be set on the face.
  // units_per_EM is a divisor below.
  if (FT_Load_Glyph(f, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      f->glyph->format != FT_GLYPH_FORMAT_OUTLINE || f->units_per_EM == 0)
    return {};

  // The line box is the font's cell (the Windows ascent and descent when the font carries them),
  // centred in the layout box like the glyph's advance.
  double ascent = f->ascender;
  // The descender is normally negative, below the baseline; negated, it is a distance like
  // usWinDescent.
  double descent = -static_cast<double>(f->descender);
  // FreeType marks a missing OS/2 table with version 0xFFFF. Windows metrics that are both zero
  // leave the values above in place.
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
      os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    ascent = os2->usWinAscent;
    descent = os2->usWinDescent;
  }
  OutlineBuilder builder;
  // With 2048 units per em, the scale is 0.5. An advance of 2048 gives originX (1000 - 1024) / 2 =
  // -12; ascent 1536 and descent 512 give baseline -12 + 768 = 756. Coordinates may thus fall
  // outside the box.
  builder.scale = kEmSize / f->units_per_EM;
  builder.originX = (kLayoutBox - static_cast<double>(f->glyph->metrics.horiAdvance) * builder.scale) / 2.0;
  builder.baseline = (kLayoutBox - (ascent + descent) * builder.scale) / 2.0 + ascent * builder.scale;

  // Zeroed shift and delta make FreeType pass coordinates unchanged.
  FT_Outline_Funcs funcs{};
  funcs.move_to = &OutlineBuilder::MoveTo;
  funcs.line_to = &OutlineBuilder::LineTo;
  funcs.conic_to = &OutlineBuilder::ConicTo;
  funcs.cubic_to = &OutlineBuilder::CubicTo;
  if (FT_Outline_Decompose(&f->glyph->outline, &funcs, &builder) != 0) return {};
  // MoveTo closes only the figure before it, so the last one is closed here.
  builder.EndFigure();
  return std::move(builder.path);
}
