#include "preview/preview_renderer.h"

#include <algorithm>  // std::clamp, std::max, std::min
#include <cstdint>
#include <utility>  // std::swap
#include <vector>

#include "platform/drawing/image_list_drawing.h"
#include "preview/icon_glyphs.h"
#include "settings/value_format.h"

namespace preview {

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

struct Button {
  bool play;
  WideString glyph;
};

}  // namespace

int ScaleTo96Dpi(int height, int dpi) { return dpi == 96 ? height : platform::MulDiv(height, 96, dpi); }

void DrawImageScaled(DeviceContext& dc, int x, int y, int width, int height, const ImageList& list, int index,
                     int sourceWidth, int sourceHeight, ColorRef background) {
  HDC memory = platform::CreateCompatibleDC(&dc);
  if (memory == nullptr) return;
  HBITMAP bitmap = platform::CreateCompatibleBitmap(&dc, sourceWidth, sourceHeight);
  if (bitmap != nullptr) {
    HBITMAP oldBitmap = memory->SelectObject(bitmap);
    if (background == kKeepBackground)
      memory->BitBlt(0, 0, sourceWidth, sourceHeight, &dc, x, y, SRCCOPY);
    else
      memory->FillSolidRect(RECT{0, 0, sourceWidth, sourceHeight}, background);
    platform::DrawImageList(list, memory, index, 0, 0);
    dc.StretchBlt(x, y, width, height, memory, 0, 0, sourceWidth, sourceHeight, SRCCOPY);
    memory->SelectObject(oldBitmap);
    platform::DeleteObject(bitmap);
  }
  platform::DeleteDC(memory);
}

