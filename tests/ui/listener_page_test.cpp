#include "ui/listener_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>
#include <map>

#include "platform/dialogs/controls.h"
#include "platform/ui_language.h"
#include "resources/resource_ids.h"
#include "tests/support/case_name.h"
#include "tests/ui/sheet_driver.h"
#include "ui/labels_page.h"

namespace {

using testing::ElementsAre;

constexpr int kLabelsPage = 2;
constexpr int kListenerPage = 3;

// Every setting the page shows, away from its default.
void SetEveryListenerSetting(PlayerSettings& s) {
  s.m_bShowSpeed = 1;
  s.m_bShowSkip = 1;
  s.m_nSkipBack = 5;
  s.m_nSkipForward = 90;
  s.m_bShowDownload = 1;
  s.m_bShowLengths = 1;
  s.m_bRememberVolume = 0;
  s.m_bRememberPosition = 0;
  s.m_bContinuePlaying = 0;
  s.m_bKeys = 0;
  s.m_strLabelSpeed = u"Tempo";
  s.m_strLabelSkipBack = u"-%d s";
  s.m_strLabelSkipForward = u"+%d s";
  s.m_strLabelResume = u"Weiter";
  s.m_strLabelMute = u"Still";
  s.m_strLabelDownload = u"Laden";
  s.m_strLabelTracks = u"%d Lieder";
  s.m_bShowChapters = 1;
  s.m_bShowLyrics = 1;
  s.m_strLabelChapters = u"Teile";
  s.m_strLabelLyrics = u"Text";
}

class ListenerPageRoundTripTest : public testing::TestWithParam<bool> {};

// Shown and confirmed without a change, the pages give back the very bytes they were given: at the
// defaults (nothing new written) and with every new setting set.
TEST_P(ListenerPageRoundTripTest, OkWithoutAChangeKeepsTheBytes) {
  CQuorvexExtension object;
  if (GetParam()) SetEveryListenerSetting(object.m_settings);
  const std::vector<std::uint8_t> before = ArchiveBytes(object);
  ModalScript()
      .Then([](QWidget* modal) {
        Sheet(modal)->TabBar()->setCurrentIndex(kListenerPage);
        Sheet(modal)->TabBar()->setCurrentIndex(kLabelsPage);
        Click(Sheet(modal)->Button(platform::IDOK));
      })
      .Run([&] { object.Properties(nullptr); });
  EXPECT_EQ(ArchiveBytes(object), before);
}

INSTANTIATE_TEST_SUITE_P(Settings, ListenerPageRoundTripTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "EverySettingSet" : "Defaults");
                         });

// A user who has only the keyboard: Space switches what has the focus, the seconds fields take the
// focus only once the skip buttons are shown, and OK stores what was chosen.
TEST(ListenerPageTest, KeyboardAloneSetsTheSwitchesSecondsAndLabels) {
  CQuorvexExtension object;
  bool secondsEnabledBefore = true;
  ModalScript()
      .Then([&](QWidget* modal) {
        Sheet(modal)->TabBar()->setCurrentIndex(kListenerPage);
        secondsEnabledBefore = Control(modal, IDC_SKIP_BACK)->isEnabled();
        Press(Qt::Key_Space);  // Speed control, which has the focus
        Press(Qt::Key_Tab);
        Press(Qt::Key_Space);  // Skip buttons
        Press(Qt::Key_Tab);    // the seconds back, now enabled
        Control<QLineEdit>(modal, IDC_SKIP_BACK)->selectAll();
        Type("10");
        Press(Qt::Key_Tab);  // the seconds forward, one step up
        Press(Qt::Key_Up);
        for (int i = 0; i < 3; ++i) Press(Qt::Key_Tab);
        Press(Qt::Key_Space);  // remembering the volume off
        for (int i = 0; i < 3; ++i) Press(Qt::Key_Tab);
        Press(Qt::Key_Space);  // keys off
        Press(Qt::Key_Tab);    // the speed's label
        Control<QLineEdit>(modal, IDC_LABEL_SPEED)->selectAll();
        Type("Tempo");
        Click(Sheet(modal)->Button(platform::IDOK));
      })
      .Run([&] { object.Properties(nullptr); });
  EXPECT_FALSE(secondsEnabledBefore);
  const PlayerSettings& s = object.m_settings;
  EXPECT_EQ(s.m_bShowSpeed, 1);
  EXPECT_EQ(s.m_bShowSkip, 1);
  EXPECT_EQ(s.m_nSkipBack, 10);
  EXPECT_EQ(s.m_nSkipForward, 31);
  EXPECT_EQ(s.m_bRememberVolume, 0);
  EXPECT_EQ(s.m_bRememberPosition, 1);
  EXPECT_EQ(s.m_bKeys, 0);
  EXPECT_EQ(s.m_strLabelSpeed, u"Tempo");
  EXPECT_EQ(s.m_bShowDownload, 0);
}

