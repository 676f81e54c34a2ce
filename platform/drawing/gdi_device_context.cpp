/*
 * Draws through the system's GDI on an HDC, turning the current pen, brush, font and colours into
 * system objects for each call. A memory context also keeps a DIB section that mirrors the
 * selected bitmap: SelectObject copies the pixels in, drawing changes the section, and
 * ReleaseSection copies them back when the bitmap is replaced or the context ends. Small scope
 * guards select objects and delete them in the order GDI needs. One counter, shared by all
 * contexts, follows the system objects created and deleted here.
 */
#include "platform/drawing/gdi_device_context.h"

#include <algorithm>  // std::min, std::swap
#include <cstring>    // std::memcpy
#include <vector>

namespace {

int g_liveSystemObjects = 0;

template <typename Handle>
Handle Counted(Handle handle) {
  // A failed creation gives null and is not counted, so callers can pass the result of a create
  // call straight in.
  if (handle != nullptr) ++g_liveSystemObjects;
  return handle;
}

void DeleteCounted(::HGDIOBJ object) {
  // The count falls only when the system confirms the deletion; an object that could not be
  // deleted stays visible in it.
  if (object != nullptr && ::DeleteObject(object)) --g_liveSystemObjects;
}

// Selects a system object for one drawing call and the previous one back after it.
class Selection {
 public:
  // With a null object nothing is selected and m_old stays null, so the destructor leaves the
  // context alone too.
  Selection(::HDC hdc, ::HGDIOBJ object)
      : m_hdc(hdc), m_old(object != nullptr ? ::SelectObject(hdc, object) : nullptr) {}
  ~Selection() {
    if (m_old != nullptr) ::SelectObject(m_hdc, m_old);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  ::HDC m_hdc;
  ::HGDIOBJ m_old;
};

// A system object made for one drawing call and deleted after it; stock objects are not deleted.
class Temporary {
 public:
  // The count rises here and falls in the destructor for owned objects only, so stock objects
  // never enter it.
  Temporary(::HGDIOBJ object, bool owned) : m_object(object), m_owned(owned) {
    if (m_owned) Counted(m_object);
  }
  ~Temporary() {
    if (m_owned) DeleteCounted(m_object);
  }
  // Factories can still return this type by value: they return it as a fresh temporary, which
  // C++17 builds directly in the caller's variable without a copy.
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ::HGDIOBJ Get() const { return m_object; }

