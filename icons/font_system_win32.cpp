#include "icons/font_system.h"

#include <windows.h>

// GDI+'s flat API, bound on first use: a host that never asks for an outline never loads gdiplus.dll.
// GDI+ normally runs in the host already; when it does not, the first call starts it for the process.

namespace {

using GpStatus = int;
constexpr GpStatus kOk = 0;
constexpr GpStatus kNotInitialized = 18;
constexpr int kFillModeWinding = 1;
constexpr int kStringAlignmentCenter = 1;
constexpr int kFontStyleRegular = 0;
constexpr float kEmSize = 1024.0F;
constexpr float kLayoutBox = 1000.0F;

struct GpRectF {
  float x, y, width, height;
};
struct GpPointF {
  float x, y;
};
struct GdiplusStartupInput {
  UINT32 version = 1;
  void* debugEventCallback = nullptr;
  BOOL suppressBackgroundThread = FALSE;
  BOOL suppressExternalCodecs = FALSE;
};
using Collection = void;
using Family = void;
using Format = void;
using Path = void;

struct Gdiplus {
  GpStatus(WINAPI* startup)(ULONG_PTR*, const GdiplusStartupInput*, void*) = nullptr;
  GpStatus(WINAPI* newPrivateFontCollection)(Collection**) = nullptr;
  GpStatus(WINAPI* deletePrivateFontCollection)(Collection**) = nullptr;
  GpStatus(WINAPI* privateAddFontFile)(Collection*, const WCHAR*) = nullptr;
  GpStatus(WINAPI* getFontCollectionFamilyCount)(Collection*, INT*) = nullptr;
  GpStatus(WINAPI* getFontCollectionFamilyList)(Collection*, INT, Family**, INT*) = nullptr;
  GpStatus(WINAPI* getFamilyName)(const Family*, WCHAR*, LANGID) = nullptr;
  GpStatus(WINAPI* createFontFamilyFromName)(const WCHAR*, Collection*, Family**) = nullptr;
  GpStatus(WINAPI* getGenericFontFamilySansSerif)(Family**) = nullptr;
  GpStatus(WINAPI* deleteFontFamily)(Family*) = nullptr;
  GpStatus(WINAPI* createStringFormat)(INT, LANGID, Format**) = nullptr;
  GpStatus(WINAPI* setStringFormatAlign)(Format*, int) = nullptr;
  GpStatus(WINAPI* setStringFormatLineAlign)(Format*, int) = nullptr;
  GpStatus(WINAPI* deleteStringFormat)(Format*) = nullptr;
  GpStatus(WINAPI* createPath)(int, Path**) = nullptr;
  GpStatus(WINAPI* addPathString)(Path*, const WCHAR*, INT, const Family*, INT, float, const GpRectF*,
                                  const Format*) = nullptr;
  GpStatus(WINAPI* getPointCount)(Path*, INT*) = nullptr;
  GpStatus(WINAPI* getPathPoints)(Path*, GpPointF*, INT) = nullptr;
  GpStatus(WINAPI* getPathTypes)(Path*, BYTE*, INT) = nullptr;
  GpStatus(WINAPI* deletePath)(Path*) = nullptr;
  bool bound = false;
};

template <typename Function>
bool Bind(HMODULE library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
  return function != nullptr;
}

const Gdiplus& Api() {
  static const Gdiplus api = [] {
    Gdiplus g;
    HMODULE library = ::LoadLibraryW(L"gdiplus.dll");
    if (library == nullptr) return g;
    g.bound = Bind(library, "GdiplusStartup", g.startup) &&
              Bind(library, "GdipNewPrivateFontCollection", g.newPrivateFontCollection) &&
              Bind(library, "GdipDeletePrivateFontCollection", g.deletePrivateFontCollection) &&
              Bind(library, "GdipPrivateAddFontFile", g.privateAddFontFile) &&
              Bind(library, "GdipGetFontCollectionFamilyCount", g.getFontCollectionFamilyCount) &&
              Bind(library, "GdipGetFontCollectionFamilyList", g.getFontCollectionFamilyList) &&
              Bind(library, "GdipGetFamilyName", g.getFamilyName) &&
              Bind(library, "GdipCreateFontFamilyFromName", g.createFontFamilyFromName) &&
              Bind(library, "GdipGetGenericFontFamilySansSerif", g.getGenericFontFamilySansSerif) &&
              Bind(library, "GdipDeleteFontFamily", g.deleteFontFamily) &&
              Bind(library, "GdipCreateStringFormat", g.createStringFormat) &&
              Bind(library, "GdipSetStringFormatAlign", g.setStringFormatAlign) &&
              Bind(library, "GdipSetStringFormatLineAlign", g.setStringFormatLineAlign) &&
              Bind(library, "GdipDeleteStringFormat", g.deleteStringFormat) &&
              Bind(library, "GdipCreatePath", g.createPath) && Bind(library, "GdipAddPathString", g.addPathString) &&
              Bind(library, "GdipGetPointCount", g.getPointCount) &&
              Bind(library, "GdipGetPathPoints", g.getPathPoints) &&
              Bind(library, "GdipGetPathTypes", g.getPathTypes) && Bind(library, "GdipDeletePath", g.deletePath);
    return g;
  }();
  return api;
}

// A private font collection of one file, released with the object; started GDI+ if the host had not.
class PrivateFonts {
 public:
  explicit PrivateFonts(const std::string& file) {
    const Gdiplus& g = Api();
    if (!g.bound) return;
    GpStatus status = g.newPrivateFontCollection(&m_collection);
    if (status == kNotInitialized) {
      static ULONG_PTR token = 0;
      const GdiplusStartupInput input;
      if (g.startup(&token, &input, nullptr) == kOk) status = g.newPrivateFontCollection(&m_collection);
    }
    if (status != kOk) {
      m_collection = nullptr;
      return;
    }
    const std::u16string path = platform::FromUtf8(file);
    if (!path.empty()) g.privateAddFontFile(m_collection, reinterpret_cast<const WCHAR*>(path.c_str()));
  }
  ~PrivateFonts() {
    if (m_collection != nullptr) Api().deletePrivateFontCollection(&m_collection);
  }
  PrivateFonts(const PrivateFonts&) = delete;
  PrivateFonts& operator=(const PrivateFonts&) = delete;

