/*
 * Runs the settings sheet of a CQuorvexExtension through scripted user input and checks what ends
 * up in the object. A test sets fields in m_settings, queues steps on a ModalScript with Then, and
 * passes Run a call to Properties. The steps act on the sheet or on a message box it raises, and
 * one of them has to close the sheet, since the checks after Run read the object once Properties
 * has returned. The help tests also replace process-wide hooks and put them back at the end.
 * HelpFileTest needs no sheet and checks the path conversion alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include "platform/dialogs/controls.h"
#include "platform/dialogs/shell.h"
#include "resources/resource_ids.h"
#include "settings/presets.h"
#include "tests/support/case_name.h"
#include "tests/ui/sheet_driver.h"
#include "ui/color_picker.h"
#include "ui/help_page.h"

namespace {

using testing::ElementsAre;

// Closes the sheet in one of the ways that cancel it.
enum class CancelBy { kButton, kEscape, kCloseBox };

class SheetCancelTest : public testing::TestWithParam<CancelBy> {};

// Changes something on three pages (tracks removed, another preset, a new label), cancels, and
// compares the archived object byte for byte, so a page that writes into the object before OK
// fails here.
TEST_P(SheetCancelTest, LeavesEverySettingAsItWas) {
  CQuorvexExtension object;
  // Set before the snapshot and different from the 1 chosen below, so the preset step is a real
  // change.
  object.m_settings.m_nPreset = 0;
  const std::vector<std::uint8_t> before = ArchiveBytes(object);
  ModalScript()
      .Then([](QWidget* modal) {
        Click(Control(modal, IDC_REMOVE_ALL));
        Sheet(modal)->TabBar()->setCurrentIndex(1);
        auto* preset = Control<QComboBox>(modal, IDC_PRESET);
        // A failed ASSERT leaves only this lambda, not the test: the rest of the step, including
        // the cancel, is then skipped.
        ASSERT_NE(preset, nullptr);
        preset->setCurrentIndex(1);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // test emits it itself to reach code that listens for it.
        emit preset->activated(1);
        Sheet(modal)->TabBar()->setCurrentIndex(2);
        Control(modal, IDC_LABEL_VOLUME)->setFocus();
        Type("changed");
        // GetParam is a static member of the fixture, which is why a lambda without captures can
        // call it.
        switch (GetParam()) {
          case CancelBy::kButton:
            Click(Sheet(modal)->Button(platform::IDCANCEL));
            break;
          case CancelBy::kEscape:
            Press(Qt::Key_Escape);
            break;
          case CancelBy::kCloseBox:
            modal->close();
            break;
        }
      })
      .Run([&] { object.Properties(nullptr); });
  EXPECT_EQ(ArchiveBytes(object), before);
}

INSTANTIATE_TEST_SUITE_P(Ways, SheetCancelTest,
                         testing::Values(CancelBy::kButton, CancelBy::kEscape, CancelBy::kCloseBox),
                         [](const testing::TestParamInfo<CancelBy>& info) -> std::string {
                           switch (info.param) {
                             case CancelBy::kButton:
                               return "CancelButton";
                             case CancelBy::kEscape:
                               return "Escape";
                             case CancelBy::kCloseBox:
                               return "CloseBox";
                           }
                           return "";
                         });

struct VolumeCase {
  const char* name;
  int stored;
  int expected;
};

class SheetOkTest : public testing::TestWithParam<VolumeCase> {};

// Enter on the list that has the focus at the start presses OK, the default button.
TEST_P(SheetOkTest, WithoutOpeningPagesClampsVolumeReappliesPresetAndRecordsBreakpoint) {
  CQuorvexExtension object;
  object.m_settings.m_nDefaultVolume = GetParam().stored;
  object.m_settings.m_nPreset = 1;
  // Stands for a colour that departs from preset 1. The sheet is closed without a visit to the
  // colour page, yet the check below expects the preset's own background.
  object.m_settings.m_clrBackground = 0x123456;
  object.m_settings.m_nFontSize = 21;
  // Starts without entries, so the one found under "2" afterwards was recorded by this OK.
  object.m_mapBreakpoints.clear();
  object.m_nCurrentBreakpoint = 2;
  ModalScript().Then([](QWidget*) { Press(Qt::Key_Return); }).Run([&] { object.Properties(nullptr); });
  EXPECT_EQ(object.m_settings.m_nDefaultVolume, GetParam().expected);
  EXPECT_EQ(object.m_settings.m_clrBackground, kColorPresets[1].background);
  EXPECT_EQ(object.m_settings.m_nFontSize, 21);
  // Has to come before the lookup by operator[], which would insert an empty entry for a missing
  // key.
  ASSERT_EQ(object.m_mapBreakpoints.count(u"2"), 1u);
  // Only the first field is compared: the font size 21 and its separator make up the three
  // characters.
  EXPECT_EQ(platform::ToUtf8(object.m_mapBreakpoints[u"2"]).substr(0, 3), "21|");
}

// The stored volume is held to 0 to 100: 150 becomes 100, -5 becomes 0 and 40 stays.
INSTANTIATE_TEST_SUITE_P(Volumes, SheetOkTest,
                         testing::Values(VolumeCase{"AboveTheRange", 150, 100}, VolumeCase{"BelowTheRange", -5, 0},
                                         VolumeCase{"InTheRange", 40, 40}),
                         CaseName);

// Short entries are filled up to four fields, hence three separators: "a.mp3" gains three,
// "b.mp3|B" gains two. The six fields of the last entry come back unchanged.
TEST(SheetTest, EntriesComeBackWithFourFieldsAndTheFurtherOnesTheyHad) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = {u"a.mp3", u"b.mp3|B", u"c.mp3|C|Cara|c.png|61|extra"};
  ModalScript().Then([](QWidget* modal) { Click(Sheet(modal)->Button(platform::IDOK)); }).Run([&] {
    object.Properties(nullptr);
  });
  EXPECT_THAT(object.m_settings.m_arrPlaylist, ElementsAre(u"a.mp3|||", u"b.mp3|B||", u"c.mp3|C|Cara|c.png|61|extra"));
}

TEST(SheetTest, KeyboardAloneMovesBetweenPages) {
  CQuorvexExtension object;
  std::vector<int> pages;
  std::vector<int> focus;
  // Records the active page and the focused control together, so that entry n of both lists
  // describes the same moment.
  auto note = [&](QWidget* modal) {
    pages.push_back(Sheet(modal)->GetActiveIndex());
    focus.push_back(platform::ControlId(QApplication::focusWidget()));
  };
  ModalScript()
      .Then([&](QWidget* modal) {
        note(modal);
        Press(Qt::Key_Tab, Qt::ControlModifier);
        note(modal);
        Press(Qt::Key_Tab, Qt::ControlModifier);
        note(modal);
        Press(Qt::Key_Tab, Qt::ControlModifier);
        note(modal);
        Press(Qt::Key_Tab, Qt::ControlModifier);
        note(modal);
        // Qt reports Tab with Shift as Key_Backtab, so Key_Tab with a Shift modifier would not be
        // the same key press.
        Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        note(modal);
        Press(Qt::Key_Escape);
      })
      .Run([&] { object.Properties(nullptr); });
  // The fourth Ctrl+Tab wraps from page 3 to page 0, and the step backwards wraps from 0 to 3.
  EXPECT_THAT(pages, ElementsAre(0, 1, 2, 3, 0, 3));
  // The first control of each page: the track list, the font list, the first label, the speed switch.
  EXPECT_THAT(focus, ElementsAre(IDC_TRACK_LIST, IDC_FONT_NAME, IDC_LABEL_VOLUME, IDC_SHOW_SPEED, IDC_TRACK_LIST,
                                 IDC_SHOW_SPEED));
}

// A colour picker looks and acts like a drop-down list: Enter on it is OK, not a click.
TEST(SheetTest, EnterPressesThePushButtonThatHasTheFocusAndOkFromAColourPicker) {
  CQuorvexExtension object;
  ModalScript()
      .Then([](QWidget* modal) {
        Control(modal, IDC_REMOVE_ALL)->setFocus();
        Press(Qt::Key_Return);
        EXPECT_TRUE(modal->isVisible());
        EXPECT_EQ(Control<QTreeWidget>(modal, IDC_TRACK_LIST)->topLevelItemCount(), 0);
        Sheet(modal)->TabBar()->setCurrentIndex(1);
        auto* picker = Control<CColorPicker>(modal, IDC_BACKGROUND_COLOR);
        ASSERT_NE(picker, nullptr);
        picker->setFocus();
        Press(Qt::Key_Return);
        // Reached only on failure: one Escape for the open palette and one for the sheet, so that
        // Run can still return.
        if (picker->Popup() != nullptr) {
          ADD_FAILURE() << "Enter opened the palette";
          Press(Qt::Key_Escape);
          Press(Qt::Key_Escape);
        }
      })
      .Run([&] { object.Properties(nullptr); });
  EXPECT_TRUE(object.m_settings.m_arrPlaylist.empty());
}

TEST(SheetTest, HelpAndF1OpenTheManualBesideTheModuleAtThePagesSectionAndStayOnThePage) {
  CQuorvexExtension object;
  std::vector<std::pair<WideString, WideString>> opened;
  // The handler holds a reference to the local list, so it must be taken out again before the test
  // returns.
  platform::SetShellOpenHandler([&](const WideString& path, const WideString& destination) {
    opened.emplace_back(path, destination);
    return true;
  });
  // Its address tells GetModuleFileName which module to name. It is static because a local on the
  // stack lies in no module's image.
  static const char kHere = 0;
  ModalScript()
      .Then([](QWidget* modal) {
        Press(Qt::Key_F1);
        Press(Qt::Key_Tab, Qt::ControlModifier);
        Click(Sheet(modal)->Button(platform::CPropertySheet::kIdHelp));
        Press(Qt::Key_Tab, Qt::ControlModifier);
        Press(Qt::Key_F1);
        Press(Qt::Key_Tab, Qt::ControlModifier);
        Press(Qt::Key_F1);
        EXPECT_TRUE(modal->isVisible());
        EXPECT_EQ(Sheet(modal)->GetActiveIndex(), 3);
        Press(Qt::Key_Escape);
      })
      .Run([&] { object.Properties(nullptr); });
  platform::SetShellOpenHandler({});
  const WideString manual = HelpFilePath(platform::GetModuleFileName(&kHere));
  EXPECT_THAT(opened,
              ElementsAre(std::pair(manual, WideString(u"playlist")), std::pair(manual, WideString(u"look")),
                          std::pair(manual, WideString(u"labels")), std::pair(manual, WideString(u"listener"))));
}

TEST(SheetTest, HelpSaysWhereItLookedWhenTheManualIsMissingOrNothingOpensIt) {
  CQuorvexExtension object;
  // Refuses whatever it is asked to open, which leads to the second message even though that file
  // exists.
  platform::SetShellOpenHandler([](const WideString&, const WideString&) { return false; });
  const WideString missing = u"/nonexistent/plumora-manual.pdf";
  static const char kHere = 0;
  QString missingText, unopenedText;
  // The steps alternate between sheet and message box: a step on the sheet asks for help, and the
  // next one receives the box this raised. Adding or dropping a step shifts which window the later
  // ones get.
  ModalScript()
      .Then([&](QWidget*) {
        SetHelpFileForTesting(missing);
        Press(Qt::Key_F1);
      })
      .Then([&](QWidget* box) { missingText = Answer(box); })
      .Then([&](QWidget* modal) {
        // A manual that is there but that no program opens.
        SetHelpFileForTesting(platform::GetModuleFileName(&kHere));
        Click(Sheet(modal)->Button(platform::CPropertySheet::kIdHelp));
      })
      .Then([&](QWidget* box) { unopenedText = Answer(box); })
      .Then([](QWidget* modal) {
        EXPECT_TRUE(modal->isVisible());
        Press(Qt::Key_Escape);
      })
      .Run([&] { object.Properties(nullptr); });
  SetHelpFileForTesting({});
  platform::SetShellOpenHandler({});
  EXPECT_EQ(missingText, "The manual cannot be found. It was looked for at /nonexistent/plumora-manual.pdf.");
  // Compares only the path, which depends on where the test binary lies.
  EXPECT_THAT(unopenedText.toStdString(), testing::HasSubstr(platform::ToUtf8(platform::GetModuleFileName(&kHere))));
}

// The replacement covers the whole path, folder names included, and is case-sensitive; other
// suffixes stay. The longer suffix has to win: replacing ".qxx" first would turn "plumora.qxx64"
// into "plumora.pdf64".
TEST(HelpFileTest, ReplacesTheModuleSuffixesWithPdf) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"/opt/b/plumora.qxx64", u"/opt/b/plumora.pdf"},   {u"/opt/b/plumora.qxx", u"/opt/b/plumora.pdf"},
      {u"/opt/b/plumora.uqxx", u"/opt/b/plumora.pdf"},    {u"/x.qxx64/y.qxx", u"/x.pdf/y.pdf"},
      {u"/opt/b/plumora.QXX64", u"/opt/b/plumora.QXX64"}, {u"/opt/b/plumora.so", u"/opt/b/plumora.so"},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(HelpFilePath(path), expected) << platform::ToUtf8(path);
}

// A click on another tab while the page in front fails its validation: the message shows over that
// page's own tab, and the sheet stays there.
TEST(SheetTest, AValidationMessageKeepsTheTabOnThePageBeingValidated) {
  CQuorvexExtension object;
  // No tab has the index -1, so the last check also fails if the message never appears.
  int tabDuringMessage = -1;
  ModalScript()
      .Then([](QWidget* modal) {
        Sheet(modal)->TabBar()->setCurrentIndex(2);
        // Above the limit of 100. With its page open, the value is refused with a message, whereas
        // SheetOkTest has it clamped while the page stays unopened.
        Control<QLineEdit>(modal, IDC_DEFAULT_VOLUME)->setText("150");
        Sheet(modal)->TabBar()->setCurrentIndex(0);
      })
      .Then([&](QWidget* box) {
        // This step is given the box, so the sheet is found through the box's parent and that
        // widget's window.
        tabDuringMessage = Sheet(box->parentWidget()->window())->TabBar()->currentIndex();
        Answer(box);
      })
      .Then([](QWidget* modal) {
        // Page and tab are checked separately, because the click moves the tab bar first and the
        // two could end up apart.
        EXPECT_EQ(Sheet(modal)->GetActiveIndex(), 2);
        EXPECT_EQ(Sheet(modal)->TabBar()->currentIndex(), 2);
        Press(Qt::Key_Escape);
      })
      .Run([&] { object.Properties(nullptr); });
  EXPECT_EQ(tabDuringMessage, 2);
}

}  // namespace
