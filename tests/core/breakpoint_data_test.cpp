/*
 * Exercises the per-breakpoint layout values, which live in two places: the current ones in
 * m_settings and the saved ones as bar-separated text in m_mapBreakpoints. StoreBreakpointData
 * writes the settings under the current breakpoint number, and LoadBreakpointData switches the
 * number and copies the saved fields back. Edits must therefore be stored before switching away,
 * or loading overwrites them.
 */
#include <gtest/gtest.h>

#include "core/quorvex_extension.h"
#include "tests/support/expected_text.h"

namespace {

using testing_support::Utf8;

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
  // Switching to a breakpoint without an entry keeps the settings and creates none; only storing
  // does.
  EXPECT_EQ(object.m_mapBreakpoints.count(u"768"), 0u);

  object.m_settings.m_nFontSize = 9;
  object.m_settings.m_nCoverSize = -2;
  object.StoreBreakpointData();
  object.m_settings.m_nPadding = 2147483647;
  object.StoreBreakpointData();  // replaces the entry
  ASSERT_EQ(object.m_mapBreakpoints.size(), 2u);
  EXPECT_EQ(Utf8(object.m_mapBreakpoints.at(u"768")), "9|2147483647|12|8|40|-2");

  // The entry for -1 was not touched by the edits under 768, so padding returns from 2147483647 to
  // 34.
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
  // An empty or missing field keeps the setting. Text that is no number gives 0, a leading space
  // or plus sign is accepted, and values beyond 32 bits are clamped to the nearest limit.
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
    // Start values that show which fields were skipped: "20" changes the font size alone and
    // leaves 1, 2, 3, 4, 6.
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

TEST(GetDocumentReadyScript, IsEmpty) { EXPECT_EQ(CQuorvexExtension().GetDocumentReadyScript(), u""); }

}  // namespace
