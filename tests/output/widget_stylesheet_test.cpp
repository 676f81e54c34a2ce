/*
 * Checks the widget stylesheet that GetWidgetCss builds from a PlayerSettings value. Every test
 * starts from a fresh set of defaults, changes the fields it is about and compares the result as
 * UTF-8. Two tests compare the entire text, so a change to any rule, its order or its spacing
 * shows up there; the others search for one rule or single declarations. The expected text keeps
 * $ID$ as it is, because the function leaves that placeholder in its output.
 */
#include "output/widget_stylesheet.h"

#include <gtest/gtest.h>

#include "settings/player_settings.h"
#include "tests/support/expected_text.h"

namespace {

using testing_support::Crlf;
using testing_support::Utf8;

// Returns a new value for each call, so a field changed by one test or table row cannot leak into
// the next.
PlayerSettings Defaults() {
  PlayerSettings settings{};
  SetDefaultSettings(settings);
  return settings;
}

// The complete stylesheet for default settings. Several values are derived: the outer padding of
// 17px is half the panel's 34px, and the panel's side padding is 34 + 10 = 44px. The border colour
// #CCDFFE equals the control colour mixed into the background with weight 45, as in the MixColors
// test.
const char* const kDefaultCss = R"(#qx_$ID$
{
   height: auto !important;
}
#$ID$
{
   width: 100%;
   height: 100%;
   padding: 17px;
   background: rgba(229,243,254,1.00);
   color: #5C87FE;
   font-family: "Arial";
   font-size: 16px;
}
#$ID$ .plm-player
{
   padding: 34px 44px;
   border-radius: 110px;
   background: #E5F3FE;
   border: 0px solid #CCDFFE;
   gap: 18px;
   box-shadow: 5px 5px 10px rgba(206,227,242,1.00), -5px -5px 10px rgba(250,255,255,1.00);
}
#$ID$ .plm-cover
{
   width: min(100%, 180px);
   aspect-ratio: 1;
   border-radius: 110px;
   background: #CEE3F2;
   box-shadow: inset 5px 5px 10px rgba(206,227,242,1.00), inset -5px -5px 10px rgba(250,255,255,1.00);
}
#$ID$ .plm-title
{
   color: #5C87FE;
}
#$ID$ .plm-artist,
#$ID$ .plm-duration-row,
#$ID$ .plm-volume-row
{
   color: #858B90;
}
#$ID$ .plm-button
{
   color: #5C87FE;
}
#$ID$ .plm-button:hover
{
   color: #E74C3C;
}
#$ID$ .plm-round,
#$ID$ .plm-edge
{
   background: #E5F3FE;
   box-shadow: 5px 5px 10px #CEE3F2, -5px -5px 10px #FAFFFF;
}
#$ID$ .plm-round.pressed
{
   box-shadow: inset 5px 5px 10px #CEE3F2, inset -5px -5px 10px #FAFFFF;
}
#$ID$ .plm-play,
#$ID$ .plm-audio-progress
{
   background: #5C87FE;
}
#$ID$ .plm-audio-progress::after
{
   border-color: #5C87FE;
}
#$ID$ .plm-play
{
   width: 80px;
   height: 80px;
   border-radius: 50px;
}
#$ID$ .plm-round
{
   width: 64px;
   height: 64px;
   border-radius: 50px;
}
#$ID$ .plm-repeat,
#$ID$ .plm-randomize
{
   width: 40px;
   height: 40px;
}
#$ID$ .plm-audio-control
{
   background: #C7DCEC;
   height: 7px;
}
#$ID$ .plm-volume
{
   accent-color: #5C87FE;
}
#$ID$ .plm-volume::-moz-range-progress,
#$ID$ .plm-volume::-moz-range-thumb
{
   background: #5C87FE;
}
#$ID$ .plm-playlist
{
   color: #858B90;
   background: #CEE3F2;
   padding: 8px 12px;
   border-radius: 50px;
   clip-path: inset(0 round 50px);
}
#$ID$ .plm-playlist-item.active
{
   color: #5C87FE;
   background: #CEE3F2;
}
)";

// The stylesheet ends its lines with CR LF, so the raw literal goes through Crlf before the
// comparison.
TEST(WidgetCss, DefaultsGiveTheTwentyRules) { EXPECT_EQ(Utf8(GetWidgetCss(Defaults())), Crlf(kDefaultCss)); }