 private:
  ::HGDIOBJ m_object;
  bool m_owned;
};

Temporary SystemPen(const Pen& pen) {
  // A null pen draws no outline, but one must still be selected, or the pen already in the context
  // would draw.
  if (pen.style == PS_NULL) return Temporary(::GetStockObject(NULL_PEN), false);
  return Temporary(::CreatePen(pen.style, pen.width, pen.color), true);
}

Temporary SystemBrush(const Brush& brush) {
  if (brush.null) return Temporary(::GetStockObject(NULL_BRUSH), false);
  return Temporary(::CreateSolidBrush(brush.color), true);
}

// A 32-bit top-down DIB section of width x height; bits receives its pixels.
::HBITMAP CreateSection(::HDC hdc, int width, int height, std::uint32_t** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first, matching the row order of the pixel arrays copied
  // in. At 32 bits a row needs no padding, so the pixels lie in one run of width * height values.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* memory = nullptr;
  ::HBITMAP section = ::CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
  *bits = static_cast<std::uint32_t*>(memory);
  return Counted(section);
}

}  // namespace

GdiDeviceContext::GdiDeviceContext(::HDC hdc) : m_hdc(hdc) {}

// Takes over hdc: it is counted here, and m_memory makes the destructor delete it.
GdiDeviceContext::GdiDeviceContext(::HDC hdc, MemoryTag) : m_hdc(Counted(hdc)), m_memory(true) {}

GdiDeviceContext::~GdiDeviceContext() {
  // Must come before DeleteDC, since it still needs the context to take the section out and write
  // its pixels back.
  ReleaseSection();
  for (auto& [key, font] : m_fonts) DeleteCounted(font);
  if (m_memory && m_hdc != nullptr && ::DeleteDC(m_hdc)) --g_liveSystemObjects;
}

int GdiDeviceContext::LiveSystemObjects() { return g_liveSystemObjects; }

void GdiDeviceContext::ReleaseSection() {
  if (m_section == nullptr) return;
  ::GdiFlush();
  // What was drawn goes back into the platform's bitmap, which stays the drawing's record.
  if (platform::HBITMAP bitmap = GetCurrentBitmap(); bitmap != nullptr && m_sectionBits != nullptr)
    std::memcpy(bitmap->pixels.data(), m_sectionBits, bitmap->pixels.size() * sizeof(std::uint32_t));
  ::SelectObject(m_hdc, m_sectionOld);
  // The section can be deleted only now that the earlier bitmap is selected again; GDI refuses to
  // delete a bitmap that a context holds.
  DeleteCounted(m_section);
  m_section = nullptr;
  m_sectionOld = nullptr;
  m_sectionBits = nullptr;
}

platform::HBITMAP GdiDeviceContext::SelectObject(platform::HBITMAP bitmap) {
  if (!m_memory) return nullptr;
  // Runs before the base class changes the current bitmap, because the old section's pixels are
  // written to whatever GetCurrentBitmap returns.
  ReleaseSection();
  platform::HBITMAP old = DeviceContext::SelectObject(bitmap);
  // The base class has already recorded the new selection; a null or empty bitmap, or one with
  // fewer pixels than its size claims, just gets no section to draw on.
  if (bitmap == nullptr || bitmap->width <= 0 || bitmap->height <= 0 ||
      bitmap->pixels.size() < static_cast<std::size_t>(bitmap->width) * bitmap->height)
    return old;
  m_section = CreateSection(m_hdc, bitmap->width, bitmap->height, &m_sectionBits);
  if (m_section == nullptr || m_sectionBits == nullptr) {
    DeleteCounted(m_section);
    m_section = nullptr;
    return old;
  }
  std::memcpy(m_sectionBits, bitmap->pixels.data(),
              static_cast<std::size_t>(bitmap->width) * bitmap->height * sizeof(std::uint32_t));
  // The bitmap that was in the context before is kept, so that ReleaseSection can put it back.
  m_sectionOld = ::SelectObject(m_hdc, m_section);
  return old;
}

int GdiDeviceContext::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hdc, index); }

void GdiDeviceContext::FillSolidRect(const RECT& rect, ColorRef color) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  // An opaque empty text fills with the background colour, without a brush.
  const COLORREF old = ::SetBkColor(m_hdc, color);
  ::ExtTextOutW(m_hdc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  ::SetBkColor(m_hdc, old);
}

void GdiDeviceContext::FrameRect(const RECT& rect, platform::HBRUSH brush) {
  if (brush == nullptr || brush->null || rect.right <= rect.left || rect.bottom <= rect.top) return;
  Temporary system = SystemBrush(*brush);
  ::FrameRect(m_hdc, &rect, static_cast<::HBRUSH>(system.Get()));
}

void GdiDeviceContext::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  // Corners may come in any order: (50,10)-(20,40) becomes (20,10)-(50,40). A box without width or
  // height draws nothing.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  Temporary pen = SystemPen(*GetCurrentPen());
  Temporary brush = SystemBrush(*GetCurrentBrush());
  // Declared after the pen and brush, so destroyed before them: the old objects are selected back
  // first, and then the temporary ones can be deleted.
  Selection penSelection(m_hdc, pen.Get());
  Selection brushSelection(m_hdc, brush.Get());
  ::RoundRect(m_hdc, left, top, right, bottom, cornerWidth, cornerHeight);
}

::HFONT GdiDeviceContext::SystemFont(const LogFont& logFont) {
  // The key holds each value that varies in the system font; character set and quality are fixed
  // below. A font is made once per key and kept until the context is destroyed.
  auto key = std::make_tuple(logFont.lfFaceName, logFont.lfHeight, logFont.lfWeight);
  if (auto found = m_fonts.find(key); found != m_fonts.end()) return found->second;
  LOGFONTW system{};
  system.lfHeight = logFont.lfHeight;
  system.lfWeight = logFont.lfWeight;
  system.lfCharSet = DEFAULT_CHARSET;
  system.lfQuality = ANTIALIASED_QUALITY;
  // A longer name is cut to leave room for the terminator, which the zeroed structure supplies: of
  // 40 characters, 31 are copied.
  const std::size_t length = std::min<std::size_t>(logFont.lfFaceName.size(), LF_FACESIZE - 1);
  std::copy_n(logFont.lfFaceName.data(), length, reinterpret_cast<char16_t*>(system.lfFaceName));
  ::HFONT font = Counted(::CreateFontIndirectW(&system));
  m_fonts.emplace(key, font);
  return font;
}

