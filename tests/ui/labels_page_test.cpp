/*
 * Drives the property sheet that CQuorvexExtension::Properties opens and checks how its page at
 * tab 2 handles typed volumes, label texts and check boxes. Each test prepares m_settings, queues
 * a step in a ModalScript, opens the sheet inside Run and compares m_settings once Properties has
 * returned. The steps write what they see into locals captured by reference, which the checks
 * after Run then read. A step closes the sheet itself, with OK to store the page or with Escape to
 * give it up.
 */
#include "ui/labels_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include "platform/dialogs/controls.h"
#include "resources/resource_ids.h"
#include "tests/support/case_name.h"
#include "tests/ui/sheet_driver.h"

namespace {

using testing::ElementsAre;

// Counted from 0, both for the tab bar's setCurrentIndex and for the GetActiveIndex it is compared
// with.
constexpr int kLabelsPage = 2;
constexpr int kVolumeEdit = IDC_DEFAULT_VOLUME;

struct VolumeCase {
  const char* name;
  const char* typed;
  int stored;           // the setting after the run; 50 (unchanged) when refused
  const char* message;  // what the refusal says, or nullptr when accepted
};

class DefaultVolumeTest : public testing::TestWithParam<VolumeCase> {};

// With "101", OK leaves the sheet open and raises one message, and the switch to tab 0 raises the
// same message again. That makes two equal texts, the page still in front, the focus in the volume
// field and 50 still stored after Escape.
TEST_P(DefaultVolumeTest, IsTakenOnlyAsAnIntegerFrom0To100) {
  const VolumeCase& c = GetParam();
  CQuorvexExtension object;
  // None of the accepted cases stores 50, so a value that was never written cannot pass for one
  // that was.
  object.m_settings.m_nDefaultVolume = 50;
  QStringList messages;
  bool keptOnPage = false;
  int focus = 0;
  ModalScript script;
  script.Then([&](QWidget* modal) {
    Sheet(modal)->TabBar()->setCurrentIndex(kLabelsPage);
    auto* edit = Control<QLineEdit>(modal, kVolumeEdit);
    edit->setFocus();
    edit->selectAll();
    // Emptied by a key of its own, because the "Empty" case types nothing and would otherwise
    // leave the old number standing.
    Press(Qt::Key_Delete);
    Type(c.typed);
    Click(Sheet(modal)->Button(platform::IDOK));
    // An accepted value has closed the sheet by now; what follows concerns refusals alone.
    if (!modal->isVisible()) return;
    keptOnPage = Sheet(modal)->GetActiveIndex() == kLabelsPage;
    focus = platform::ControlId(modal->focusWidget());
    // Leaving for another page is refused the same way.
    script.Then([&](QWidget* box) { messages << Answer(box); });
    Sheet(modal)->TabBar()->setCurrentIndex(0);
    keptOnPage = keptOnPage && Sheet(modal)->GetActiveIndex() == kLabelsPage;
    Press(Qt::Key_Escape);
  });
  // Answers the box that OK raises. The sheet's step queues the second answer itself, just before
  // it tries to leave the page.
  if (c.message != nullptr) script.Then([&](QWidget* box) { messages << Answer(box); });
  script.Run([&] { object.Properties(nullptr); });

  EXPECT_EQ(object.m_settings.m_nDefaultVolume, c.stored);
  if (c.message == nullptr) {
    EXPECT_TRUE(messages.isEmpty());
  } else {
    EXPECT_THAT(messages, ElementsAre(c.message, c.message));
    EXPECT_TRUE(keptOnPage);
    EXPECT_EQ(focus, kVolumeEdit);
  }
}

// A whole number outside the range is told the bounds. Text that does not read as an int gets the
// shorter message, and 99999999999 belongs there because it exceeds the largest 32-bit int,
// 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Values, DefaultVolumeTest,
    testing::Values(VolumeCase{"Lowest", "0", 0, nullptr}, VolumeCase{"Highest", "100", 100, nullptr},
                    VolumeCase{"SpacesAround", " 7 ", 7, nullptr},
                    VolumeCase{"AboveTheRange", "101", 50, "Please enter an integer between 0 and 100."},
                    VolumeCase{"BelowTheRange", "-1", 50, "Please enter an integer between 0 and 100."},
                    VolumeCase{"Empty", "", 50, "Please enter an integer."},
                    VolumeCase{"TrailingText", "5%", 50, "Please enter an integer."},
                    VolumeCase{"BeyondInt", "99999999999", 50, "Please enter an integer."}),
    CaseName);

