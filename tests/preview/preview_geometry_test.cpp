/*
 * Paints the player preview into a context that records drawing calls as lines of text, then
 * compares those lines, so layout, colours and the order of calls are checked without a screen.
 * Paint makes a fresh object, applies a change to its settings and returns the lines; Only narrows
 * them to one kind of call. The table of layout cases goes through the same two helpers, while the
 * tests on restored state, resolution, extreme sizes and null arguments hold the context
 * themselves to query or reuse it. Expected numbers follow from the rectangle and the default
 * settings, so changing a default moves them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/quorvex_extension.h"
#include "platform/drawing/recording_device_context.h"
#include "settings/track_analysis.h"
#include "tests/support/case_name.h"

namespace {

using ::testing::ElementsAre;

// Paints as the host's Draw does. On Windows Draw takes the system's HDC, so the recording context is
// painted on through the same call that Draw makes.
void DrawOn(CQuorvexExtension& object, DeviceContext* dc, const RECT* rect) {
#if defined(_WIN32)
  // DrawPreviewOf takes references, so both pointers have to be checked before they are
  // dereferenced; NullArgumentsPaintNothing passes a null for each of them in turn.
  if (dc != nullptr && rect != nullptr) object.DrawPreviewOf(*dc, *rect, object.m_settings);
#else
  object.Draw(dc, rect);
#endif
}

// The recorded lines of one paint of a default object changed by change, in rect.
std::vector<std::string> Paint(RECT rect, const std::function<void(PlayerSettings&)>& change = {}) {
  CQuorvexExtension object;
  if (change) change(object.m_settings);
  RecordingDeviceContext dc;
  DrawOn(object, &dc, &rect);
  return dc.Lines();
}

// The lines that start with prefix.
std::vector<std::string> Only(const std::vector<std::string>& lines, const std::string& prefix) {
  // The match is tried at position 0 alone, and the recorded order is kept. An empty prefix
  // matches every line, which the cases expecting a bare background or no painting at all make use
  // of.
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0) kept.push_back(line);
  return kept;
}

// The card lies 17 pixels inside the rectangle and the content 34 inside the card. For this size
// the card is (17,17,303,323), and the content runs from 51 to 269 across and down to 289.
constexpr RECT kMinimum{0, 0, 320, 340};
// The same insets put the content at 51 to 349 across and down to 549, which leaves room for the
// volume bar and playlist rows.
constexpr RECT kTall{0, 0, 400, 600};

// Default colours: background #E5F3FE, control and active #5C87FE, info background #CEE3F2, info text
// #858B90, track #C7DCEC, shadow #FAFFFF. Mixed towards the background: control 45 #CCDFFE, control 60
// #C4D9FE, info background 180 #D4E7F5, 210 #D2E5F4, 120 #DAEBF8, active 35 #D2E4FE.
TEST(PreviewGeometry, MinimumSizeDrawsEveryStepInOrder) {
  // The whole sequence has to match, so an added or reordered call fails here even if the picture
  // would look the same. Mixed colours are cut to whole numbers per channel: control at 45 of 255
  // over the background gives red 229 - 137 * 45 / 255 = 204.8, written CC. The played part is a
  // third of the 218 pixels from 51 to 269, also rounded down: 72, so it ends at 123. The area
  // under the placeholder is copied into the memory bitmap first, so the picture is drawn over it
  // there and then stretched from 32 to 39.
  EXPECT_THAT(
      Paint(kMinimum),
      ElementsAre(
          "FillSolidRect (0,0,320,340) #E5F3FE",
          // Shadows: dark down-right, light up-left, no outline.
          "SelectObject pen null", "SelectObject brush #CEE3F2",
          "RoundRect (22,22,308,328) corner 220x220 pen null brush #CEE3F2", "SelectObject brush #FAFFFF",
          "RoundRect (12,12,298,318) corner 220x220 pen null brush #FAFFFF", "SelectObject brush #FFFFFF",
          "SelectObject pen solid 1 #000000",
          // The card: a border width of 0 still outlines one pixel.
          "SelectObject pen insideframe 1 #CCDFFE", "SelectObject brush #E5F3FE",
          "RoundRect (17,17,303,323) corner 220x220 pen insideframe 1 #CCDFFE brush #E5F3FE",
          "SelectObject brush #FFFFFF", "SelectObject pen solid 1 #000000", "SetBkMode transparent",
          "SetTextColor #5C87FE", "SelectObject font \"Arial\" -27 700",
          // The cover and the placeholder picture over it.
          "SelectObject pen solid 1 #C4D9FE", "SelectObject brush #CEE3F2",
          "RoundRect (121,51,199,130) corner 220x220 pen solid 1 #C4D9FE brush #CEE3F2", "SelectObject brush #FFFFFF",
          "SelectObject pen solid 1 #000000", "CreateCompatibleDC mem", "mem: SelectObject bitmap 32x32",
          "mem: BitBlt (0,0) 32x32 from dc (140,70) srccopy", "mem: DrawPixels (0,0) 32x32",
          "StretchBlt (140,70) 39x39 from mem (0,0) 32x32 srccopy", "mem: SelectObject bitmap none", "mem: DeleteDC",
          // Title and artist.
          "DrawText \"Soft Relief\" (51,139,269,173) center vcenter singleline noprefix endellipsis font \"Arial\" "
          "-27 700 text #5C87FE bk transparent",
          "SelectObject font \"Arial\" -16 400", "SetTextColor #858B90",
          "DrawText \"Embossed Echoes\" (51,177,269,199) center vcenter singleline noprefix endellipsis font "
          "\"Arial\" -16 400 text #858B90 bk transparent",
          "SelectObject font \"Arial\" -27 700", "SetTextColor #5C87FE",
          // The buttons, shrunk to 33 and 41 with gaps of 11; glyphs 23 and 27 pixels high.
          "SelectObject pen solid 1 #D4E7F5", "SelectObject brush #E5F3FE", "SelectObject font \"FontAwesome\" -23 400",
          "SetTextColor #5C87FE", "RoundRect (51,227,84,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
          "DrawText \"\uF01E\" (51,227,84,260) center vcenter singleline noprefix font \"FontAwesome\" -23 400 "
          "text #5C87FE bk transparent",
          "RoundRect (95,227,128,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
          "DrawText \"\uF048\" (95,227,128,260) center vcenter singleline noprefix font \"FontAwesome\" -23 400 "
          "text #5C87FE bk transparent",
          "SelectObject brush #5C87FE", "RoundRect (139,223,180,264) corner 100x100 pen solid 1 #D4E7F5 brush #5C87FE",
          "SelectObject font \"FontAwesome\" -27 400", "SetTextColor #E5F3FE",
          "DrawText \"\uF04B\" (139,223,180,264) center vcenter singleline noprefix font \"FontAwesome\" -27 400 "
          "text #E5F3FE bk transparent",
          "SelectObject font \"FontAwesome\" -23 400", "SetTextColor #5C87FE", "SelectObject brush #E5F3FE",
          "RoundRect (191,227,224,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
          "DrawText \"\uF051\" (191,227,224,260) center vcenter singleline noprefix font \"FontAwesome\" -23 400 "
          "text #5C87FE bk transparent",
          "RoundRect (235,227,268,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
          "DrawText \"\uF074\" (235,227,268,260) center vcenter singleline noprefix font \"FontAwesome\" -23 400 "
          "text #5C87FE bk transparent",
          "SelectObject font \"Arial\" -27 700", "SelectObject brush #FFFFFF", "SelectObject pen solid 1 #000000",
          // Progress one third played, times; no room for the volume bar (335 + 18 >= 289).
          "FillSolidRect (51,282,269,289) #C7DCEC", "FillSolidRect (51,282,123,289) #5C87FE",
          "SelectObject font \"Arial\" -15 400", "SetTextColor #858B90",
          "DrawText \"01:08\" (51,299,269,321) left vcenter singleline noprefix font \"Arial\" -15 400 text "
          "#858B90 bk transparent",
          "DrawText \"03:57\" (51,299,269,321) right vcenter singleline noprefix font \"Arial\" -15 400 text "
          "#858B90 bk transparent",
          // The edge bar, placed by the card; then the context's own state again.
          "FillSolidRect (74,315,246,321) #D2E5F4", "SelectObject font \"System\" 0 400", "SetBkMode opaque",
          "SetTextColor #000000"));
}

TEST(PreviewGeometry, TallSizeGrowsTheCoverAndShrinksTheButtonsLess) {
  const std::vector<std::string> lines = Paint(kTall);
  // The unshrunk row is four buttons of 64 and a play button of 80, 336 in all. The 298 pixels of
  // content less four gaps of 14 leave 242, so the sides are scaled by 242 / 336 and cut to whole
  // pixels: 64 becomes 46 and 80 becomes 57. The minimum size works the same way: 218 less four
  // gaps of 11 leaves 174, giving 33 and 41. The smaller buttons are centred on the play button's
  // height: 310 + (57 - 46) / 2 = 315.
  EXPECT_THAT(Only(lines, "RoundRect"),
              ElementsAre("RoundRect (22,22,388,588) corner 220x220 pen null brush #CEE3F2",
                          "RoundRect (12,12,378,578) corner 220x220 pen null brush #FAFFFF",
                          "RoundRect (17,17,383,583) corner 220x220 pen insideframe 1 #CCDFFE brush #E5F3FE",
                          "RoundRect (117,51,283,217) corner 220x220 pen solid 1 #C4D9FE brush #CEE3F2",
                          // 336 wanted, 242 available: s = 46, b = 57, gap 14.
                          "RoundRect (51,315,97,361) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
                          "RoundRect (111,315,157,361) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
                          "RoundRect (171,310,228,367) corner 100x100 pen solid 1 #D4E7F5 brush #5C87FE",
                          "RoundRect (242,315,288,361) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
                          "RoundRect (302,315,348,361) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE"));
  // The placeholder has half the cover's side and sits in its middle: a cover of 166 gives 83, at
  // 117 + 41 and 51 + 41.
  EXPECT_THAT(Only(lines, "StretchBlt"), ElementsAre("StretchBlt (158,92) 83x83 from mem (0,0) 32x32 srccopy"));
  // Three selections serve five buttons, because the font stays selected between neighbours of the
  // same size and changes around the play button. The heights follow the shrunk sides: 46 - 10 =
  // 36 and 57 - 14 = 43.
  EXPECT_THAT(Only(lines, "SelectObject font \"FontAwesome\""),
              ElementsAre("SelectObject font \"FontAwesome\" -36 400", "SelectObject font \"FontAwesome\" -43 400",
                          "SelectObject font \"FontAwesome\" -36 400"));
  // A third of the 298 pixels is 99.3, cut to 99, so the played part ends at 150. The last fill is
  // the edge bar: about six tenths of the card's width, 220 of 366, centred, with its lower edge 2
  // pixels above the card's.
  EXPECT_THAT(Only(lines, "FillSolidRect"),
              ElementsAre("FillSolidRect (0,0,400,600) #E5F3FE", "FillSolidRect (51,385,349,392) #C7DCEC",
                          "FillSolidRect (51,385,150,392) #5C87FE",
                          // The volume bar, full at the default volume of 100.
                          "FillSolidRect (110,444,290,450) #C7DCEC", "FillSolidRect (110,444,290,450) #5C87FE",
                          "FillSolidRect (90,575,310,581) #D2E5F4"));
  EXPECT_THAT(Only(lines, "DrawText \"0"),
              ElementsAre("DrawText \"01:08\" (51,402,349,424) left vcenter singleline noprefix font \"Arial\" -15 "
                          "400 text #858B90 bk transparent",
                          "DrawText \"03:57\" (51,402,349,424) right vcenter singleline noprefix font \"Arial\" -15 "
                          "400 text #858B90 bk transparent"));
}

// Rows are 20 pixels high and start 24 apart, at 484, 508 and 532. The third ends at 552, past the
// content's bottom of 549, and is still drawn; the fourth entry gets no row.
TEST(PreviewGeometry, FourEntriesShowThreeRowsTheFirstHighlighted) {
  const std::vector<std::string> lines = Paint(kTall, [](PlayerSettings& s) {
    s.m_bShowPlaylist = 1;
    // The fields are file, title, artist and cover, and trailing ones may be left out. The second
    // entry has an empty title, which is why its row reads "Track".
    s.m_arrPlaylist = {u"a.mp3|One & Two|A|c.png", u"b.mp3||B", u"c.mp3|Three", u"d.mp3|Four"};
  });
  // Below the volume bar (y 462, room since 508 < 549); the last row runs past the content area.
  EXPECT_THAT(Only(lines, "FillSolidRect (51,"),
              ElementsAre("FillSolidRect (51,385,349,392) #C7DCEC", "FillSolidRect (51,385,150,392) #5C87FE",
                          "FillSolidRect (51,484,349,504) #D2E4FE", "FillSolidRect (51,508,349,528) #DAEBF8",
                          "FillSolidRect (51,532,349,552) #DAEBF8"));
  const char* const kRow =
      " left vcenter singleline noprefix endellipsis font \"Arial\" -15 400 text #858B90 bk transparent";
  // This prefix picks up "Track" and "Three" but would pass over "Four", so the number of rows
  // rests on the fills checked above.
  EXPECT_THAT(Only(lines, "DrawText \"T"), ElementsAre(std::string("DrawText \"Track\" (51,508,349,528)") + kRow,
                                                       std::string("DrawText \"Three\" (51,532,349,552)") + kRow));
  // The ampersand is drawn as it is, in the title and in the row.
  EXPECT_THAT(Only(lines, "DrawText \"One"),
              ElementsAre("DrawText \"One & Two\" (51,226,349,260) center vcenter singleline noprefix endellipsis "
                          "font \"Arial\" -27 700 text #5C87FE bk transparent",
                          std::string("DrawText \"One & Two\" (51,484,349,504)") + kRow));
}

// One row of the table below: the lines of a paint in rect that start with prefix must equal
// expected in number, order and text.
struct LayoutCase {
  const char* name;
  RECT rect;
  std::function<void(PlayerSettings&)> change;
  // The prefix chooses the kind of call and, through the first digits of its coordinates, the
  // place: "RoundRect (1" takes shapes whose left edge begins with 1, such as 12, 17 and 121, and
  // leaves out the dark shadow at 22. Text is compared as UTF-8 bytes, so \xEF matches the button
  // glyphs, whose code points from U+F01E to U+F074 all begin with that byte.
  const char* prefix;
  std::vector<std::string> expected;
};

class PreviewLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PreviewLayout, DrawsWhatTheSettingsCallFor) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(Only(Paint(c.rect, c.change), c.prefix), c.expected);
}

// Without a cover the title starts at the top of the content, 88 pixels higher than the usual 139:
// the cover's 79 and the gap of 9. What follows moves up by the same 88, so the play button goes
// from 223 to 135 and the times from 299 to 211.
const char* const kTitleAtTop =
    "DrawText \"Soft Relief\" (51,51,269,85) center vcenter singleline noprefix endellipsis font \"Arial\" -27 700 "
    "text #5C87FE bk transparent";

// Several cases sit on a boundary. A rectangle 34 wide leaves 34 - 2 * 17 = 0 for the card, so the
// background alone is painted. Shadow offsets of 0 and -4 draw no shadow, while 5 and -3 draw
// both, one moved by (5,-3) and the other by (-5,3). A volume of 250 is held at 100 and one of -5
// at 0, which still records a fill, of no width. Play alone keeps its 80 pixels, centred: 51 +
// (218 - 80) / 2 = 120.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewLayout,
    ::testing::Values(
        LayoutCase{"EmptyPlaylistHasNoCoverAndTheDefaultTexts",
                   kMinimum,
                   [](PlayerSettings& s) { s.m_arrPlaylist.clear(); },
                   "DrawText \"",
                   {kTitleAtTop,
                    "DrawText \"Embossed Echoes\" (51,89,269,111) center vcenter singleline noprefix endellipsis font "
                    "\"Arial\" -16 400 text #858B90 bk transparent",
                    "DrawText \"\uF01E\" (51,139,84,172) center vcenter singleline noprefix font \"FontAwesome\" -23 "
                    "400 text #5C87FE bk transparent",
                    "DrawText \"\uF048\" (95,139,128,172) center vcenter singleline noprefix font \"FontAwesome\" -23 "
                    "400 text #5C87FE bk transparent",
                    "DrawText \"\uF04B\" (139,135,180,176) center vcenter singleline noprefix font \"FontAwesome\" -27 "
                    "400 text #E5F3FE bk transparent",
                    "DrawText \"\uF051\" (191,139,224,172) center vcenter singleline noprefix font \"FontAwesome\" -23 "
                    "400 text #5C87FE bk transparent",
                    "DrawText \"\uF074\" (235,139,268,172) center vcenter singleline noprefix font \"FontAwesome\" -23 "
                    "400 text #5C87FE bk transparent",
                    "DrawText \"01:08\" (51,211,269,233) left vcenter singleline noprefix font \"Arial\" -15 400 text "
                    "#858B90 bk transparent",
                    "DrawText \"03:57\" (51,211,269,233) right vcenter singleline noprefix font \"Arial\" -15 400 text "
                    "#858B90 bk transparent"}},
        LayoutCase{"EntryWithoutCoverStartsTheTitleAtTheTop",
                   kMinimum,
                   [](PlayerSettings& s) { s.m_arrPlaylist = {u"a.mp3|Soft Relief|"}; },
                   "DrawText \"Soft",
                   {kTitleAtTop}},
        LayoutCase{"EntryWithoutCoverDrawsNoPicture",
                   kMinimum,
                   [](PlayerSettings& s) { s.m_arrPlaylist = {u"a.mp3|Soft Relief|Me"}; },
                   "StretchBlt",
                   {}},
        LayoutCase{"CoverSizeZeroDrawsNoCover",
                   kMinimum,
                   [](PlayerSettings& s) { s.m_nCoverSize = 0; },
                   "CreateCompatibleDC",
                   {}},
        LayoutCase{"NoButtonsLeaveNoRowAndNoSpacing",
                   kMinimum,
                   [](PlayerSettings& s) {
                     // With all five off, the row's 41 pixels and the 18 below it both go: the
                     // progress bar moves up from 282 to 223, where the row would have begun.
                     s.m_bShowRepeat = s.m_bShowPrevious = s.m_bShowPlayPause = s.m_bShowNext = s.m_bShowRandomize = 0;
                   },
                   "FillSolidRect (51",
                   {"FillSolidRect (51,223,269,230) #C7DCEC", "FillSolidRect (51,223,123,230) #5C87FE"}},
        LayoutCase{"NoButtonsCreateNoGlyphFont",
                   kMinimum,
                   [](PlayerSettings& s) {
                     s.m_bShowRepeat = s.m_bShowPrevious = s.m_bShowPlayPause = s.m_bShowNext = s.m_bShowRandomize = 0;
                   },
                   "SelectObject font \"FontAwesome\"",
                   {}},
        LayoutCase{
            "PlayAloneKeepsItsFullSizeCentred",
            kMinimum,
            [](PlayerSettings& s) { s.m_bShowRepeat = s.m_bShowPrevious = s.m_bShowNext = s.m_bShowRandomize = 0; },
            "RoundRect (120",
            {"RoundRect (120,223,200,303) corner 100x100 pen solid 1 #D4E7F5 brush #5C87FE"}},
        LayoutCase{"NoShadowsWithoutPositiveOffsets",
                   kMinimum,
                   [](PlayerSettings& s) { s.m_nShadowOffsetX = 0, s.m_nShadowOffsetY = -4; },
                   "RoundRect (",
                   {"RoundRect (17,17,303,323) corner 220x220 pen insideframe 1 #CCDFFE brush #E5F3FE",
                    "RoundRect (121,51,199,130) corner 220x220 pen solid 1 #C4D9FE brush #CEE3F2",
                    "RoundRect (51,227,84,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
                    "RoundRect (95,227,128,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
                    "RoundRect (139,223,180,264) corner 100x100 pen solid 1 #D4E7F5 brush #5C87FE",
                    "RoundRect (191,227,224,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
                    "RoundRect (235,227,268,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE"}},
        LayoutCase{"NoShadowsWithAlphaZero",
                   kMinimum,
                   [](PlayerSettings& s) { s.m_nShadowAlpha = 0; },
                   "RoundRect (17",
                   {"RoundRect (17,17,303,323) corner 220x220 pen insideframe 1 #CCDFFE brush #E5F3FE"}},
        LayoutCase{"DiagonalShadowsWithOneNegativeOffset",
                   kMinimum,
                   [](PlayerSettings& s) { s.m_nShadowOffsetX = 5, s.m_nShadowOffsetY = -3; },
                   "RoundRect (",
                   {"RoundRect (22,14,308,320) corner 220x220 pen null brush #CEE3F2",
                    "RoundRect (12,20,298,326) corner 220x220 pen null brush #FAFFFF",
                    "RoundRect (17,17,303,323) corner 220x220 pen insideframe 1 #CCDFFE brush #E5F3FE",
                    "RoundRect (121,51,199,130) corner 220x220 pen solid 1 #C4D9FE brush #CEE3F2",
                    "RoundRect (51,227,84,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
                    "RoundRect (95,227,128,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
                    "RoundRect (139,223,180,264) corner 100x100 pen solid 1 #D4E7F5 brush #5C87FE",
                    "RoundRect (191,227,224,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE",
                    "RoundRect (235,227,268,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE"}},
        LayoutCase{"SmallBorderRadiusStillRoundsTheCard",
                   kMinimum,
                   [](PlayerSettings& s) { s.m_nBorderRadius = 4, s.m_nBorderWidth = 3; },
                   "RoundRect (1",
                   {"RoundRect (12,12,298,318) corner 36x36 pen null brush #FAFFFF",
                    "RoundRect (17,17,303,323) corner 36x36 pen insideframe 3 #CCDFFE brush #E5F3FE",
                    "RoundRect (121,51,199,130) corner 220x220 pen solid 1 #C4D9FE brush #CEE3F2",
                    "RoundRect (139,223,180,264) corner 100x100 pen solid 1 #D4E7F5 brush #5C87FE",
                    "RoundRect (191,227,224,260) corner 100x100 pen solid 1 #D4E7F5 brush #E5F3FE"}},
        LayoutCase{"VolumeAboveHundredFillsTheBar",
                   kTall,
                   [](PlayerSettings& s) { s.m_nDefaultVolume = 250; },
                   "FillSolidRect (110",
                   {"FillSolidRect (110,444,290,450) #C7DCEC", "FillSolidRect (110,444,290,450) #5C87FE"}},
        LayoutCase{"VolumeBelowZeroLeavesTheBarEmpty",
                   kTall,
                   [](PlayerSettings& s) { s.m_nDefaultVolume = -5; },
                   "FillSolidRect (110",
                   {"FillSolidRect (110,444,290,450) #C7DCEC", "FillSolidRect (110,444,110,450) #5C87FE"}},
        LayoutCase{"VolumeHalfFillsHalf",
                   kTall,
                   [](PlayerSettings& s) { s.m_nDefaultVolume = 50; },
                   "FillSolidRect (110",
                   {"FillSolidRect (110,444,290,450) #C7DCEC", "FillSolidRect (110,444,200,450) #5C87FE"}},
        LayoutCase{"OneEntryShowsNoPlaylistRows",
                   kTall,
                   [](PlayerSettings& s) {
                     // The playlist is switched on, yet a single entry gets no rows. The prefix
                     // would catch rows starting at a y in the 400s, as the first one does at 484
                     // in the test with four entries, and passes over the progress bar at 385.
                     s.m_bShowPlaylist = 1;
                     s.m_arrPlaylist.resize(1);
                   },
                   "FillSolidRect (51,4",
                   {}},
        LayoutCase{"PlaylistNeedsRoomBelowTheVolumeBar",
                   kMinimum,
                   [](PlayerSettings& s) { s.m_bShowPlaylist = 1; },
                   "DrawText \"Raised",
                   {}},
        LayoutCase{"UnknownPlayIconLeavesThePlayButtonBlank",
                   kMinimum,
                   [](PlayerSettings& s) { s.m_strPlayIcon = u"Play"; },
                   "DrawText \"\xEF",
                   {"DrawText \"\uF01E\" (51,227,84,260) center vcenter singleline noprefix font \"FontAwesome\" -23 "
                    "400 text #5C87FE bk transparent",
                    "DrawText \"\uF048\" (95,227,128,260) center vcenter singleline noprefix font \"FontAwesome\" -23 "
                    "400 text #5C87FE bk transparent",
                    "DrawText \"\uF051\" (191,227,224,260) center vcenter singleline noprefix font \"FontAwesome\" -23 "
                    "400 text #5C87FE bk transparent",
                    "DrawText \"\uF074\" (235,227,268,260) center vcenter singleline noprefix font \"FontAwesome\" -23 "
                    "400 text #5C87FE bk transparent"}},
        LayoutCase{"UnknownPlayIconStillDrawsThePlayButton",
                   kMinimum,
                   [](PlayerSettings& s) { s.m_strPlayIcon = u"Play"; },
                   "RoundRect (139",
                   {"RoundRect (139,223,180,264) corner 100x100 pen solid 1 #D4E7F5 brush #5C87FE"}},
        LayoutCase{"LongFaceNameIsCutTo31Characters",
                   kMinimum,
                   [](PlayerSettings& s) { s.m_strFontName = u"Abcdefghij Klmnopqrst Uvwxyz 0123456789"; },
                   "SelectObject font \"Abc",
                   {"SelectObject font \"Abcdefghij Klmnopqrst Uvwxyz 01\" -27 700",
                    "SelectObject font \"Abcdefghij Klmnopqrst Uvwxyz 01\" -16 400",
                    "SelectObject font \"Abcdefghij Klmnopqrst Uvwxyz 01\" -27 700",
                    "SelectObject font \"Abcdefghij Klmnopqrst Uvwxyz 01\" -27 700",
                    "SelectObject font \"Abcdefghij Klmnopqrst Uvwxyz 01\" -15 400"}},
        LayoutCase{"InvertedRectangleIsNormalised",
                   RECT{320, 340, 0, 0},
                   {},
                   "FillSolidRect (0",
                   {"FillSolidRect (0,0,320,340) #E5F3FE"}},
        LayoutCase{"EmptyRectanglePaintsNothing", RECT{10, 10, 10, 200}, {}, "", {}},
        LayoutCase{"RectangleTooSmallForTheCardPaintsOnlyTheBackground",
                   RECT{0, 0, 34, 200},
                   {},
                   "",
                   {"FillSolidRect (0,0,34,200) #E5F3FE"}}),
    CaseName);

}  // namespace

namespace {

// Whatever a paint selects and sets, the context ends as it began and every object made is freed.
TEST(PreviewGeometry, LeavesTheContextAsItFoundIt) {
  // The variants take different paths through the paint: defaults, playlist rows, no entries,
  // title, artist and play button off, and randomize as the one button left. A path that skipped a
  // restoring call, or made an object without freeing it, would show in the checks after the
  // paint.
  const std::vector<std::function<void(PlayerSettings&)>> changes = {
      [](PlayerSettings&) {},
      [](PlayerSettings& s) { s.m_bShowPlaylist = 1; },
      [](PlayerSettings& s) { s.m_arrPlaylist.clear(); },
      [](PlayerSettings& s) { s.m_bShowArtist = s.m_bShowTitle = s.m_bShowPlayPause = 0; },
      [](PlayerSettings& s) { s.m_bShowRepeat = s.m_bShowPrevious = s.m_bShowPlayPause = s.m_bShowNext = 0; },
  };
  // At 30 x 30 the card's two margins of 17 do not fit, so this rectangle covers a paint that
  // stops after the background.
  for (const RECT& rect : {kMinimum, kTall, RECT{0, 0, 30, 30}}) {
    for (const auto& change : changes) {
      CQuorvexExtension object;
      change(object.m_settings);
      RecordingDeviceContext dc;
      // The host's font, pen, brush and colours differ from those of a new context, so a paint
      // that put back defaults instead of the values it found would fail.
      platform::HFONT font = platform::CreateFontIndirect(LogFont{-13, FW_BOLD, u"Host Font"});
      platform::HPEN pen = platform::CreatePen(PS_SOLID, 2, 0x00112233);
      platform::HBRUSH brush = platform::CreateSolidBrush(0x00445566);
      dc.SelectObject(font);
      dc.SelectObject(pen);
      dc.SelectObject(brush);
      dc.SetTextColor(0x00778899);
      dc.SetBkColor(0x00010203);
      dc.SetBkMode(OPAQUE);
      // Counted after the host's own three objects are made, so any difference later is what the
      // paint made and did not free.
      const int live = platform::LiveDrawingObjects();

      DrawOn(object, &dc, &rect);

      EXPECT_EQ(dc.GetCurrentFont(), font);
      EXPECT_EQ(dc.GetCurrentPen(), pen);
      EXPECT_EQ(dc.GetCurrentBrush(), brush);
      EXPECT_EQ(dc.GetTextColor(), 0x00778899u);
      EXPECT_EQ(dc.GetBkColor(), 0x00010203u);
      EXPECT_EQ(dc.GetBkMode(), OPAQUE);
      EXPECT_EQ(platform::LiveDrawingObjects(), live);
      platform::DeleteObject(font);
      platform::DeleteObject(pen);
      platform::DeleteObject(brush);
    }
  }
}

// Point sizes become pixels at the context's resolution and are brought back to 96 dpi, rounding twice.
TEST(PreviewGeometry, TextFontsAreScaledBackTo96Dpi) {
  struct Case {
    int dpi, title, artist, time;
  };
  // A title of 20 points fits the expected heights and shows the two roundings. At 96 dpi it is
  // 26.7 pixels, rounded to 27. At 120 dpi it is 33.3, rounded to 33, which is 26.4 back at 96, so
  // 26. At 192 dpi it is 53.3, rounded to 53, which comes back as 26.5 and is rounded up to 27.
  for (const Case& c : {Case{96, 27, 16, 15}, Case{120, 26, 16, 14}, Case{144, 27, 16, 15}, Case{192, 27, 16, 15}}) {
    CQuorvexExtension object;
    RecordingDeviceContext dc(c.dpi);
    DrawOn(object, &dc, &kMinimum);
    const std::string title = "SelectObject font \"Arial\" -" + std::to_string(c.title) + " 700";
    EXPECT_THAT(Only(dc.Lines(), "SelectObject font \"Arial\""),
                ElementsAre(title, "SelectObject font \"Arial\" -" + std::to_string(c.artist) + " 400", title, title,
                            "SelectObject font \"Arial\" -" + std::to_string(c.time) + " 400"))
        << c.dpi;
    // Glyph heights are pixels already.
    EXPECT_THAT(Only(dc.Lines(), "SelectObject font \"FontAwesome\" -2"),
                ElementsAre("SelectObject font \"FontAwesome\" -23 400", "SelectObject font \"FontAwesome\" -27 400",
                            "SelectObject font \"FontAwesome\" -23 400"));
  }
}

// No range is enforced on sizes; the extremes must neither overflow nor leave anything behind.
TEST(PreviewGeometry, ExtremeSizesStayWithinBounds) {
  for (int extreme : {2147483647, -2147483647 - 1}) {
    CQuorvexExtension object;
    PlayerSettings& s = object.m_settings;
    s.m_nFontSize = s.m_nSpacing = s.m_nProgressThickness = s.m_nBorderWidth = s.m_nBorderRadius = extreme;
    s.m_nCoverSize = s.m_nCoverRadius = s.m_nControlSize = s.m_nControlRadius = s.m_nPadding = extreme;
    s.m_nShadowOffsetX = s.m_nShadowOffsetY = s.m_nShadowAlpha = s.m_nDefaultVolume = extreme;
    s.m_bShowPlaylist = 1;
    const int live = platform::LiveDrawingObjects();
    RecordingDeviceContext dc;
    // The width of this rectangle is 4294967295, more than an int can hold, so the edges have to
    // be limited before they are subtracted. The first recorded line shows the limit, 16777216 or
    // 2 to the 24th, in both directions.
    const RECT huge{-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647};
    DrawOn(object, &dc, &huge);
    EXPECT_EQ(dc.Lines().front(), "FillSolidRect (-16777216,-16777216,16777216,16777216) #E5F3FE");
    // The second paint uses the same context with an ordinary rectangle, so the extreme settings
    // meet normal geometry too, and any state left over from the first paint would still be there.
    DrawOn(object, &dc, &kMinimum);
    EXPECT_EQ(platform::LiveDrawingObjects(), live);
    EXPECT_EQ(dc.GetCurrentFont(), platform::GetSystemFont());
  }
}

// A missing rectangle and a missing context are tried in turn. The recording must stay empty: even
// a selection that was undone afterwards would count as a call.
TEST(PreviewGeometry, NullArgumentsPaintNothing) {
  CQuorvexExtension object;
  RecordingDeviceContext dc;
  DrawOn(object, &dc, nullptr);
  DrawOn(object, nullptr, &kMinimum);
  EXPECT_TRUE(dc.Calls().empty());
}

}  // namespace

namespace {

// The waveform style draws the first track's waveform as bars in a taller channel, one third played;
// a first track without one keeps the bar.
TEST(PreviewGeometry, TheWaveformStyleDrawsTheFirstTracksWaveform) {
  // The braces set all points to zero, so the first 100 stay silent and the loop makes the rest
  // loud.
  WaveformPoints points{};
  for (int p = 100; p < kWaveformPoints; ++p) points[p] = 255;
  // The artist and cover are empty but keep their separators, because the fields are found by
  // position: the length of 61 is the fifth and the waveform the sixth.
  const WideString entry = u"a.mp3|A|||61|" + FormatWaveformField(points) + u"|-14.0/-1.0";
  const auto lines = Only(Paint(RECT{0, 0, 320, 340},
                                [&](PlayerSettings& s) {
                                  s.m_bWaveformProgress = 1;
                                  s.m_arrPlaylist = {entry};
                                }),
                          "FillSolidRect (");
  ASSERT_GE(lines.size(), 75u);
  EXPECT_EQ(lines[1], "FillSolidRect (51,194,269,234) #C7DCEC");
  // A silent bar still gets 2 pixels, centred on the channel's middle at 214.
  EXPECT_EQ(lines[2], "FillSolidRect (51,213,53,215) #5C87FE");     // silent, played
  // A loud bar is 32 high, leaving 4 pixels of the channel above and below. Its colour is the
  // active colour at 35 of 255 over the track: red is 199 - 107 * 35 / 255 = 184.3, written B8.
  EXPECT_EQ(lines[40], "FillSolidRect (165,198,167,230) #B8D0EE");  // loud, to come
  EXPECT_EQ(lines[74], "FillSolidRect (267,198,269,230) #B8D0EE");

  // The style is still on, but this entry has no waveform field, so the plain bar 7 pixels high
  // comes back with a third of its width played.
  const auto plain = Only(Paint(RECT{0, 0, 320, 340},
                                [](PlayerSettings& s) {
                                  s.m_bWaveformProgress = 1;
                                  s.m_arrPlaylist = {u"a.mp3|A||"};
                                }),
                          "FillSolidRect (51,194");
  EXPECT_THAT(plain, ElementsAre("FillSolidRect (51,194,269,201) #C7DCEC", "FillSolidRect (51,194,123,201) #5C87FE"));
}

}  // namespace

namespace {

// The speed pill and the skip buttons' seconds sit in a row of their own under the times, and push
// the volume slider down; with both off nothing of them is drawn.
TEST(PreviewGeometry, TheSpeedControlAndTheSkipsGetARowOfTheirOwn) {
  // Takes up to ten lines after the one that draws the end time, stopping where the recording
  // ends. It relies on the paint having drawn "03:57", as the default settings do.
  const auto after = [](const std::vector<std::string>& lines) {
    const auto times = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.rfind("DrawText \"03:57\"", 0) == 0; });
    return std::vector<std::string>(times + 1, std::min(times + 11, lines.end()));
  };
  const std::string text = " center vcenter singleline noprefix font \"Arial\" -15 400 text #858B90 bk transparent";
  // The row starts at 438, 14 below the times, and is 24 high. Its three boxes are 48 wide with
  // gaps of 16, the pill centred on 200 and a skip on either side. The volume bar moves down by
  // 32, from 444 to 476. The back step is set here, while the 30 forward comes from the defaults.
  EXPECT_THAT(after(Paint(kTall,
                          [](PlayerSettings& s) {
                            s.m_bShowSpeed = 1;
                            s.m_bShowSkip = 1;
                            s.m_nSkipBack = 10;
                          })),
              ElementsAre("SelectObject pen solid 1 #5C87FE", "SelectObject brush #DAEBF8",
                          "RoundRect (176,438,224,462) corner 24x24 pen solid 1 #5C87FE brush #DAEBF8",
                          "DrawText \"1×\" (176,438,224,462)" + text, "SelectObject brush #FFFFFF",
                          "SelectObject pen solid 1 #000000", "DrawText \"−10\" (112,438,160,462)" + text,
                          "DrawText \"+30\" (240,438,288,462)" + text, "FillSolidRect (110,476,290,482) #C7DCEC",
                          "FillSolidRect (110,476,290,482) #5C87FE"));
  EXPECT_THAT(after(Paint(kTall)), testing::Contains("FillSolidRect (110,444,290,450) #C7DCEC"));
}

}  // namespace

namespace {

// With the list's lengths on, a row whose track has a stored length shows it at its right, the title
// giving way; a row without one, or the list without lengths, draws as before.
TEST(PreviewGeometry, PlaylistRowsShowTheirStoredLengthsWhenTheListShowsLengths) {
  // Returns the text lines of one paint, each cut before " singleline" so that the text, rectangle
  // and alignment remain. The fifth field is the length in seconds: 61 is shown as 1:01, and 3725
  // = 3600 + 2 * 60 + 5 as 1:02:05. Beta has no such field.
  const auto texts = [](bool lengths) {
    std::vector<std::string> drawn;
    for (const std::string& line : Paint(kTall, [&](PlayerSettings& s) {
           s.m_bShowPlaylist = 1;
           s.m_bShowLengths = lengths ? 1 : 0;
           s.m_arrPlaylist = {u"a.mp3|Alpha|||61", u"b.mp3|Beta||", u"c.mp3|Gamma|||3725"};
         }))
      if (line.rfind("DrawText \"", 0) == 0) drawn.push_back(line.substr(0, line.find(" singleline")));
    return drawn;
  };
  const std::vector<std::string> off = texts(false);
  const std::vector<std::string> on = texts(true);
  EXPECT_THAT(off, testing::Contains(testing::StartsWith("DrawText \"Alpha\" (")));
  EXPECT_THAT(off, testing::Not(testing::Contains(testing::StartsWith("DrawText \"1:01\""))));
  EXPECT_THAT(on, testing::Contains(testing::StartsWith("DrawText \"1:01\" (")));
  EXPECT_THAT(on, testing::Contains(testing::StartsWith("DrawText \"1:02:05\" (")));
  // Beta's row keeps its full width; Alpha's title (its row's, after the one above the buttons) gives way
  // to its length.
  const auto rowOf = [](const std::vector<std::string>& lines, const std::string& title) {
    // The first entry's title is drawn above the buttons and again in its row. The rows are
    // painted later, so keeping the last match gives the row's line.
    std::string last;
    for (const std::string& line : lines)
      if (line.rfind("DrawText \"" + title + "\" (", 0) == 0) last = line;
    return last;
  };
  EXPECT_EQ(rowOf(on, "Beta"), rowOf(off, "Beta"));
  EXPECT_NE(rowOf(on, "Alpha"), rowOf(off, "Alpha"));
}

}  // namespace