// Tab walks every control of the page once, in the order they stand, and leaves it for the sheet's
// buttons and back: no control keeps the focus.
TEST(ListenerPageTest, TabVisitsEveryControlInOrderAndComesBack) {
  CQuorvexExtension object;
  object.m_settings.m_bShowSkip = 1;
  std::vector<int> visited;
  ModalScript()
      .Then([&](QWidget* modal) {
        Sheet(modal)->TabBar()->setCurrentIndex(kListenerPage);
        for (int i = 0; i < 40; ++i) {
          visited.push_back(platform::ControlId(QApplication::focusWidget()));
          Press(Qt::Key_Tab);
        }
        Press(Qt::Key_Escape);
      })
      .Run([&] { object.Properties(nullptr); });
  const std::vector<int> page = {IDC_SHOW_SPEED,         IDC_SHOW_SKIP,    IDC_SKIP_BACK,       IDC_SKIP_FORWARD,
                                 IDC_SHOW_DOWNLOAD,      IDC_SHOW_LENGTHS, IDC_REMEMBER_VOLUME, IDC_REMEMBER_POSITION,
                                 IDC_CONTINUE_PLAYING,   IDC_KEYS,         IDC_LABEL_SPEED,     IDC_LABEL_SKIP_BACK,
                                 IDC_LABEL_SKIP_FORWARD, IDC_LABEL_RESUME, IDC_LABEL_MUTE,      IDC_LABEL_DOWNLOAD,
                                 IDC_LABEL_TRACKS};
  ASSERT_GE(visited.size(), page.size());
  EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + static_cast<long>(page.size())), page);
  // Round the sheet's buttons and tabs and back to the first control.
  auto again = std::find(visited.begin() + static_cast<long>(page.size()), visited.end(), IDC_SHOW_SPEED);
  EXPECT_NE(again, visited.end());
}

struct SecondsCase {
  const char* name;
  const char* typed;
  int stored;           // 15 (unchanged) when refused
  const char* message;  // nullptr when accepted
};

class SkipSecondsTest : public testing::TestWithParam<SecondsCase> {};