  bool Usable() const { return m_collection != nullptr; }
  Collection* Get() const { return m_collection; }

  // The family name of the collection's first family, or empty text.
  WideString FirstFamilyName() const {
    const Gdiplus& g = Api();
    INT count = 0;
    if (m_collection == nullptr || g.getFontCollectionFamilyCount(m_collection, &count) != kOk || count <= 0) return {};
    Family* family = nullptr;
    INT found = 0;
    if (g.getFontCollectionFamilyList(m_collection, 1, &family, &found) != kOk || found < 1) return {};
    WCHAR name[LF_FACESIZE] = {};
    if (g.getFamilyName(family, name, LANG_NEUTRAL) != kOk) return {};
    return WideString(reinterpret_cast<const char16_t*>(name));
  }

 private:
  Collection* m_collection = nullptr;
};

template <typename Object>
class Released {
 public:
  Released(Object* object, GpStatus(WINAPI* release)(Object*)) : m_object(object), m_release(release) {}
  ~Released() {
    if (m_object != nullptr) m_release(m_object);
  }
  Released(const Released&) = delete;
  Released& operator=(const Released&) = delete;

 private:
  Object* m_object;
  GpStatus(WINAPI* m_release)(Object*);
};

}  // namespace

WideString ReadFontFaceName(const std::string& path) {
  const PrivateFonts fonts(path);
  return fonts.FirstFamilyName();
}

OutlinePath BuildGlyphOutline(const std::string& fontFile, char32_t character) {
  const PrivateFonts fonts(fontFile);
  if (!fonts.Usable()) return {};
  const Gdiplus& g = Api();

  // The file's own family, else the system's sans-serif one.
  Family* family = nullptr;
  const WideString name = fonts.FirstFamilyName();
  if (name.empty() ||
      g.createFontFamilyFromName(reinterpret_cast<const WCHAR*>(name.c_str()), fonts.Get(), &family) != kOk)
    family = nullptr;
  if (family == nullptr && g.getGenericFontFamilySansSerif(&family) != kOk) return {};
  const Released<Family> familyRelease(family, g.deleteFontFamily);

  Format* format = nullptr;
  if (g.createStringFormat(0, LANG_NEUTRAL, &format) != kOk) return {};
  const Released<Format> formatRelease(format, g.deleteStringFormat);
  g.setStringFormatAlign(format, kStringAlignmentCenter);
  g.setStringFormatLineAlign(format, kStringAlignmentCenter);

  Path* path = nullptr;
  if (g.createPath(kFillModeWinding, &path) != kOk) return {};
  const Released<Path> pathRelease(path, g.deletePath);
  WideString text;
  if (character > 0xFFFF) {
    const char32_t c = character - 0x10000;
    text = {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
  } else {
    text = WideString(1, static_cast<char16_t>(character));
  }
  const GpRectF box{0.0F, 0.0F, kLayoutBox, kLayoutBox};
  if (g.addPathString(path, reinterpret_cast<const WCHAR*>(text.c_str()), static_cast<INT>(text.size()), family,
                      kFontStyleRegular, kEmSize, &box, format) != kOk)
    return {};

  INT count = 0;
  if (g.getPointCount(path, &count) != kOk || count <= 0) return {};
  std::vector<GpPointF> points(static_cast<std::size_t>(count));
  OutlinePath outline;
  outline.types.resize(static_cast<std::size_t>(count));
  if (g.getPathPoints(path, points.data(), count) != kOk || g.getPathTypes(path, outline.types.data(), count) != kOk)
    return {};
  outline.points.reserve(points.size());
  for (const GpPointF& p : points) outline.points.push_back({p.x, p.y});
  return outline;
}
