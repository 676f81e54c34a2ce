#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/wide_string.h"
#include "resources/resource_ids.h"
#include "settings/playlist_entry.h"
#include "settings/track_analysis.h"
#include "tests/support/audio_files.h"
#include "tests/support/scratch_folder.h"
#include "tests/ui/sheet_driver.h"
#include "ui/playlist_rows.h"
#include "ui/track_list_editor.h"
#include "ui/track_row.h"
#include "ui/track_row_delegate.h"
#include "ui/track_sound_reader.h"

namespace {

using testing::ElementsAre;

QTreeWidget* List(QWidget* sheet) { return Control<QTreeWidget>(sheet, IDC_TRACK_LIST); }

TrackSoundReader* Reader(QTreeWidget* list) {
  for (QObject* child : list->children())
    if (auto* editor = dynamic_cast<TrackListEditor*>(child)) return editor->SoundReader();
  return nullptr;
}

bool WaitFor(const std::function<bool()>& condition, int seconds = 20) {
  for (int i = 0; i < seconds * 100 && !condition(); ++i) QTest::qWait(10);
  return condition();
}

QString SoundText(QTreeWidget* list, int row) { return static_cast<TrackRow*>(list->topLevelItem(row))->SoundText(); }

SoundState StateOf(QTreeWidget* list, int row) {
  return static_cast<SoundState>(list->topLevelItem(row)->data(kSoundColumn, kSoundStateRole).toInt());
}

bool NoneWaiting(QTreeWidget* list) {
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (StateOf(list, i) == SoundState::kWaiting || StateOf(list, i) == SoundState::kReading) return false;
  return !Reader(list)->Busy();
}

// Local tracks made by ffmpeg, their analyses kept below the scratch folder.
class TrackSoundTest : public testing::Test {
 protected:
  void SetUp() override { setenv("XDG_DATA_HOME", (m_dir + "/data").c_str(), 1); }

  StringList RunSheet(StringList playlist, const std::function<void(QWidget*)>& onPage, bool ok = true) {
    CQuorvexExtension object;
    object.m_settings.m_arrPlaylist = std::move(playlist);
    ModalScript script;
    script.Then([&](QWidget* sheet) {
      onPage(sheet);
      Click(Sheet(sheet)->Button(ok ? platform::IDOK : platform::IDCANCEL));
    });
    script.Run([&] { object.Properties(nullptr); });
    return object.m_settings.m_arrPlaylist;
  }
  // The number of analyses kept: one per file read.
  int Kept() const {
    int count = 0;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(m_dir + "/data/plumora/analysis", error);
         !error && it != std::filesystem::directory_iterator(); ++it)
      ++count;
    return count;
  }
  // An analyzer that takes its time: it writes its process id beside itself, then waits.
  std::string SlowAnalyzer(int seconds) const {
    const std::string path = m_dir + "/slow-analyzer";
    std::ofstream(path) << "#!/bin/sh\necho $$ >> " << m_dir << "/pids\nexec sleep " << seconds << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
  }

  testing_support::ScratchFolder m_scratch{"plumora-ui-sound"};
  std::string m_dir = m_scratch.Path();
};

