#include <gtest/gtest.h>

#include "core/quorvex_extension.h"
#include "tests/support/expected_text.h"

namespace {

using testing_support::Crlf;
using testing_support::kDefaultBreakpointRules;
using testing_support::Utf8;

TEST(BreakpointCss, MissingEntryWritesTheCurrentSettings) {
  CQuorvexExtension object;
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
  CQuorvexExtension object;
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
  CQuorvexExtension object;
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

TEST(BreakpointData, NewObjectHoldsTheDefaultsUnderMinusOne) {
  CQuorvexExtension object;
  EXPECT_EQ(object.m_nCurrentBreakpoint, -1);
  ASSERT_EQ(object.m_mapBreakpoints.size(), 1u);
  EXPECT_EQ(Utf8(object.m_mapBreakpoints.at(u"-1")), "12|34|12|8|40|180");
}

TEST(BreakpointData, SwitchingEditingAndComingBack) {
  CQuorvexExtension object;
  object.LoadBreakpointData(768, 0);
  EXPECT_EQ(object.m_nCurrentBreakpoint, 768);
  EXPECT_EQ(object.m_settings.m_nFontSize, 12);
  EXPECT_EQ(object.m_mapBreakpoints.count(u"768"), 0u);

  object.m_settings.m_nFontSize = 9;
  object.m_settings.m_nCoverSize = -2;
  object.StoreBreakpointData();
  object.m_settings.m_nPadding = 2147483647;
  object.StoreBreakpointData();  // replaces the entry
  ASSERT_EQ(object.m_mapBreakpoints.size(), 2u);
  EXPECT_EQ(Utf8(object.m_mapBreakpoints.at(u"768")), "9|2147483647|12|8|40|-2");

  object.LoadBreakpointData(-1, 5);
  EXPECT_EQ(object.m_nCurrentBreakpoint, -1);
  EXPECT_EQ(object.m_settings.m_nFontSize, 12);
  EXPECT_EQ(object.m_settings.m_nPadding, 34);
  EXPECT_EQ(object.m_settings.m_nCoverSize, 180);

  object.LoadBreakpointData(768, 0);
  EXPECT_EQ(object.m_settings.m_nPadding, 2147483647);
  EXPECT_EQ(object.m_settings.m_nCoverSize, -2);
}

TEST(BreakpointData, LoadReadsOnlyTheNonEmptyFields) {
  struct Case {
    const char16_t* value;
    int expected[6];  // font size, padding, playlist H, playlist V, control size, cover size
  };
  const Case cases[] = {
      {u"14||||50|", {14, 1, 2, 3, 50, 6}},
      {u"20", {20, 1, 2, 3, 4, 6}},
      {u"", {1, 1, 2, 3, 4, 6}},
      {u"x|-8| 7|+9|99999999999|-99999999999", {0, -8, 7, 9, 2147483647, -2147483648}},
      {u"|||||", {1, 1, 2, 3, 4, 6}},
  };
  for (const Case& c : cases) {
    CQuorvexExtension object;
    PlayerSettings& s = object.m_settings;
    s.m_nFontSize = 1;
    s.m_nPadding = 1;
    s.m_nInfoPaddingH = 2;
    s.m_nInfoPaddingV = 3;
    s.m_nControlSize = 4;
    s.m_nCoverSize = 6;
    object.m_mapBreakpoints[u"3"] = c.value;
    object.LoadBreakpointData(3, 0);
    const int got[6] = {s.m_nFontSize,     s.m_nPadding,     s.m_nInfoPaddingH,
                        s.m_nInfoPaddingV, s.m_nControlSize, s.m_nCoverSize};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], c.expected[i]) << Utf8(c.value) << " field " << i;
  }
}

}  // namespace
