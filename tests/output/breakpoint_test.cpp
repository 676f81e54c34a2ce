/*
 * Checks the style rules written for one breakpoint. A record is six values joined by bars and
 * stored under the breakpoint's number as text; whatever it leaves empty comes from the current
 * settings, and the sizes are then derived and bounded. The fixture starts from default settings
 * with their own record under -1.
 */
#include <gtest/gtest.h>

#include "output/breakpoint_stylesheet.h"
#include "settings/breakpoint_values.h"
#include "settings/player_settings.h"
#include "tests/support/expected_text.h"

namespace {

using testing_support::Crlf;
using testing_support::kDefaultBreakpointRules;
using testing_support::Utf8;

// A new widget's settings and breakpoint records, as the page object keeps them.
class BreakpointCss : public testing::Test {
 protected:
  BreakpointCss() {
    SetDefaultSettings(m_settings);
    m_breakpoints[u"-1"] = FormatBreakpointRecord(CurrentBreakpointValues(m_settings));
  }
  std::string Css(int breakpoint) const { return Utf8(GetBreakpointCss(m_settings, m_breakpoints, breakpoint)); }

  PlayerSettings m_settings{};
  StringMap m_breakpoints;
};

TEST_F(BreakpointCss, MissingEntryWritesTheCurrentSettings) {
  EXPECT_EQ(Css(768), Crlf(kDefaultBreakpointRules));
  // A key written with leading zeros never matches.
  m_breakpoints[u"08"] = u"20|20|20|20|20|20";
  EXPECT_EQ(Css(8), Crlf(kDefaultBreakpointRules));
  // An empty record counts as no record, so the current settings are used whole.
  m_breakpoints[u"5"] = u"";
  EXPECT_EQ(Css(5), Crlf(kDefaultBreakpointRules));
}

TEST_F(BreakpointCss, EntryWithEmptyItems) {
  // Items three, four and six are empty and keep 12, 8 and 180. Padding 20 gives 20 / 2 = 10
  // outside and 20 + 10 = 30 at the sides; control size 30 gives 30 + 40 = 70 for play and 30 + 24
  // = 54 for the round buttons.
  m_breakpoints[u"768"] = u"10|20|||30|";
  EXPECT_EQ(Css(768), Crlf(R"(#$ID$
{
   font-size: 13px;
   padding: 10px;
}
#$ID$ .plm-player
{
   padding: 20px 30px;
}
#$ID$ .plm-playlist
{
   padding: 8px 12px;
}
#$ID$ .plm-cover
{
   width: min(100%, 180px);
}
#$ID$ .plm-play
{
   width: 70px;
   height: 70px;
}
#$ID$ .plm-round
{
   width: 54px;
   height: 54px;
}
#$ID$ .plm-repeat,
#$ID$ .plm-randomize
{
   width: 30px;
   height: 30px;
}
)"));
  // Reading the rules neither loads nor stores anything.
  EXPECT_EQ(m_settings.m_nFontSize, 12);
  EXPECT_EQ(Css(-1), Crlf(kDefaultBreakpointRules));
}

TEST_F(BreakpointCss, NonNumericItemsCountAsZeroAndTakeTheBounds) {
  // Leading blanks, a plus sign and trailing letters are tolerated: " -8" is -8, "5px" is 5, "+3"
  // is 3. Text without a number is 0, and a seventh item is ignored. The vertical player padding
  // keeps -8, while the outer padding stops at 0 and the side padding at 18.
  m_breakpoints[u"-1"] = u"x| -8|5px|+3|abc|-10|ignored";
  EXPECT_EQ(Css(-1), Crlf(R"(#$ID$
{
   font-size: 8px;
   padding: 0px;
}
#$ID$ .plm-player
{
   padding: -8px 18px;
}
#$ID$ .plm-playlist
{
   padding: 3px 5px;
}
#$ID$ .plm-cover
{
   width: min(100%, 0px);
}
#$ID$ .plm-play
{
   width: 48px;
   height: 48px;
}
#$ID$ .plm-round
{
   width: 36px;
   height: 36px;
}
#$ID$ .plm-repeat,
#$ID$ .plm-randomize
{
   width: 20px;
   height: 20px;
}
)"));
}

}  // namespace