TEST_F(TrackSoundTest, TheTracksSoundIsReadOnceAWaveformIsSwitchedOnAndOkStoresIt) {
  const WideString dir = platform::FromUtf8(m_dir);
  testing_support::MakeAudio(m_dir + "/a.wav", 1.0);
  testing_support::MakeAudio(m_dir + "/b.mp3", 2.0);
  testing_support::MakeAudio(m_dir + "/c.ogg", 1.5);
  std::ofstream(m_dir + "/bad.mp3") << "no sound in here";
  WaveformPoints points{};
  points[10] = 200;
  const WideString stored = u"gone.mp3|Stored||||" + FormatWaveformField(points) + u"|-20.0/-3.0";
  const StringList playlist = {dir + u"/a.wav|A|||1", dir + u"/b.mp3|B||", dir + u"/bad.mp3|Bad||",
                               u"https://x.example/w.mp3|W||", stored};
  const auto result = RunSheet(playlist, [&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    // Neither switch is on: nothing is read.
    QTest::qWait(150);
    for (int i = 0; i < list->topLevelItemCount(); ++i) EXPECT_EQ(StateOf(list, i), SoundState::kNone) << i;
    EXPECT_TRUE(list->isColumnHidden(kSoundColumn));
    const int filenameWidth = list->columnWidth(0);
    Sheet(sheet)->TabBar()->setCurrentIndex(2);
    Click(Control(sheet, IDC_WAVEFORM_PROGRESS));
    Sheet(sheet)->TabBar()->setCurrentIndex(0);
    ASSERT_TRUE(Reader(list)->IsEnabled());
    // The column comes with the switch, and takes its room from the texts'.
    EXPECT_FALSE(list->isColumnHidden(kSoundColumn));
    EXPECT_LT(list->columnWidth(0), filenameWidth);
    ASSERT_TRUE(WaitFor([&] { return NoneWaiting(list) && StateOf(list, 2) == SoundState::kRefused; }));
    for (int row : {0, 1}) {
      EXPECT_THAT(SoundText(list, row).toStdString(), testing::MatchesRegex("\u2212[0-9]+\\.[0-9] LUFS")) << row;
      // The row reads its loudness after its length, and the sound column says it alone.
      EXPECT_THAT(list->topLevelItem(row)->data(0, Qt::AccessibleTextRole).toString().toStdString(),
                  testing::HasSubstr(SoundText(list, row).toStdString()));
      EXPECT_EQ(list->topLevelItem(row)->data(kSoundColumn, Qt::AccessibleTextRole).toString(), SoundText(list, row));
    }
    EXPECT_EQ(SoundText(list, 2), "Not read");
    EXPECT_THAT(list->topLevelItem(2)->data(kSoundColumn, Qt::ToolTipRole).toString().toStdString(),
                testing::StartsWith("The sound could not be read: "));
    EXPECT_EQ(StateOf(list, 3), SoundState::kNone);
    EXPECT_EQ(SoundText(list, 4), QString::fromUtf16(u"\u221220.0 LUFS"));
    // A track added is read too.
    for (QObject* child : list->children())
      if (auto* editor = dynamic_cast<TrackListEditor*>(child))
        editor->ImportFiles({QString::fromStdString(m_dir + "/c.ogg")}, 5);
    ASSERT_EQ(list->topLevelItemCount(), 6);
    ASSERT_TRUE(WaitFor([&] { return SoundText(list, 5).endsWith("LUFS"); }));
  });
  ASSERT_EQ(result.size(), playlist.size() + 1);
  for (std::size_t i : {0u, 1u, 5u}) {
    const PlaylistEntry entry(result[i]);
    EXPECT_TRUE(ParseWaveformField(entry[kFieldWaveform])) << i;
    EXPECT_TRUE(ParseLoudnessField(entry[kFieldLoudness])) << i;
  }
  // The length the entry had stays; one it had not comes from the sound.
  EXPECT_EQ(PlaylistEntry(result[0])[kFieldLength], u"1");
  EXPECT_EQ(PlaylistEntry(result[1])[kFieldLength], u"2");
  EXPECT_EQ(result[2], playlist[2]);
  EXPECT_EQ(result[3], playlist[3]);
  EXPECT_EQ(result[4], stored);
}

// Reading follows the rows as they stand: a file whose row was removed before its turn is not read,
// a row given another file gets that file's sound, and undo and redo keep what was read.
TEST_F(TrackSoundTest, ReadingFollowsRowsRemovedEditedAndUndone) {
  const WideString dir = platform::FromUtf8(m_dir);
  StringList playlist;
  for (int i = 0; i < 12; ++i) {
    const std::string name = "/t" + std::to_string(i) + ".wav";
    testing_support::MakeAudio(m_dir + name, 0.5 + 0.1 * i);
    playlist.push_back(dir + platform::FromUtf8(name) + u"|T" + platform::Widen(std::to_string(i)) + u"||");
  }
  testing_support::MakeAudio(m_dir + "/other.wav", 1.75);
  const auto result = RunSheet(playlist, [&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    TrackSoundReader* reader = Reader(list);
    // Removed before anything is read.
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(11));
    Press(Qt::Key_Delete);
    reader->SetEnabled(true);
    ASSERT_TRUE(WaitFor([&] { return NoneWaiting(list); }));
    EXPECT_EQ(Kept(), 11);
    // Given another file in place of its own: that one is read.
    list->setCurrentIndex(list->model()->index(0, 0));
    Press(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(QString::fromStdString(m_dir + "/other.wav"));
    Press(Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(list->topLevelItem(0)->text(0).toStdString(), m_dir + "/other.wav");
    ASSERT_TRUE(WaitFor([&] { return NoneWaiting(list) && Kept() == 12; }));
    // Removed and brought back.
    list->setCurrentItem(list->topLevelItem(3));
    Press(Qt::Key_Delete);
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(list->topLevelItemCount(), 11);
    ASSERT_TRUE(WaitFor([&] { return SoundText(list, 3).endsWith("LUFS") && SoundText(list, 0).endsWith("LUFS"); }));
  });
  ASSERT_EQ(result.size(), 11u);
  EXPECT_EQ(platform::ToUtf8(PlaylistEntry(result[0])[kFieldAudio]), m_dir + "/other.wav");
  for (std::size_t i = 0; i < result.size(); ++i)
    EXPECT_TRUE(ParseWaveformField(PlaylistEntry(result[i])[kFieldWaveform])) << i;
}

// Cancel while files are being read ends their analyzers at once and stores nothing.
TEST_F(TrackSoundTest, CancelEndsTheAnalyzersAtOnce) {
  const WideString dir = platform::FromUtf8(m_dir);
  StringList playlist;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "/t" + std::to_string(i) + ".wav";
    testing_support::MakeAudio(m_dir + name, 0.5 + 0.1 * i);
    playlist.push_back(dir + platform::FromUtf8(name) + u"|T||");
  }
  const std::string slow = SlowAnalyzer(60);
  std::chrono::steady_clock::time_point cancelled;
  const auto result = RunSheet(
      playlist,
      [&](QWidget* sheet) {
        QTreeWidget* list = List(sheet);
        TrackSoundReader* reader = Reader(list);
        reader->SetProgram(slow);
        reader->SetEnabled(true);
        ASSERT_TRUE(WaitFor([&] { return StateOf(list, 0) == SoundState::kReading; }));
        EXPECT_EQ(SoundText(list, 0), "Reading...");
        cancelled = std::chrono::steady_clock::now();
      },
      false);
  EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::seconds(5));
  EXPECT_EQ(result, playlist);
  std::ifstream pids(m_dir + "/pids");
  int count = 0;
  for (pid_t pid = 0; pids >> pid; ++count) EXPECT_NE(kill(pid, 0), 0) << "analyzer " << pid << " still runs";
  EXPECT_GE(count, 1);
}

}  // namespace