TEST_P(SkipSecondsTest, AreTakenOnlyWithinTheirRange) {
  const SecondsCase& c = GetParam();
  CQuorvexExtension object;
  object.m_settings.m_bShowSkip = 1;
  QStringList messages;
  int focus = 0;
  ModalScript script;
  script.Then([&](QWidget* modal) {
    Sheet(modal)->TabBar()->setCurrentIndex(kListenerPage);
    auto* edit = Control<QLineEdit>(modal, IDC_SKIP_BACK);
    edit->setFocus();
    edit->selectAll();
    Press(Qt::Key_Delete);
    Type(c.typed);
    Click(Sheet(modal)->Button(platform::IDOK));
    if (!modal->isVisible()) return;
    focus = platform::ControlId(modal->focusWidget());
    Press(Qt::Key_Escape);
  });
  if (c.message != nullptr) script.Then([&](QWidget* box) { messages << Answer(box); });
  script.Run([&] { object.Properties(nullptr); });
  EXPECT_EQ(object.m_settings.m_nSkipBack, c.stored);
  if (c.message == nullptr) {
    EXPECT_TRUE(messages.isEmpty());
  } else {
    EXPECT_THAT(messages, ElementsAre(c.message));
    EXPECT_EQ(focus, IDC_SKIP_BACK);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, SkipSecondsTest,
    testing::Values(SecondsCase{"Lowest", "1", 1, nullptr}, SecondsCase{"Highest", "600", 600, nullptr},
                    SecondsCase{"Zero", "0", 15, "Please enter an integer between 1 and 600."},
                    SecondsCase{"AboveTheRange", "601", 15, "Please enter an integer between 1 and 600."},
                    SecondsCase{"Empty", "", 15, "Please enter an integer."},
                    SecondsCase{"Text", "ten", 15, "Please enter an integer."}),
    CaseName);

// Seconds that the skip buttons' switch turned off afterwards hold up no OK: a number in the range is
// kept, anything else leaves the setting as it was.
TEST(ListenerPageTest, SecondsSwitchedOffHoldUpNoOk) {
  CQuorvexExtension object;
  QString refused;
  object.m_settings.m_bShowSkip = 1;
  ModalScript script;
  script.Then([&](QWidget* modal) {
    Sheet(modal)->TabBar()->setCurrentIndex(kListenerPage);
    Control<QLineEdit>(modal, IDC_SKIP_BACK)->setText(QStringLiteral("0"));
    Control<QLineEdit>(modal, IDC_SKIP_FORWARD)->setText(QStringLiteral("45"));
    Control(modal, IDC_SHOW_SKIP)->setFocus();
    Press(Qt::Key_Space);
    // A refusal's message would wait for an answer: give it one, and note it.
    QTimer::singleShot(300, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        refused = box->text();
        box->accept();
      }
    });
    Click(Sheet(modal)->Button(platform::IDOK));
    if (modal->isVisible()) Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
  EXPECT_EQ(refused, QString());
  EXPECT_EQ(object.m_settings.m_bShowSkip, 0);
  EXPECT_EQ(object.m_settings.m_nSkipBack, 15);
  EXPECT_EQ(object.m_settings.m_nSkipForward, 45);
}

class FillInTest : public testing::TestWithParam<bool> {};

// Fill In on the Labels page sets the listener page's labels too, in its fields once it is shown, and
// its Undo takes them back with the others.
TEST_P(FillInTest, SetsTheListenerLabelsAndUndoTakesThemBack) {
  const bool listenerShown = GetParam();
  CQuorvexExtension object;
  object.m_settings.m_strLabelSpeed = u"Tempo";
  QString filled;
  QString undone;
  QString chapters;
  ModalScript()
      .Then([&](QWidget* modal) {
        if (listenerShown) Sheet(modal)->TabBar()->setCurrentIndex(kListenerPage);
        Sheet(modal)->TabBar()->setCurrentIndex(kLabelsPage);
        auto* page = dynamic_cast<CLabelsPage*>(Sheet(modal)->GetActivePage());
        ASSERT_NE(page, nullptr);
        page->LabelLanguage()->setCurrentIndex(page->LabelLanguage()->findText(QStringLiteral("Deutsch")));
        Click(page->FillButton());
        chapters = Control<QLineEdit>(modal, IDC_LABEL_CHAPTERS)->text();
        if (listenerShown) {
          filled = Control<QLineEdit>(modal, IDC_LABEL_SPEED)->text();
          page->FillButton()->setFocus();
          Press(Qt::Key_Z, Qt::ControlModifier);
          undone = Control<QLineEdit>(modal, IDC_LABEL_SPEED)->text();
          Press(Qt::Key_Y, Qt::ControlModifier);
        }
        Click(Sheet(modal)->Button(platform::IDOK));
      })
      .Run([&] { object.Properties(nullptr); });
  EXPECT_EQ(chapters, "Kapitel");
  if (listenerShown) {
    EXPECT_EQ(filled, "Geschwindigkeit");
    EXPECT_EQ(undone, "Tempo");
  }
  const PlayerSettings& s = object.m_settings;
  EXPECT_EQ(s.m_strLabelSpeed, u"Geschwindigkeit");
  EXPECT_EQ(s.m_strLabelSkipBack, u"%d Sekunden zurück");
  EXPECT_EQ(s.m_strLabelTracks, u"%d Titel");
  EXPECT_EQ(s.m_strLabelLyrics, u"Liedtext");
}

INSTANTIATE_TEST_SUITE_P(Pages, FillInTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return std::string(info.param ? "ListenerPageShown" : "ListenerPageNotShown");
});