// Sets the panel's inputs explicitly, so the example holds even if the defaults change. Colours
// are stored with red in the low byte: 0x00F2E3CE becomes 206,227,242.
TEST(WidgetCss, PanelRuleOfTheWorkedExample) {
  PlayerSettings s = Defaults();
  s.m_nPadding = 34;
  s.m_nBorderRadius = 110;
  s.m_clrBackground = 0x00FEF3E5;
  s.m_nBorderWidth = 0;
  s.m_clrControl = 0x00FE875C;
  s.m_nSpacing = 18;
  s.m_nShadowOffsetX = 5;
  s.m_nShadowOffsetY = 5;
  s.m_nShadowBlur = 10;
  s.m_nShadowAlpha = 255;
  s.m_clrInfoBackground = 0x00F2E3CE;
  s.m_clrShadow = 0x00FFFFFA;
  const std::string rule = Crlf(R"(#$ID$ .plm-player
{
   padding: 34px 44px;
   border-radius: 110px;
   background: #E5F3FE;
   border: 0px solid #CCDFFE;
   gap: 18px;
   box-shadow: 5px 5px 10px rgba(206,227,242,1.00), -5px -5px 10px rgba(250,255,255,1.00);
}
)");
  std::string css = Utf8(GetWidgetCss(s));
  // The closing brace before the rule and the cover selector after it also fix where the rule
  // stands, and show that nothing follows its last declaration.
  EXPECT_NE(css.find("}\r\n" + rule + "#$ID$ .plm-cover\r\n"), std::string::npos) << css;
}

// Lower bounds, halves, the font-size table, alpha and a font name with spaces, in one text.
TEST(WidgetCss, DerivedValuesTakeTheirBounds) {
  PlayerSettings s = Defaults();
  s.m_strFontName = u"Times New Roman";
  s.m_nFontSize = 7;
  s.m_nBackgroundAlpha = 0;
  // The outer padding stops at 0, and the panel's side padding is max(18, -3 + 10) = 18px. The
  // panel's vertical padding has no lower bound and is written as -3px.
  s.m_nPadding = -3;
  s.m_nSpacing = -4;
  s.m_nCoverSize = -10;
  // Each kind of button has its own lower bound: 48px for play, 36px for the round ones and 20px
  // for repeat and randomize.
  s.m_nControlSize = 0;
  // The buttons take the radius as given, while the playlist raises it to at least 8px.
  s.m_nControlRadius = 4;
  // Half of 5 rounds down to 2, which is then raised to the smallest bar height, 3px.
  s.m_nProgressThickness = 5;
  s.m_nBorderWidth = 2;
  s.m_nShadowOffsetX = -3;
  s.m_nShadowOffsetY = 0;
  s.m_nShadowBlur = 7;
  // The shadow settings reach the panel and the cover only. The round and edge buttons keep 5px
  // 5px 10px and opaque hex colours in the expected text.
  s.m_nShadowAlpha = 128;
  // Separates two settings that share a default colour: title, buttons and active item turn black,
  // while the play button, progress bar and volume slider stay #5C87FE.
  s.m_clrControl = 0x00000000;
  s.m_clrBackground = 0x00FFFFFF;
  const char* const expected = R"(#qx_$ID$
{
   height: auto !important;
}
#$ID$
{
   width: 100%;
   height: 100%;
   padding: 0px;
   background: rgba(255,255,255,0.00);
   color: #000000;
   font-family: "Times New Roman";
   font-size: 9.3px;
}
#$ID$ .plm-player
{
   padding: -3px 18px;
   border-radius: 110px;
   background: #FFFFFF;
   border: 2px solid #D2D2D2;
   gap: 0px;
   box-shadow: -3px 0px 7px rgba(206,227,242,0.50), --3px -0px 7px rgba(250,255,255,0.50);
}
#$ID$ .plm-cover
{
   width: min(100%, 0px);
   aspect-ratio: 1;
   border-radius: 110px;
   background: #CEE3F2;
   box-shadow: inset -3px 0px 7px rgba(206,227,242,0.50), inset --3px -0px 7px rgba(250,255,255,0.50);
}
#$ID$ .plm-title
{
   color: #000000;
}
#$ID$ .plm-artist,
#$ID$ .plm-duration-row,
#$ID$ .plm-volume-row
{
   color: #858B90;
}
#$ID$ .plm-button
{
   color: #000000;
}
#$ID$ .plm-button:hover
{
   color: #E74C3C;
}
#$ID$ .plm-round,
#$ID$ .plm-edge
{
   background: #FFFFFF;
   box-shadow: 5px 5px 10px #CEE3F2, -5px -5px 10px #FAFFFF;
}
#$ID$ .plm-round.pressed
{
   box-shadow: inset 5px 5px 10px #CEE3F2, inset -5px -5px 10px #FAFFFF;
}
#$ID$ .plm-play,
#$ID$ .plm-audio-progress
{
   background: #5C87FE;
}
#$ID$ .plm-audio-progress::after
{
   border-color: #5C87FE;
}
#$ID$ .plm-play
{
   width: 48px;
   height: 48px;
   border-radius: 4px;
}
#$ID$ .plm-round
{
   width: 36px;
   height: 36px;
   border-radius: 4px;
}
#$ID$ .plm-repeat,
#$ID$ .plm-randomize
{
   width: 20px;
   height: 20px;
}
#$ID$ .plm-audio-control
{
   background: #C7DCEC;
   height: 3px;
}
#$ID$ .plm-volume
{
   accent-color: #5C87FE;
}
#$ID$ .plm-volume::-moz-range-progress,
#$ID$ .plm-volume::-moz-range-thumb
{
   background: #5C87FE;
}
#$ID$ .plm-playlist
{
   color: #858B90;
   background: #CEE3F2;
   padding: 8px 12px;
   border-radius: 8px;
   clip-path: inset(0 round 8px);
}
#$ID$ .plm-playlist-item.active
{
   color: #000000;
   background: #CEE3F2;
}
)";
  EXPECT_EQ(Utf8(GetWidgetCss(s)), Crlf(expected));
}