// From 99 the first arrow click gives 100 and the second has to change nothing. From 3, five
// presses of Down would end at -2 if the field did not stop at 0.
TEST(LabelsPageTest, ClearedLabelStaysEmptyAndTheArrowsStopAtTheRange) {
  CQuorvexExtension object;
  object.m_settings.m_nDefaultVolume = 99;
  QStringList volumes;
  ModalScript()
      .Then([&](QWidget* modal) {
        Sheet(modal)->TabBar()->setCurrentIndex(kLabelsPage);
        Control<QLineEdit>(modal, IDC_LABEL_PLAY)->clear();
        auto* edit = Control<QLineEdit>(modal, kVolumeEdit);
        // The first button found is the one that counts up, as the expected "100" shows.
        auto arrows = Control(modal, IDC_DEFAULT_VOLUME_SPIN)->findChildren<QToolButton*>();
        ASSERT_EQ(arrows.size(), 2);
        Click(arrows[0]);
        Click(arrows[0]);
        volumes << edit->text();
        edit->setFocus();
        edit->setText("3");
        for (int i = 0; i < 5; ++i) Press(Qt::Key_Down);
        volumes << edit->text();
        Click(Sheet(modal)->Button(platform::IDOK));
      })
      .Run([&] { object.Properties(nullptr); });
  EXPECT_THAT(volumes, ElementsAre("100", "0"));
  EXPECT_EQ(object.m_settings.m_strLabelPlay, u"");
  EXPECT_EQ(object.m_settings.m_nDefaultVolume, 0);
}

TEST(LabelsPageTest, FillInSetsEveryVisitorLabelInOneStepThatUndoTakesBack) {
  CQuorvexExtension object;
  object.m_settings.m_strLabelPlay = u"Los";
  object.m_settings.m_strLabelChapters = u"Teile";
  // The order matters: the German texts expected below are listed in it, and undone[1] is the play
  // label because IDC_LABEL_PLAY stands second.
  static constexpr int kLabelEdits[] = {IDC_LABEL_VOLUME, IDC_LABEL_PLAY,   IDC_LABEL_PAUSE,     IDC_LABEL_PREVIOUS,
                                        IDC_LABEL_NEXT,   IDC_LABEL_REPEAT, IDC_LABEL_RANDOMIZE, IDC_LABEL_PROGRESS};
  auto texts = [](QWidget* modal) {
    QStringList shown;
    for (int id : kLabelEdits) shown << Control<QLineEdit>(modal, id)->text();
    return shown;
  };
  QStringList before;
  QStringList filled;
  QStringList undone;
  ModalScript()
      .Then([&](QWidget* modal) {
        Sheet(modal)->TabBar()->setCurrentIndex(kLabelsPage);
        auto* page = dynamic_cast<CLabelsPage*>(Sheet(modal)->GetActivePage());
        ASSERT_NE(page, nullptr);
        before = texts(modal);
        page->LabelLanguage()->setCurrentIndex(page->LabelLanguage()->findText(QStringLiteral("Deutsch")));
        Click(page->FillButton());
        filled = texts(modal);
        // Undo from the button that was pressed, as the keyboard gives it.
        page->FillButton()->setFocus();
        Press(Qt::Key_Z, Qt::ControlModifier);
        undone = texts(modal);
        Press(Qt::Key_Y, Qt::ControlModifier);
        Click(Sheet(modal)->Button(platform::IDOK));
      })
      .Run([&] { object.Properties(nullptr); });
  EXPECT_THAT(filled, ElementsAre("Lautstärke", "Wiedergabe", "Pause", "Vorheriger Titel", "Nächster Titel",
                                  "Wiederholen", "Zufallswiedergabe", "Wiedergabefortschritt"));
  // One Ctrl+Z has to bring back all eight fields, not just the last one filled.
  EXPECT_EQ(undone, before);
  EXPECT_EQ(undone[1], "Los");
  // Redone and kept by OK, the labels the page does not show among them.
  EXPECT_EQ(object.m_settings.m_strLabelPlay, u"Wiedergabe");
  EXPECT_EQ(object.m_settings.m_strLabelChapters, u"Kapitel");
  EXPECT_EQ(object.m_settings.m_strLabelLyrics, u"Liedtext");
}

}  // namespace

namespace {

// The Playback group's two switches reach the settings on OK, and their state comes back next time.
TEST(LabelsPageTest, ThePlaybackSwitchesTurnTheWaveformAndEvenLoudnessOnAndOff) {
  CQuorvexExtension object;
  // One switch starts on and the other off, so a single click on each covers both directions.
  object.m_settings.m_bEvenLoudness = 1;
  bool shownOn = false;
  ModalScript script;
  script.Then([&](QWidget* modal) {
    Sheet(modal)->TabBar()->setCurrentIndex(kLabelsPage);
    shownOn = Control<QCheckBox>(modal, IDC_EVEN_LOUDNESS)->isChecked() &&
              !Control<QCheckBox>(modal, IDC_WAVEFORM_PROGRESS)->isChecked();
    // On the box itself: the control is wider than its text.
    for (int id : {IDC_WAVEFORM_PROGRESS, IDC_EVEN_LOUDNESS}) {
      auto* box = Control<QCheckBox>(modal, id);
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    Click(Sheet(modal)->Button(platform::IDOK));
  });
  script.Run([&] { object.Properties(nullptr); });
  EXPECT_TRUE(shownOn);
  EXPECT_EQ(object.m_settings.m_bWaveformProgress, 1);
  EXPECT_EQ(object.m_settings.m_bEvenLoudness, 0);
}

}  // namespace