// The Labels page's new switches and labels reach their settings.
TEST(LabelsPageTest, ChaptersAndLyricsSwitchesAndLabelsReachTheSettings) {
  CQuorvexExtension object;
  ModalScript()
      .Then([&](QWidget* modal) {
        Sheet(modal)->TabBar()->setCurrentIndex(kLabelsPage);
        Control(modal, IDC_SHOW_LYRICS)->setFocus();
        Press(Qt::Key_Space);
        Control<QLineEdit>(modal, IDC_LABEL_LYRICS)->setText(QStringLiteral("Transcript"));
        Click(Sheet(modal)->Button(platform::IDOK));
      })
      .Run([&] { object.Properties(nullptr); });
  EXPECT_EQ(object.m_settings.m_bShowChapters, 0);
  EXPECT_EQ(object.m_settings.m_bShowLyrics, 1);
  EXPECT_EQ(object.m_settings.m_strLabelLyrics, u"Transcript");
}

// A screen reader reads the Labels page in the order it shows: the Fill In row before the chapter and
// lyrics labels below it.
TEST(LabelsPageTest, ScreenReadersReadTheFillRowBeforeTheLabelsBelowIt) {
  CQuorvexExtension object;
  QStringList names;
  ModalScript()
      .Then([&](QWidget* modal) {
        Sheet(modal)->TabBar()->setCurrentIndex(kLabelsPage);
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(Sheet(modal)->GetActivePage());
        for (int i = 0; page != nullptr && i < page->childCount(); ++i)
          names << page->child(i)->text(QAccessible::Name);
        Press(Qt::Key_Escape);
      })
      .Run([&] { object.Properties(nullptr); });
  const qsizetype fill = names.indexOf(QStringLiteral("Fill In"));
  const qsizetype chapters = names.indexOf(QStringLiteral("Chapters"));
  ASSERT_GE(fill, 0) << names.join(u',').toStdString();
  ASSERT_GE(chapters, 0) << names.join(u',').toStdString();
  EXPECT_LT(fill, chapters);
  EXPECT_GT(fill, names.indexOf(QStringLiteral("Lyrics: a panel that follows")));
}

class ListenerMnemonicsTest : public testing::TestWithParam<const char*> {};

// In each language every mnemonic of the page leads to one control alone.
TEST_P(ListenerMnemonicsTest, AreUniqueOnThePage) {
  const std::string previous = platform::UiLanguage();
  platform::SetUiLanguage(GetParam());
  CQuorvexExtension object;
  std::map<QChar, QStringList> uses;
  ModalScript()
      .Then([&](QWidget* modal) {
        Sheet(modal)->TabBar()->setCurrentIndex(kListenerPage);
        static const QRegularExpression marker(QStringLiteral("&([^&])"));
        for (QWidget* widget : Sheet(modal)->GetActivePage()->findChildren<QWidget*>()) {
          QString text;
          if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
          if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
          const QRegularExpressionMatch m = marker.match(text);
          if (m.hasMatch()) uses[m.captured(1).at(0).toLower()] << text;
        }
        Press(Qt::Key_Escape);
      })
      .Run([&] { object.Properties(nullptr); });
  platform::SetUiLanguage(previous);
  EXPECT_GE(uses.size(), 17u);
  for (const auto& [key, texts] : uses) EXPECT_EQ(texts.size(), 1) << texts.join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ListenerMnemonicsTest, testing::Values("en", "de", "fr", "es", "ja", "pt-BR"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