void DrawPreview(DeviceContext& dc, RECT rect, const PlayerSettings& s, const ImageList& logo, int logoWidth,
                 int logoHeight, const FamilyNameSource& familyName) {
  // 1. The host's rectangle, normalised.
  RECT R{Bound(rect.left), Bound(rect.top), Bound(rect.right), Bound(rect.bottom)};
  if (R.right < R.left) std::swap(R.left, R.right);
  if (R.bottom < R.top) std::swap(R.top, R.bottom);
  if (R.right - R.left <= 0 || R.bottom - R.top <= 0) return;

  // 2. Background.
  const ColorRef bg = s.m_clrBackground;
  const int padding = Bound(s.m_nPadding);
  const int spacing = Bound(s.m_nSpacing);
  const int shadowX = Bound(s.m_nShadowOffsetX);
  const int shadowY = Bound(s.m_nShadowOffsetY);
  const int coverSize = Bound(s.m_nCoverSize);
  const int controlSize = Bound(s.m_nControlSize);
  const int fontSize = Bound(s.m_nFontSize);
  dc.FillSolidRect(R, bg);

  // 3. The card.
  const RECT K = Shrink(R, std::max(padding / 2, 8));
  if (K.right - K.left <= 0 || K.bottom - K.top <= 0) return;
  const int cardCorner = 2 * std::max(Bound(s.m_nBorderRadius), 18);

  // 4. The two shadows, without blur.
  if (s.m_nShadowAlpha > 0 && (shadowX > 0 || shadowY > 0)) {
    HBRUSH dark = platform::CreateSolidBrush(MixColors(s.m_clrInfoBackground, bg, s.m_nShadowAlpha));
    HBRUSH light = platform::CreateSolidBrush(MixColors(s.m_clrShadow, bg, s.m_nShadowAlpha));
    HPEN oldPen = dc.SelectObject(platform::GetNullPen());
    HBRUSH oldBrush = dc.SelectObject(dark);
    DrawRoundRect(dc, Offset(K, shadowX, shadowY), cardCorner);
    dc.SelectObject(light);
    DrawRoundRect(dc, Offset(K, -shadowX, -shadowY), cardCorner);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    platform::DeleteObject(dark);
    platform::DeleteObject(light);
  }

  // 5. The card with its outline; a border width of 0 still draws one pixel.
  {
    HPEN pen =
        platform::CreatePen(PS_INSIDEFRAME, std::max(Bound(s.m_nBorderWidth), 1), MixColors(s.m_clrControl, bg, 45));
    HBRUSH brush = platform::CreateSolidBrush(bg);
    HPEN oldPen = dc.SelectObject(pen);
    HBRUSH oldBrush = dc.SelectObject(brush);
    DrawRoundRect(dc, K, cardCorner);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    platform::DeleteObject(pen);
    platform::DeleteObject(brush);
  }

  // 6. The first track, and the text state.
  const PlaylistEntry first(s.m_arrPlaylist.empty() ? WideStringView() : WideStringView(s.m_arrPlaylist.front()));
  const WideString title(first[kFieldTitle].empty() ? kFallbackTitle : first[kFieldTitle]);
  const WideString artist(first[kFieldArtist].empty() ? kFallbackArtist : first[kFieldArtist]);
  const WideString cover(first[kFieldCover]);
  const int oldBkMode = dc.SetBkMode(TRANSPARENT);
  const ColorRef oldTextColor = dc.SetTextColor(s.m_clrControl);
  HFONT titleFont = CreateTextFont(dc, s.m_strFontName, FW_BOLD, std::max(fontSize + 8, 10));
  HFONT oldFont = dc.SelectObject(titleFont);

  // 7. The content area.
  const RECT C = Shrink(K, std::max(padding, 14));
  const int W = C.right - C.left;
  const int H = C.bottom - C.top;
  int y = C.top;

  // 8. The cover, always the placeholder picture.
  if (!cover.empty() && coverSize > 0) {
    const int side = std::min({coverSize, W, std::max(H / 3, 32)});
    const int cx = (C.left + C.right) / 2;
    const int half = side / 2;
    const RECT box{cx - half, y, cx + half, y + side};
    HPEN pen = platform::CreatePen(PS_SOLID, 1, MixColors(s.m_clrControl, bg, 60));
    HBRUSH brush = platform::CreateSolidBrush(s.m_clrInfoBackground);
    HPEN oldPen = dc.SelectObject(pen);
    HBRUSH oldBrush = dc.SelectObject(brush);
    DrawRoundRect(dc, box, 2 * Bound(s.m_nCoverRadius));
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    platform::DeleteObject(pen);
    platform::DeleteObject(brush);
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    DrawImageScaled(dc, box.left + w / 4, box.top + h / 4, w / 2, h / 2, logo, 0, logoWidth, logoHeight,
                    kKeepBackground);
    y = box.bottom + std::max(spacing / 2, 6);
  }

  // 9. Title.
  if (s.m_bShowTitle) {
    dc.DrawText(title, RECT{C.left, y, C.right, y + 34}, kTextLine | DT_CENTER | DT_END_ELLIPSIS);
    y += 38;
  }

  // 10. Artist.
  if (s.m_bShowArtist) {
    HFONT artistFont = CreateTextFont(dc, s.m_strFontName, FW_NORMAL, std::max(fontSize, 8));
    dc.SelectObject(artistFont);
    dc.SetTextColor(s.m_clrInfoText);
    dc.DrawText(artist, RECT{C.left, y, C.right, y + 22}, kTextLine | DT_CENTER | DT_END_ELLIPSIS);
    y += 46;
    dc.SelectObject(titleFont);
    dc.SetTextColor(s.m_clrControl);
    platform::DeleteObject(artistFont);
  }

  // 11. The buttons shown, in their fixed order.
  std::vector<Button> buttons;
  if (s.m_bShowRepeat) buttons.push_back({false, LookupFontAwesomeGlyph(u"repeat")});
  if (s.m_bShowPrevious) buttons.push_back({false, LookupFontAwesomeGlyph(s.m_strPreviousIcon.c_str())});
  if (s.m_bShowPlayPause) buttons.push_back({true, LookupFontAwesomeGlyph(s.m_strPlayIcon.c_str())});
  if (s.m_bShowNext) buttons.push_back({false, LookupFontAwesomeGlyph(s.m_strNextIcon.c_str())});
  if (s.m_bShowRandomize) buttons.push_back({false, LookupFontAwesomeGlyph(u"random")});
  const int n = static_cast<int>(buttons.size());
  const int P = s.m_bShowPlayPause ? 1 : 0;

  // 12. Button sizes, shrunk in proportion when the row does not fit.
  int small = std::clamp(controlSize + 24, 32, 72);
  int big = std::clamp(controlSize + 40, 48, 96);
  const int g = std::clamp((R.right - R.left) / 28, 8, 18);
  const int total = (n - P) * small + P * big;
  const int avail = std::max(W - std::max(n - 1, 0) * g, 18 * n);
  if (total > avail && total > 0) {
    const int fullSmall = small;
    const int fullBig = big;
    small = std::max(static_cast<int>(std::int64_t{avail} * fullSmall / total), 18);
    big = std::max(static_cast<int>(std::int64_t{avail} * fullBig / total), 24);
  }
  const int rowH = n > 0 ? std::max(small, big) : 0;

  // 13. The row, centred in the content area.
  const int rowWidth = (n - P) * small + P * big + (n - 1) * g;
  int x = C.left + std::max((W - rowWidth) / 2, 0);

  // 14.-16. The buttons with their glyphs.
  if (n > 0) {
    const WideString family = familyName(u"Font Awesome");
    HFONT smallGlyphFont = CreateGlyphFont(family, std::max(std::min(controlSize, small - 10), 10));
    HFONT playGlyphFont = CreateGlyphFont(family, std::max(std::min(controlSize + 8, big - 14), 14));
    HPEN pen = platform::CreatePen(PS_SOLID, 1, MixColors(s.m_clrInfoBackground, bg, 180));
    HBRUSH brush = platform::CreateSolidBrush(bg);
    HPEN oldPen = dc.SelectObject(pen);
    HBRUSH oldBrush = dc.SelectObject(brush);
    HFONT rowOldFont = dc.SelectObject(smallGlyphFont);
    dc.SetTextColor(s.m_clrControl);
    const int corner = 2 * Bound(s.m_nControlRadius);
    for (const Button& button : buttons) {
      if (!button.play) {
        const RECT box{x, y + (rowH - small) / 2, x + small, y + (small + rowH) / 2};
        DrawRoundRect(dc, box, corner);
        if (!button.glyph.empty()) dc.DrawText(button.glyph, box, kTextLine | DT_CENTER);
        x += small + g;
      } else {
        const RECT box{x, y, x + big, y + big};
        HBRUSH playBrush = platform::CreateSolidBrush(s.m_clrProgressActive);
        dc.SelectObject(playBrush);
        DrawRoundRect(dc, box, corner);
        if (!button.glyph.empty()) {
          dc.SelectObject(playGlyphFont);
          dc.SetTextColor(bg);
          dc.DrawText(button.glyph, box, kTextLine | DT_CENTER);
          dc.SelectObject(smallGlyphFont);
          dc.SetTextColor(s.m_clrControl);
        }
        dc.SelectObject(brush);
        platform::DeleteObject(playBrush);
        x += big + g;
      }
    }
    dc.SelectObject(rowOldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    platform::DeleteObject(smallGlyphFont);
    platform::DeleteObject(playGlyphFont);
    platform::DeleteObject(pen);
    platform::DeleteObject(brush);
    y += rowH + std::max(spacing, 8);
  }

  // 17. Progress, always one third played.
  if (s.m_bShowProgress) {
    const int h = std::max(Bound(s.m_nProgressThickness) / 2, 6);
    dc.FillSolidRect(RECT{C.left, y, C.right, y + h}, s.m_clrProgressTrack);
    dc.FillSolidRect(RECT{C.left, y, C.left + W / 3, y + h}, s.m_clrProgressActive);
    y += h + 10;
  }

  // 18. The small text font serves the times and the playlist.
  HFONT timeFont = CreateTextFont(dc, s.m_strFontName, FW_NORMAL, std::max(fontSize - 1, 7));
  dc.SelectObject(timeFont);
  dc.SetTextColor(s.m_clrInfoText);

  // 19. Times.
  if (s.m_bShowCurrent || s.m_bShowDuration) {
    const RECT line{C.left, y, C.right, y + 22};
    if (s.m_bShowCurrent) dc.DrawText(u"01:08", line, kTextLine | DT_LEFT);
    if (s.m_bShowDuration) dc.DrawText(u"03:57", line, kTextLine | DT_RIGHT);
    y += 36;
  }

  // 20. Volume, only when there is room for it.
  if (s.m_bShowVolume && y + 18 < C.bottom) {
    const int q = W / 5;
    const RECT bar{C.left + q, y + 6, C.right - q, y + 12};
    dc.FillSolidRect(bar, s.m_clrProgressTrack);
    const int v = std::clamp(s.m_nDefaultVolume, 0, 100);
    dc.FillSolidRect(
        RECT{bar.left, bar.top, bar.left + static_cast<int>(std::int64_t{bar.right - bar.left} * v / 100), bar.bottom},
        s.m_clrProgressActive);
    y += 24;
  }

  // 21. Up to three playlist rows, the first highlighted.
  const int entries = static_cast<int>(s.m_arrPlaylist.size());
  if (s.m_bShowPlaylist && entries > 1 && y + 46 < C.bottom) {
    y += 22;
    for (int i = 0; i < std::min(entries, 3); ++i) {
      const RECT row{C.left, y, C.right, y + 20};
      dc.FillSolidRect(row,
                       i == 0 ? MixColors(s.m_clrProgressActive, bg, 35) : MixColors(s.m_clrInfoBackground, bg, 120));
      WideString name(PlaylistEntry(s.m_arrPlaylist[static_cast<std::size_t>(i)])[kFieldTitle]);
      if (name.empty()) name = kFallbackItemTitle;
      dc.DrawText(name, row, kTextLine | DT_LEFT | DT_END_ELLIPSIS);
      y += 24;
    }
  }

  // 22. The edge bar, placed by the card.
  if (s.m_bShowEdge) {
    const int q = (K.right - K.left) / 5;
    dc.FillSolidRect(RECT{K.left + q, K.bottom - 8, K.right - q, K.bottom - 2},
                     MixColors(s.m_clrInfoBackground, bg, 210));
  }

  // 23. The context as it was.
  dc.SelectObject(oldFont);
  dc.SetBkMode(oldBkMode);
  dc.SetTextColor(oldTextColor);
  platform::DeleteObject(titleFont);
  platform::DeleteObject(timeFont);
}

}  // namespace preview
