#include <gtest/gtest.h>

#include "tests/output/page_texts.h"
#include "tests/support/expected_text.h"

namespace {

using testing_support::Crlf;
using testing_support::kDefaultBreakpointRules;
using testing_support::Utf8;

TEST(BreakpointCss, MissingEntryWritesTheCurrentSettings) {
  testing_support::PageTexts object;
  EXPECT_EQ(Utf8(object.GetBreakPointCSS(0, 0, 768, 0)), Crlf(kDefaultBreakpointRules));
  // The other arguments are not read.
  EXPECT_EQ(Utf8(object.GetBreakPointCSS(-9, 123456, 768, 7)), Crlf(kDefaultBreakpointRules));
  // A key written with leading zeros never matches.
  object.m_mapBreakpoints[u"08"] = u"20|20|20|20|20|20";
  EXPECT_EQ(Utf8(object.GetBreakPointCSS(0, 0, 8, 0)), Crlf(kDefaultBreakpointRules));
  object.m_mapBreakpoints[u"5"] = u"";
  EXPECT_EQ(Utf8(object.GetBreakPointCSS(0, 0, 5, 0)), Crlf(kDefaultBreakpointRules));
}

TEST(BreakpointCss, EntryWithEmptyItems) {
  testing_support::PageTexts object;
  object.m_mapBreakpoints[u"768"] = u"10|20|||30|";
  EXPECT_EQ(Utf8(object.GetBreakPointCSS(0, 0, 768, 0)), Crlf(R"(#$ID$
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
  EXPECT_EQ(object.m_settings.m_nFontSize, 12);
  EXPECT_EQ(Utf8(object.GetBreakPointCSS(0, 0, -1, 0)), Crlf(kDefaultBreakpointRules));
}

TEST(BreakpointCss, NonNumericItemsCountAsZeroAndTakeTheBounds) {
  testing_support::PageTexts object;
  object.m_mapBreakpoints[u"-1"] = u"x| -8|5px|+3|abc|-10|ignored";
  EXPECT_EQ(Utf8(object.GetBreakPointCSS(0, 0, -1, 0)), Crlf(R"(#$ID$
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