int GdiDeviceContext::DrawText(WideStringView text, const RECT& rect, unsigned format) {
  // The font belongs to the cache, so it is selected and deselected here but not deleted.
  Selection font(m_hdc, SystemFont(GetCurrentFont()->logFont));
  const COLORREF oldText = ::SetTextColor(m_hdc, GetTextColor());
  const COLORREF oldBk = ::SetBkColor(m_hdc, GetBkColor());
  const int oldMode = ::SetBkMode(m_hdc, GetBkMode());
  // DrawTextW may write to its rectangle, as it does with DT_CALCRECT, so it gets a copy.
  RECT box = rect;
  const int height =
      ::DrawTextW(m_hdc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &box, format);
  ::SetBkMode(m_hdc, oldMode);
  ::SetBkColor(m_hdc, oldBk);
  ::SetTextColor(m_hdc, oldText);
  return height;
}

bool GdiDeviceContext::BitBlt(int x, int y, int width, int height, DeviceContext* source, int sourceX, int sourceY,
                              std::uint32_t rop) {
  // The cast gives null for a null source as well as for another kind of context, neither of which
  // has an HDC to copy from.
  auto* gdi = dynamic_cast<GdiDeviceContext*>(source);
  if (gdi == nullptr || rop != SRCCOPY) return false;
  return ::BitBlt(m_hdc, x, y, width, height, gdi->m_hdc, sourceX, sourceY, rop) != FALSE;
}

bool GdiDeviceContext::StretchBlt(int x, int y, int width, int height, DeviceContext* source, int sourceX, int sourceY,
                                  int sourceWidth, int sourceHeight, std::uint32_t rop) {
  auto* gdi = dynamic_cast<GdiDeviceContext*>(source);
  if (gdi == nullptr || rop != SRCCOPY || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
    return false;
  // A plain copy without smoothing, as the raster context makes it.
  const int oldMode = ::SetStretchBltMode(m_hdc, COLORONCOLOR);
  const bool done =
      ::StretchBlt(m_hdc, x, y, width, height, gdi->m_hdc, sourceX, sourceY, sourceWidth, sourceHeight, rop) != FALSE;
  ::SetStretchBltMode(m_hdc, oldMode);
  return done;
}

void GdiDeviceContext::DrawPixels(int x, int y, int width, int height, std::span<const std::uint32_t> pixels) {
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height) return;
  ::HDC memory = Counted(::CreateCompatibleDC(m_hdc));
  if (memory == nullptr) return;
  std::uint32_t* bits = nullptr;
  ::HBITMAP section = CreateSection(m_hdc, width, height, &bits);
  // A section that could not be made skips the drawing, but the clean-up below still runs.
  if (section != nullptr && bits != nullptr) {
    // The blend takes premultiplied pixels.
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
      const std::uint32_t p = pixels[i];
      const std::uint32_t a = p >> 24;
      // Scales a channel by alpha, with 127 added for rounding: 200 at alpha 128 gives (25600 +
      // 127) / 255 = 100, so 0x80C80000 becomes 0x80640000.
      auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      bits[i] = (a << 24) | (scale((p >> 16) & 0xFF) << 16) | (scale((p >> 8) & 0xFF) << 8) | scale(p & 0xFF);
    }
    // Lives only to the end of this block, so the section is out of the memory context before it
    // is deleted.
    Selection selected(memory, section);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::GdiAlphaBlend(m_hdc, x, y, width, height, memory, 0, 0, width, height, blend);
  }
  DeleteCounted(section);
  if (::DeleteDC(memory)) --g_liveSystemObjects;
}

DeviceContext* GdiDeviceContext::CreateCompatible() {
  ::HDC memory = ::CreateCompatibleDC(m_hdc);
  if (memory == nullptr) return nullptr;
  // The caller owns the new context, whose destructor deletes the HDC.
  return new GdiDeviceContext(memory, MemoryTag{});
}