namespace {

// Whether a pixel is ink on the paper, not a shade of the style's background.
bool Differs(const QColor& pixel, const QColor& paper) { return std::abs(pixel.lightness() - paper.lightness()) > 40; }

// The picture of a row's waveform has its bars where the sound is loud: a burst in the second half of
// the track shows on the right of the picture only, and a selected row draws in its highlight's ink.
TEST(TrackSoundPictureTest, TheWaveformShowsItsBurstWhereItIs) {
  WaveformPoints burst{};
  for (int p = 120; p < 160; ++p) burst[static_cast<std::size_t>(p)] = 200;
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = {u"a.mp3|A|||3|" + FormatWaveformField(burst) + u"|-14.2/-1.0", u"b.mp3|B||"};
  object.m_settings.m_bWaveformProgress = 1;
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    for (const bool selected : {false, true}) {
      SCOPED_TRACE(selected ? "selected" : "not selected");
      list->clearSelection();
      list->topLevelItem(0)->setSelected(selected);
      const QImage picture = list->viewport()->grab().toImage();
      const QRect cell = list->visualRect(list->model()->index(0, kSoundColumn));
      // A pixel between the first two bars, away from the cell's frame.
      const QColor paper = picture.pixelColor(cell.left() + 4, cell.center().y());
      // The columns of pixels of the waveform that hold a bar higher than the line of silence.
      std::vector<int> tall;
      for (int x = cell.left() + 3; x < cell.left() + 3 + TrackRowDelegate::kWaveformWidth; ++x) {
        int inked = 0;
        for (int y = cell.top() + 3; y < cell.bottom() - 2; ++y) inked += Differs(picture.pixelColor(x, y), paper);
        if (inked > 2) tall.push_back(x - cell.left() - 3);
      }
      // Points 120 to 159 of 200 fall in bars 12 to 15 of 20, two pixels each, the bars on the first.
      EXPECT_THAT(tall, ElementsAre(24, 26, 28, 30));
      EXPECT_EQ(list->topLevelItem(0)->data(kSoundColumn, Qt::ToolTipRole).toString(),
                QString::fromUtf16(u"\u221214.2 LUFS, true peak \u22121.0 dBTP"));
    }
    // A row without a waveform draws none.
    const QImage picture = list->viewport()->grab().toImage();
    const QRect cell = list->visualRect(list->model()->index(1, kSoundColumn));
    const QColor paper = picture.pixelColor(cell.left() + 4, cell.center().y());
    for (int x = cell.left() + 3; x < cell.left() + 3 + TrackRowDelegate::kWaveformWidth; ++x)
      for (int y = cell.top() + 3; y < cell.bottom() - 2; ++y)
        ASSERT_EQ(picture.pixelColor(x, y), paper) << x << "," << y;
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

TEST(TrackSoundSortTest, TheSoundHeadingSortsByLoudnessWithUnknownLast) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = {u"a.mp3|A|||||-14.2/-1.0", u"b.mp3|B||", u"c.mp3|C|||||-23.0/-5.0",
                                     u"d.mp3|D|||||-9.5/0.3"};
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    const auto titles = [list] {
      QStringList texts;
      for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(kFieldTitle);
      return texts.join(' ');
    };
    emit list->header()->sectionClicked(kSoundColumn);
    EXPECT_EQ(titles(), "C A D B");
    emit list->header()->sectionClicked(kSoundColumn);
    EXPECT_EQ(titles(), "D A C B");
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

}  // namespace
