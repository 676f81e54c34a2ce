#include "preview/preview_renderer.h"

#include <algorithm>  // std::clamp, std::max, std::min
#include <cstdint>
#include <utility>  // std::swap
#include <vector>

#include "icons/icon_glyphs.h"
#include "platform/drawing/image_list_drawing.h"
#include "settings/limits.h"
#include "settings/track_analysis.h"
#include "settings/value_format.h"

namespace preview {

// The platform's drawing objects, which on Windows the system's handle names outside its namespace
// are not.
using platform::HBITMAP;
using platform::HBRUSH;
using platform::HDC;
using platform::HFONT;
using platform::HPEN;

namespace {

constexpr unsigned kTextLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// Sizes reach the preview unchecked from the settings page and from project files. Beyond this bound
// nothing drawn would be visible, and within it none of the sums below can overflow.
constexpr int kSizeLimit = 1 << 24;

int Bound(int value) { return std::clamp(value, -kSizeLimit, kSizeLimit); }

RECT Shrink(const RECT& r, int by) { return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

RECT Offset(const RECT& r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

void DrawRoundRect(DeviceContext& dc, const RECT& r, int corner) {
  dc.RoundRect(r.left, r.top, r.right, r.bottom, corner, corner);
}

// A text font of the preview: a point size at the context's resolution, brought back to 96 dpi so
// that the text keeps its pixel size at every resolution (give or take the two roundings).
HFONT CreateTextFont(DeviceContext& dc, const WideString& face, int weight, int points) {
  const int dpi = dc.GetDeviceCaps(LOGPIXELSY);
  const int height = ScaleTo96Dpi(platform::MulDiv(points, dpi, 72), dpi);
  return platform::CreateFontIndirect(LogFont{-height, weight, face.substr(0, LF_FACESIZE - 1)});
}

// A glyph font: its height is a pixel value already.
HFONT CreateGlyphFont(const WideString& family, int pixels) {
  return platform::CreateFontIndirect(LogFont{-pixels, FW_NORMAL, family.substr(0, LF_FACESIZE - 1)});
}

// Selects a pen, brush, font or bitmap into a context for the guard's life, then puts back the one it
// replaced.
template <typename Handle>
class Selected {
 public:
  Selected(DeviceContext& dc, Handle handle) : m_dc(dc), m_old(dc.SelectObject(handle)) {}
  ~Selected() { m_dc.SelectObject(m_old); }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  DeviceContext& m_dc;
  Handle m_old;
};

// Deletes a drawing object the preview created; declared before the guard that selects it, so that it
// goes only once nothing has it selected.
template <typename Handle>
class Owned {
 public:
  explicit Owned(Handle handle) : m_handle(handle) {}
  ~Owned() { platform::DeleteObject(m_handle); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  operator Handle() const { return m_handle; }

 private:
  Handle m_handle;
};

// Where the steps draw: the host's rectangle (normalised), the card inside it and the content area
// inside the card, which the steps fill from the top.
struct Frame {
  RECT area;
  RECT card;
  RECT content;
  int width;   // of the content area
  int height;  // of the content area
};

// Normalises the host's rectangle; false when nothing of it is left to draw in.
bool PlaceArea(const RECT& rect, Frame& f) {
  f.area = RECT{Bound(rect.left), Bound(rect.top), Bound(rect.right), Bound(rect.bottom)};
  if (f.area.right < f.area.left) std::swap(f.area.left, f.area.right);
  if (f.area.bottom < f.area.top) std::swap(f.area.top, f.area.bottom);
  return f.area.right - f.area.left > 0 && f.area.bottom - f.area.top > 0;
}

// Places the card and its content area; false when the card has no room.
bool PlaceCard(const PlayerSettings& s, Frame& f) {
  const int padding = Bound(s.m_nPadding);
  f.card = Shrink(f.area, std::max(padding / 2, 8));
  if (f.card.right - f.card.left <= 0 || f.card.bottom - f.card.top <= 0) return false;
  f.content = Shrink(f.card, std::max(padding, 14));
  f.width = f.content.right - f.content.left;
  f.height = f.content.bottom - f.content.top;
  return true;
}

// The card: its two shadows, without blur, and the card with its outline; a border width of 0 still
// draws one pixel.
void DrawCard(DeviceContext& dc, const PlayerSettings& s, const Frame& f) {
  const ColorRef bg = s.m_clrBackground;
  const int shadowX = Bound(s.m_nShadowOffsetX);
  const int shadowY = Bound(s.m_nShadowOffsetY);
  const int corner = 2 * std::max(Bound(s.m_nBorderRadius), 18);
  if (s.m_nShadowAlpha > 0 && (shadowX > 0 || shadowY > 0)) {
    Owned<HBRUSH> dark(platform::CreateSolidBrush(MixColors(s.m_clrInfoBackground, bg, s.m_nShadowAlpha)));
    Owned<HBRUSH> light(platform::CreateSolidBrush(MixColors(s.m_clrShadow, bg, s.m_nShadowAlpha)));
    Selected<HPEN> pen(dc, platform::GetNullPen());
    Selected<HBRUSH> brush(dc, dark);
    DrawRoundRect(dc, Offset(f.card, shadowX, shadowY), corner);
    dc.SelectObject(light);
    DrawRoundRect(dc, Offset(f.card, -shadowX, -shadowY), corner);
  }
  Owned<HPEN> border(platform::CreatePen(PS_INSIDEFRAME, std::max(Bound(s.m_nBorderWidth), 1), CardBorderColor(s)));
  Owned<HBRUSH> fill(platform::CreateSolidBrush(bg));
  Selected<HPEN> pen(dc, border);
  Selected<HBRUSH> brush(dc, fill);
  DrawRoundRect(dc, f.card, corner);
}

// The cover, always the placeholder picture, when the first track has one; returns the next free line.
int DrawCover(DeviceContext& dc, const PlayerSettings& s, const Frame& f, const WideString& cover,
              const ImageList& logo, int logoWidth, int logoHeight, int y) {
  const int coverSize = Bound(s.m_nCoverSize);
  if (cover.empty() || coverSize <= 0) return y;
  const int side = std::min({coverSize, f.width, std::max(f.height / 3, 32)});
  const int cx = (f.content.left + f.content.right) / 2;
  const int half = side / 2;
  const RECT box{cx - half, y, cx + half, y + side};
  {
    Owned<HPEN> outline(platform::CreatePen(PS_SOLID, 1, MixColors(s.m_clrControl, s.m_clrBackground, 60)));
    Owned<HBRUSH> fill(platform::CreateSolidBrush(s.m_clrInfoBackground));
    Selected<HPEN> pen(dc, outline);
    Selected<HBRUSH> brush(dc, fill);
    DrawRoundRect(dc, box, 2 * Bound(s.m_nCoverRadius));
  }
  const int w = box.right - box.left;
  const int h = box.bottom - box.top;
  DrawImageScaled(dc, box.left + w / 4, box.top + h / 4, w / 2, h / 2, logo, 0, logoWidth, logoHeight, kKeepBackground);
  return box.bottom + std::max(Bound(s.m_nSpacing) / 2, 6);
}

// The title in titleFont (selected on entry and on return) and the artist below it; returns the next
// free line.
int DrawHeading(DeviceContext& dc, const PlayerSettings& s, const Frame& f, HFONT titleFont, const WideString& title,
                const WideString& artist, int y) {
  const RECT& c = f.content;
  if (s.m_bShowTitle) {
    dc.DrawText(title, RECT{c.left, y, c.right, y + 34}, kTextLine | DT_CENTER | DT_END_ELLIPSIS);
    y += 38;
  }
  if (s.m_bShowArtist) {
    Owned<HFONT> artistFont(CreateTextFont(dc, s.m_strFontName, FW_NORMAL, std::max(Bound(s.m_nFontSize), 8)));
    dc.SelectObject(artistFont);
    dc.SetTextColor(s.m_clrInfoText);
    dc.DrawText(artist, RECT{c.left, y, c.right, y + 22}, kTextLine | DT_CENTER | DT_END_ELLIPSIS);
    y += 46;
    dc.SelectObject(titleFont);
    dc.SetTextColor(s.m_clrControl);
  }
  return y;
}

struct Button {
  bool play;
  WideString glyph;
};

// The buttons shown, in their fixed order.
std::vector<Button> ShownButtons(const PlayerSettings& s) {
  std::vector<Button> buttons;
  if (s.m_bShowRepeat) buttons.push_back({false, LookupFontAwesomeGlyph(u"repeat")});
  if (s.m_bShowPrevious) buttons.push_back({false, LookupFontAwesomeGlyph(s.m_strPreviousIcon.c_str())});
  if (s.m_bShowPlayPause) buttons.push_back({true, LookupFontAwesomeGlyph(s.m_strPlayIcon.c_str())});
  if (s.m_bShowNext) buttons.push_back({false, LookupFontAwesomeGlyph(s.m_strNextIcon.c_str())});
  if (s.m_bShowRandomize) buttons.push_back({false, LookupFontAwesomeGlyph(u"random")});
  return buttons;
}

// The button row, centred in the content area: round buttons of one size and a bigger play button,
// shrunk in proportion when the row does not fit. These sizes are the preview's own, not the
// stylesheet's. Returns the next free line.
int DrawButtons(DeviceContext& dc, const PlayerSettings& s, const Frame& f, const FamilyNameSource& familyName, int y) {
  const std::vector<Button> buttons = ShownButtons(s);
  const int n = static_cast<int>(buttons.size());
  if (n == 0) return y;
  const int P = s.m_bShowPlayPause ? 1 : 0;
  const int controlSize = Bound(s.m_nControlSize);
  const int W = f.width;

  int small = std::clamp(controlSize + 24, 32, 72);
  int big = std::clamp(controlSize + 40, 48, 96);
  const int g = std::clamp(static_cast<int>(f.area.right - f.area.left) / 28, 8, 18);
  const int total = (n - P) * small + P * big;
  const int avail = std::max(W - (n - 1) * g, 18 * n);
  if (total > avail && total > 0) {
    const int fullSmall = small;
    const int fullBig = big;
    small = std::max(static_cast<int>(std::int64_t{avail} * fullSmall / total), 18);
    big = std::max(static_cast<int>(std::int64_t{avail} * fullBig / total), 24);
  }
  const int rowH = std::max(small, big);
  const int rowWidth = (n - P) * small + P * big + (n - 1) * g;
  int x = f.content.left + std::max((W - rowWidth) / 2, 0);

  const ColorRef bg = s.m_clrBackground;
  const WideString family = familyName(u"Font Awesome");
  Owned<HFONT> smallGlyphFont(CreateGlyphFont(family, std::max(std::min(controlSize, small - 10), 10)));
  Owned<HFONT> playGlyphFont(CreateGlyphFont(family, std::max(std::min(controlSize + 8, big - 14), 14)));
  Owned<HPEN> outline(platform::CreatePen(PS_SOLID, 1, MixColors(s.m_clrInfoBackground, bg, 180)));
  Owned<HBRUSH> fill(platform::CreateSolidBrush(bg));
  Selected<HPEN> pen(dc, outline);
  Selected<HBRUSH> brush(dc, fill);
  Selected<HFONT> font(dc, smallGlyphFont);
  dc.SetTextColor(s.m_clrControl);
  const int corner = 2 * Bound(s.m_nControlRadius);
  for (const Button& button : buttons) {
    if (!button.play) {
      const RECT box{x, y + (rowH - small) / 2, x + small, y + (small + rowH) / 2};
      DrawRoundRect(dc, box, corner);
      if (!button.glyph.empty()) dc.DrawText(button.glyph, box, kTextLine | DT_CENTER);
      x += small + g;
      continue;
    }
    const RECT box{x, y, x + big, y + big};
    Owned<HBRUSH> playFill(platform::CreateSolidBrush(s.m_clrProgressActive));
    dc.SelectObject(playFill);
    DrawRoundRect(dc, box, corner);
    if (!button.glyph.empty()) {
      dc.SelectObject(playGlyphFont);
      dc.SetTextColor(bg);
      dc.DrawText(button.glyph, box, kTextLine | DT_CENTER);
      dc.SelectObject(smallGlyphFont);
      dc.SetTextColor(s.m_clrControl);
    }
    dc.SelectObject(fill);
    x += big + g;
  }
  return y + rowH + std::max(Bound(s.m_nSpacing), 8);
}

// The first track's waveform in place of the bar, one third played: bars two pixels wide with a gap,
// each the highest of the points it covers, in a channel of the track colour.
int DrawWaveform(DeviceContext& dc, const PlayerSettings& s, const Frame& f, int y, const WaveformPoints& points) {
  const RECT& c = f.content;
  constexpr int kHeight = 40;
  dc.FillSolidRect(RECT{c.left, y, c.right, y + kHeight}, s.m_clrProgressTrack);
  const int width = c.right - c.left;
  const ColorRef unplayed = MixColors(s.m_clrProgressActive, s.m_clrProgressTrack, 35);
  for (int x = 0; x + 2 <= width; x += 3) {
    const int first = x * kWaveformPoints / width;
    const int last = std::max(first + 1, (x + 3) * kWaveformPoints / width);
    int peak = 0;
    for (int p = first; p < last && p < kWaveformPoints; ++p) peak = std::max(peak, static_cast<int>(points[p]));
    const int h = std::max(2, peak * (kHeight - 8) / 255);
    const int top = y + (kHeight - h) / 2;
    dc.FillSolidRect(RECT{c.left + x, top, c.left + x + 2, top + h}, x < width / 3 ? s.m_clrProgressActive : unplayed);
  }
  return y + kHeight + 10;
}

// The progress bar, always one third played; returns the next free line.
int DrawProgress(DeviceContext& dc, const PlayerSettings& s, const Frame& f, int y) {
  if (!s.m_bShowProgress) return y;
  if (s.m_bWaveformProgress && !s.m_arrPlaylist.empty()) {
    if (const auto points = ParseWaveformField(TrackField(s.m_arrPlaylist.front(), kFieldWaveform)))
      return DrawWaveform(dc, s, f, y, *points);
  }
  const RECT& c = f.content;
  const int h = std::max(Bound(s.m_nProgressThickness) / 2, 6);
  dc.FillSolidRect(RECT{c.left, y, c.right, y + h}, s.m_clrProgressTrack);
  dc.FillSolidRect(RECT{c.left, y, c.left + f.width / 3, y + h}, s.m_clrProgressActive);
  return y + h + 10;
}

// The current time and the duration, in the font selected; returns the next free line.
int DrawTimes(DeviceContext& dc, const PlayerSettings& s, const Frame& f, int y) {
  if (!s.m_bShowCurrent && !s.m_bShowDuration) return y;
  const RECT line{f.content.left, y, f.content.right, y + 22};
  if (s.m_bShowCurrent) dc.DrawText(u"01:08", line, kTextLine | DT_LEFT);
  if (s.m_bShowDuration) dc.DrawText(u"03:57", line, kTextLine | DT_RIGHT);
  return y + 36;
}

// The skip buttons with their seconds and the speed pill, in the font selected, only when one of them
// is on and there is room; returns the next free line.
int DrawListening(DeviceContext& dc, const PlayerSettings& s, const Frame& f, int y) {
  if ((!s.m_bShowSkip && !s.m_bShowSpeed) || y + 24 >= f.content.bottom) return y;
  const int middle = (f.content.left + f.content.right) / 2;
  const RECT pill{middle - 24, y, middle + 24, y + 24};
  if (s.m_bShowSpeed) {
    Owned<HPEN> outline(platform::CreatePen(PS_SOLID, 1, s.m_clrControl));
    Owned<HBRUSH> fill(platform::CreateSolidBrush(MixColors(s.m_clrInfoBackground, s.m_clrBackground, 120)));
    Selected<HPEN> pen(dc, outline);
    Selected<HBRUSH> brush(dc, fill);
    DrawRoundRect(dc, pill, 24);
    dc.DrawText(u"1\u00d7", pill, kTextLine | DT_CENTER);
  }
  if (s.m_bShowSkip) {
    const RECT back{pill.left - 64, y, pill.left - 16, y + 24};
    const RECT forward{pill.right + 16, y, pill.right + 64, y + 24};
    dc.DrawText(u"\u2212" + FormatInteger(s.m_nSkipBack), back, kTextLine | DT_CENTER);
    dc.DrawText(u"+" + FormatInteger(s.m_nSkipForward), forward, kTextLine | DT_CENTER);
  }
  return y + 32;
}

// The volume slider at the start volume, only when there is room for it; returns the next free line.
int DrawVolume(DeviceContext& dc, const PlayerSettings& s, const Frame& f, int y) {
  if (!s.m_bShowVolume || y + 18 >= f.content.bottom) return y;
  const int q = f.width / 5;
  const RECT bar{f.content.left + q, y + 6, f.content.right - q, y + 12};
  dc.FillSolidRect(bar, s.m_clrProgressTrack);
  const int v = std::clamp(s.m_nDefaultVolume, kMinVolume, kMaxVolume);
  dc.FillSolidRect(RECT{bar.left, bar.top,
                        bar.left + static_cast<int>(std::int64_t{bar.right - bar.left} * v / kMaxVolume), bar.bottom},
                   s.m_clrProgressActive);
  return y + 24;
}

// A track's stored length as the published list shows it: m:ss, or h:mm:ss from an hour on.
WideString ListLength(int seconds) {
  const auto two = [](int n) { return (n < 10 ? WideString(u"0") : WideString()) + FormatInteger(n); };
  if (seconds < 3600) return FormatInteger(seconds / 60) + u":" + two(seconds % 60);
  return FormatInteger(seconds / 3600) + u":" + two(seconds / 60 % 60) + u":" + two(seconds % 60);
}

// Up to three playlist rows, the first highlighted, in the font selected, each with its stored length
// at the right when the list shows lengths; only for two tracks or more and when there is room.
void DrawPlaylist(DeviceContext& dc, const PlayerSettings& s, const Frame& f, int y) {
  const int entries = static_cast<int>(s.m_arrPlaylist.size());
  if (!s.m_bShowPlaylist || entries < kPlaylistFromTracks || y + 46 >= f.content.bottom) return;
  const ColorRef bg = s.m_clrBackground;
  y += 22;
  for (int i = 0; i < std::min(entries, kPreviewPlaylistRows); ++i) {
    const RECT row{f.content.left, y, f.content.right, y + 20};
    dc.FillSolidRect(row,
                     i == 0 ? MixColors(s.m_clrProgressActive, bg, 35) : MixColors(s.m_clrInfoBackground, bg, 120));
    const WideString& entry = s.m_arrPlaylist[static_cast<std::size_t>(i)];
    WideString name{PlaylistEntry{entry}[kFieldTitle]};
    if (name.empty()) name = kFallbackItemTitle;
    RECT title = row;
    if (const int length = s.m_bShowLengths ? PlaylistLengthSeconds(entry) : -1; length >= 0) {
      title.right -= 60;
      dc.DrawText(ListLength(length), RECT{title.right + 4, row.top, row.right, row.bottom}, kTextLine | DT_RIGHT);
    }
    dc.DrawText(name, title, kTextLine | DT_LEFT | DT_END_ELLIPSIS);
    y += 24;
  }
}

// The edge bar, placed by the card rather than by the content above it.
void DrawEdge(DeviceContext& dc, const PlayerSettings& s, const Frame& f) {
  if (!s.m_bShowEdge) return;
  const RECT& k = f.card;
  const int q = (k.right - k.left) / 5;
  dc.FillSolidRect(RECT{k.left + q, k.bottom - 8, k.right - q, k.bottom - 2},
                   MixColors(s.m_clrInfoBackground, s.m_clrBackground, 210));
}

}  // namespace

int ScaleTo96Dpi(int height, int dpi) { return dpi == 96 ? height : platform::MulDiv(height, 96, dpi); }

void DrawImageScaled(DeviceContext& dc, int x, int y, int width, int height, const ImageList& list, int index,
                     int sourceWidth, int sourceHeight, ColorRef background) {
  HDC memory = platform::CreateCompatibleDC(&dc);
  if (memory == nullptr) return;
  {
    Owned<HBITMAP> bitmap(platform::CreateCompatibleBitmap(&dc, sourceWidth, sourceHeight));
    if (bitmap != nullptr) {
      Selected<HBITMAP> selected(*memory, bitmap);
      if (background == kKeepBackground)
        memory->BitBlt(0, 0, sourceWidth, sourceHeight, &dc, x, y, SRCCOPY);
      else
        memory->FillSolidRect(RECT{0, 0, sourceWidth, sourceHeight}, background);
      platform::DrawImageList(list, memory, index, 0, 0);
      dc.StretchBlt(x, y, width, height, memory, 0, 0, sourceWidth, sourceHeight, SRCCOPY);
    }
  }
  platform::DeleteDC(memory);
}

void DrawPreview(DeviceContext& dc, RECT rect, const PlayerSettings& s, const ImageList& logo, int logoWidth,
                 int logoHeight, const FamilyNameSource& familyName) {
  Frame f{};
  if (!PlaceArea(rect, f)) return;
  dc.FillSolidRect(f.area, s.m_clrBackground);
  if (!PlaceCard(s, f)) return;
  DrawCard(dc, s, f);

  // The first track gives the cover, title and artist.
  const PlaylistEntry first(s.m_arrPlaylist.empty() ? WideStringView() : WideStringView(s.m_arrPlaylist.front()));
  const WideString title(first[kFieldTitle].empty() ? kFallbackTitle : first[kFieldTitle]);
  const WideString artist(first[kFieldArtist].empty() ? kFallbackArtist : first[kFieldArtist]);
  const WideString cover(first[kFieldCover]);

  // The text state of every step below, put back as it was at the end.
  const int fontSize = Bound(s.m_nFontSize);
  const int oldBkMode = dc.SetBkMode(TRANSPARENT);
  const ColorRef oldTextColor = dc.SetTextColor(s.m_clrControl);
  Owned<HFONT> titleFont(CreateTextFont(dc, s.m_strFontName, FW_BOLD, std::max(fontSize + 8, 10)));
  Owned<HFONT> smallFont(CreateTextFont(dc, s.m_strFontName, FW_NORMAL, std::max(fontSize - 1, 7)));
  {
    Selected<HFONT> font(dc, titleFont);
    int y = f.content.top;
    y = DrawCover(dc, s, f, cover, logo, logoWidth, logoHeight, y);
    y = DrawHeading(dc, s, f, titleFont, title, artist, y);
    y = DrawButtons(dc, s, f, familyName, y);
    y = DrawProgress(dc, s, f, y);
    // The small text font serves the times and the playlist.
    dc.SelectObject(smallFont);
    dc.SetTextColor(s.m_clrInfoText);
    y = DrawTimes(dc, s, f, y);
    y = DrawListening(dc, s, f, y);
    y = DrawVolume(dc, s, f, y);
    DrawPlaylist(dc, s, f, y);
    DrawEdge(dc, s, f);
  }
  dc.SetBkMode(oldBkMode);
  dc.SetTextColor(oldTextColor);
}

}  // namespace preview
