/*
 * Compares the label texts offered in several languages with the settings table. The first test
 * looks up each label in every language; the second fills a whole record in one language and
 * compares it with a record set by hand.
 */
#include "settings/visitor_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/wide_string.h"
#include "settings/setting_table.h"

namespace {

// Kind and name prefix decide what counts as a label, so a new m_strLabel text needs a text in
// every language to pass.
bool IsVisitorLabel(const SettingDecl& s) {
  return s.kind == SettingKind::kText && std::string_view(s.name).starts_with("m_strLabel");
}

TEST(VisitorLabelsTest, EveryLabelHasATextInEveryLanguageAndEnglishIsTheDefault) {
  int labels = 0;
  for (const SettingDecl& s : kSettings) {
    if (!IsVisitorLabel(s)) continue;
    ++labels;
    EXPECT_EQ(WideString(VisitorLabelText(s.name, 0)), WideString(s.defaultText)) << s.name;
    for (std::size_t language = 1; language < kVisitorLabelLanguages.size(); ++language) {
      const char16_t* text = VisitorLabelText(s.name, language);
      // Ends the test at a missing text, because the next line would build a string from the null
      // pointer.
      ASSERT_NE(text, nullptr) << s.name << " has no text in " << kVisitorLabelLanguages[language].tag;
      EXPECT_NE(WideString(text), u"") << s.name;
    }
  }
  // Without a lower bound, a changed name prefix would match nothing and the loop would pass
  // without checking anything.
  EXPECT_GE(labels, 8);
  EXPECT_EQ(VisitorLabelText("m_strFontName", 1), nullptr);
  EXPECT_EQ(VisitorLabelText("m_strLabelPlay", kVisitorLabelLanguages.size()), nullptr);
}

TEST(VisitorLabelsTest, FillingSetsEveryLabelAndNothingElse) {
  PlayerSettings settings;
  SetDefaultSettings(settings);
  // Copied before the labels are filled, so the final comparison also catches a change to a member
  // that is no label.
  PlayerSettings expected = settings;
  FillVisitorLabels(settings, 4);  // Japanese
  expected.m_strLabelVolume = u"音量";
  expected.m_strLabelPlay = u"再生";
  expected.m_strLabelPause = u"一時停止";
  expected.m_strLabelPrevious = u"前のトラック";
  expected.m_strLabelNext = u"次のトラック";
  expected.m_strLabelRepeat = u"リピート";
  expected.m_strLabelRandomize = u"シャッフル";
  expected.m_strLabelProgress = u"再生位置";
  expected.m_strLabelChapters = u"チャプター";
  expected.m_strLabelLyrics = u"歌詞";
  expected.m_strLabelSpeed = u"再生速度";
  expected.m_strLabelSkipBack = u"%d秒戻る";
  expected.m_strLabelSkipForward = u"%d秒進む";
  expected.m_strLabelResume = u"再開";
  expected.m_strLabelMute = u"ミュート";
  expected.m_strLabelDownload = u"ダウンロード";
  expected.m_strLabelTracks = u"%d曲";
  EXPECT_TRUE(settings == expected);
}

}  // namespace