// Single declarations of the edge cases, looked up line by line.
TEST(WidgetCss, EdgeValues) {
  struct Case {
    void (*set)(PlayerSettings&);
    // Pieces separated by '|', each of which must occur somewhere in the stylesheet. The indent
    // and CR LF keep a piece from matching part of a longer value, but nothing ties it to a
    // particular rule.
    const char* lines;
  };
  const Case cases[] = {
      {[](PlayerSettings& s) { s.m_nPadding = 35; }, "   padding: 17px;\r\n|   padding: 35px 45px;\r\n"},
      {[](PlayerSettings& s) { s.m_nPadding = 4; }, "   padding: 2px;\r\n|   padding: 4px 18px;\r\n"},
      {[](PlayerSettings& s) { s.m_nPadding = -3; }, "   padding: 0px;\r\n"},
      {[](PlayerSettings& s) { s.m_nProgressThickness = 7; }, "   height: 3px;\r\n"},
      {[](PlayerSettings& s) { s.m_nFontSize = 100; }, "   font-size: 12px;\r\n"},
      {[](PlayerSettings& s) { s.m_nFontSize = 0; }, "   font-size: 8px;\r\n"},
      // Extreme stored values wrap as on the 32-bit platform instead of overflowing.
      {[](PlayerSettings& s) { s.m_nControlSize = 2147483647; },
       "   width: 48px;\r\n   height: 48px;\r\n|   width: 2147483647px;\r\n"},
  };
  for (const Case& c : cases) {
    PlayerSettings s = Defaults();
    c.set(s);
    std::string css = Utf8(GetWidgetCss(s));
    std::string lines = c.lines;
    // The last piece has no '|' after it, so its end is set to the text's length; the next start
    // then lies past the end and stops the loop.
    for (size_t start = 0, end; start < lines.size(); start = end + 1) {
      end = lines.find('|', start);
      if (end == std::string::npos) end = lines.size();
      EXPECT_NE(css.find(lines.substr(start, end - start)), std::string::npos) << lines.substr(start, end - start);
    }
  }
}

// Quotes and backslashes get a backslash; angle brackets, line feeds and dollar signs become hex
// escapes. The space after a hex escape ends it and is not part of the name, hence two spaces in
// the last row. Escaping '<' keeps a name from closing a style element, and escaping '$' keeps it
// from containing the $ID$ placeholder.
TEST(WidgetCss, FontNameIsEscapedForTheCssString) {
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"Arial", "\"Arial\";"},
      {u"Times New Roman", "\"Times New Roman\";"},
      {u"Noto Sans 日本", "\"Noto Sans 日本\";"},
      {u"Bad\"Name", "\"Bad\\\"Name\";"},
      {u"Back\\slash", "\"Back\\\\slash\";"},
      {u"</style><script>x</script>", "\"\\3C /style\\3E \\3C script\\3E x\\3C /script\\3E \";"},
      {u"Two\nLines", "\"Two\\A Lines\";"},
      {u"$ID$ Sans", "\"\\24 ID\\24  Sans\";"},
  };
  for (auto [name, declaration] : cases) {
    PlayerSettings s = Defaults();
    s.m_strFontName = name;
    std::string css = Utf8(GetWidgetCss(s));
    // Matching through the line end proves that nothing of the name spills out after the closing
    // quote and semicolon.
    EXPECT_NE(css.find(std::string("\r\n   font-family: ") + declaration + "\r\n"), std::string::npos) << declaration;
  }
}

}  // namespace
