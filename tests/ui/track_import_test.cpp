#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/wide_string.h"
#include "resources/resource_ids.h"
#include "tests/support/audio_files.h"
#include "tests/support/scratch_folder.h"
#include "tests/ui/sheet_driver.h"
#include "ui/track_list_editor.h"
#include "ui/track_row.h"

namespace {

using testing::ElementsAre;

QTreeWidget* List(QWidget* sheet) { return Control<QTreeWidget>(sheet, IDC_TRACK_LIST); }

// Drags data over the list's viewport to pos and drops it there, as a drag from elsewhere arrives.
// Returns whether the list took it.
bool DropOnList(QTreeWidget* list, const QMimeData& data, QPoint pos, Qt::DropAction action) {
  // Item views receive drag events on their viewport, and positions are relative to it.
  QWidget* viewport = list->viewport();
  QDragEnterEvent enter(pos, action, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  // A drag refused on entry gets no move or drop, just as with a real one.
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(pos, action, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QDropEvent drop(QPointF(pos), action, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &drop);
  return drop.isAccepted();
}

// A point in the upper half of a row: a drop there goes before the row.
QPoint AtRow(QTreeWidget* list, int row) {
  // The row must exist, since topLevelItem gives null past the end.
  return list->visualItemRect(list->topLevelItem(row)).topLeft() + QPoint(4, 2);
}

// Lets queued work run until the condition holds or a few seconds passed.
bool WaitFor(const std::function<bool()>& condition) {
  // At most 500 waits of 10 ms, about five seconds, during which the event loop keeps running. The
  // condition is asked once more at the end, so a change during the last wait still counts.
  for (int i = 0; i < 500 && !condition(); ++i) QTest::qWait(10);
  return condition();
}

// Texts from the top row to the bottom one, so that the order can be compared as well.
std::vector<QString> Column(QTreeWidget* list, int column) {
  std::vector<QString> texts;
  for (int i = 0; i < list->topLevelItemCount(); ++i) texts.push_back(list->topLevelItem(i)->text(column));
  return texts;
}

// Answers the question about tracks the list has already: add them again.
void AddAgain(QWidget* modal) {
  auto* box = dynamic_cast<QMessageBox*>(modal);
  ASSERT_NE(box, nullptr);
  for (QAbstractButton* button : box->buttons())
    if (button->text().remove('&') == "Add All") return Click(button);
  ADD_FAILURE() << "no Add All";
}

// Tagged files with covers in a scratch folder, covers stored below it.
class TrackImportTest : public testing::Test {
 protected:
  void SetUp() override {
    // Set before any sheet opens, so that imported covers land in the scratch folder and not in
    // the user's own data. The last argument overwrites an existing value.
    setenv("XDG_DATA_HOME", (m_dir + "/data").c_str(), 1);
    // One second long, with a title and an artist but an empty third tag. The picture is attached
    // to the finished file afterwards.
    testing_support::MakeAudio(Song(), 1.0, {"Tagged Song One", "Someone", ""});
    testing_support::AttachPicture(Song(), testing_support::FakePng("front"));
  }
  std::string Song() const { return m_dir + "/song.mp3"; }
  // Where the importer stores the picture of Song().
  std::string StoredCover() const {
    // Returns the first entry found, which is well defined only while a single cover is stored.
    // The folder must exist already, because directory_iterator throws otherwise; call this after
    // an import of Song().
    for (const auto& entry : std::filesystem::directory_iterator(m_dir + "/data/plumora/covers"))
      return entry.path().string();
    return {};
  }
  StringList RunSheet(StringList playlist, const std::function<void(ModalScript&, QWidget*)>& onPage) {
    CQuorvexExtension object;
    object.m_settings.m_arrPlaylist = std::move(playlist);
    ModalScript script;
    script.Then([&](QWidget* sheet) {
      onPage(script, sheet);
      // A failed ASSERT in onPage leaves only onPage, so OK is still pressed and the modal loop
      // ends.
      Click(Sheet(sheet)->Button(platform::IDOK));
    });
    script.Run([&] { object.Properties(nullptr); });
    return object.m_settings.m_arrPlaylist;
  }

  // Declared before m_dir, whose initializer asks it for the path.
  testing_support::ScratchFolder m_scratch{"plumora-ui-import"};
  std::string m_dir = m_scratch.Path();
};

TEST_F(TrackImportTest, TheTrackDialogFillsOnlyEmptyFieldsFromTheChosenFile) {
  const QString song = QString::fromStdString(Song());
  const auto result = RunSheet({}, [&](ModalScript& script, QWidget* sheet) {
    // Chosen with Browse after a title was typed: the typed title stays.
    script.Then([&](QWidget* dialog) {
      Control(dialog, IDC_TRACK_TITLE)->setFocus();
      Type("My own title");
      script.Then([&](QWidget* files) {
        auto* name = dynamic_cast<QFileDialog*>(files)->findChild<QLineEdit*>("fileNameEdit");
        name->setFocus();
        Type(song);
        Press(Qt::Key_Return);
      });
      Click(Control(dialog, IDC_BROWSE_FILENAME));
      // The file is read in the track reader: the fields fill in when it answers.
      EXPECT_TRUE(WaitFor([&] { return !Control<QLineEdit>(dialog, IDC_TRACK_IMAGE)->text().isEmpty(); }));
      EXPECT_EQ(Control<QLineEdit>(dialog, IDC_TRACK_TITLE)->text(), "My own title");
      EXPECT_EQ(Control<QLineEdit>(dialog, IDC_TRACK_ARTIST)->text(), "Someone");
      Click(Control(dialog, platform::IDOK));
    });
    Click(Control(sheet, IDC_ADD_TRACK));
    // Typed and left with Tab, with an artist typed before.
    script.Then([&](QWidget* dialog) {
      Control(dialog, IDC_TRACK_ARTIST)->setFocus();
      Type("Typed artist");
      Control(dialog, IDC_TRACK_FILENAME)->setFocus();
      Type(song);
      Press(Qt::Key_Tab);
      EXPECT_TRUE(WaitFor([&] { return !Control<QLineEdit>(dialog, IDC_TRACK_TITLE)->text().isEmpty(); }));
      EXPECT_EQ(Control<QLineEdit>(dialog, IDC_TRACK_TITLE)->text(), "Tagged Song One");
      // A field emptied by hand after the fill stays empty while the name stays the same.
      Control<QLineEdit>(dialog, IDC_TRACK_IMAGE)->clear();
      Control(dialog, IDC_TRACK_FILENAME)->setFocus();
      Press(Qt::Key_Tab);
      Click(Control(dialog, platform::IDOK));
    });
    Click(Control(sheet, IDC_ADD_TRACK));
  });
  EXPECT_THAT(result, ElementsAre(platform::FromUtf8(Song() + "|My own title|Someone|" + StoredCover()),
                                  platform::FromUtf8(Song() + "|Tagged Song One|Typed artist|")));
}

TEST_F(TrackImportTest, FilesAndFoldersDroppedOnTheListBecomeRowsWhereTheyFall) {
  const std::string album = m_dir + "/album";
  std::filesystem::create_directories(album);
  testing_support::MakeAudio(m_dir + "/two.ogg", 1.0);
  testing_support::MakeAudio(album + "/10 Ten.wav", 1.0);
  testing_support::MakeAudio(album + "/2 Two.flac", 1.0);
  std::ofstream(album + "/readme.txt") << "skipped";
  const auto result = RunSheet({u"a.mp3|A||", u"b.mp3|B||"}, [&](ModalScript& script, QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    QMimeData text;
    text.setText("not a file");
    EXPECT_FALSE(DropOnList(list, text, AtRow(list, 0), Qt::CopyAction));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(Song())),
                   QUrl::fromLocalFile(QString::fromStdString(m_dir + "/two.ogg")),
                   QUrl::fromLocalFile(QString::fromStdString(album))});
    EXPECT_TRUE(DropOnList(list, files, AtRow(list, 1), Qt::CopyAction));
    ASSERT_TRUE(WaitFor([&] { return list->topLevelItemCount() == 6; }));
    // On empty space below the rows: at the end; the list has the file already, and it is added again.
    script.Then(AddAgain);
    QMimeData more;
    more.setUrls({QUrl::fromLocalFile(QString::fromStdString(m_dir + "/two.ogg"))});
    EXPECT_TRUE(DropOnList(list, more, QPoint(4, list->viewport()->height() - 2), Qt::CopyAction));
    ASSERT_TRUE(WaitFor([&] { return list->topLevelItemCount() == 7; }));
  });
  const WideString dir = platform::FromUtf8(m_dir);
  EXPECT_THAT(
      result,
      ElementsAre(u"a.mp3|A||", dir + u"/song.mp3|Tagged Song One|Someone|" + platform::FromUtf8(StoredCover()) + u"|1",
                  dir + u"/two.ogg|two|||1", dir + u"/album/2 Two.flac|Two|||1", dir + u"/album/10 Ten.wav|Ten|||1",
                  u"b.mp3|B||", dir + u"/two.ogg|two|||1"));
}

// A file that holds its reader (a gigabyte of zeros, which takes TagLib a minute) holds back the
// files after it; Cancel ends it at once and keeps what came before it, in order.
TEST_F(TrackImportTest, CancelInTheProgressKeepsTheTracksReadSoFarEvenWhileAFileHangs) {
  const std::string folder = m_dir + "/many";
  std::filesystem::create_directories(folder);
  constexpr int kFiles = 1000;
  constexpr int kHanging = 4;
  for (int i = 1; i <= kFiles; ++i) std::ofstream(folder + "/" + std::to_string(i) + ".mp3") << "x";
  std::filesystem::resize_file(folder + "/" + std::to_string(kHanging) + ".mp3", std::uintmax_t{1} << 30);
  const auto result = RunSheet({u"a|A||"}, [&](ModalScript& script, QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    TrackListEditor* editor = nullptr;
    for (QObject* child : list->children())
      if (auto* e = dynamic_cast<TrackListEditor*>(child)) editor = e;
    ASSERT_NE(editor, nullptr);
    editor->SetProgressDelay(0);
    bool shown = false;
    script.Then([&](QWidget* modal) {
      auto* progress = dynamic_cast<QProgressDialog*>(modal);
      ASSERT_NE(progress, nullptr);
      shown = true;
      // The files before the hanging one arrive; the window answers meanwhile.
      EXPECT_TRUE(WaitFor([&] { return progress->value() == kHanging - 1; })) << progress->value();
      Click(progress->findChild<QPushButton*>());
    });
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(folder))});
    EXPECT_TRUE(DropOnList(list, files, AtRow(list, 0), Qt::CopyAction));
    ASSERT_TRUE(WaitFor([&] { return list->topLevelItemCount() > 1; }));
    EXPECT_TRUE(shown);
  });
  ASSERT_EQ(result.size(), static_cast<std::size_t>(kHanging));
  for (std::size_t i = 0; i + 1 < result.size(); ++i)
    EXPECT_EQ(result[i],
              platform::FromUtf8(folder + "/" + std::to_string(i + 1) + ".mp3|" + std::to_string(i + 1) + "||"));
  EXPECT_EQ(result.back(), u"a|A||");
}

TEST_F(TrackImportTest, DraggedRowsMoveAsOneBlockAndDeleteRemovesTheSelection) {
  const StringList five = {u"a|A||", u"b|B||", u"c|C||", u"d|D||", u"e|E||"};
  const struct {
    const char* name;
    int dropRow;  // -1: on empty space below the rows
    std::vector<QString> order;
  } cases[] = {
      {"ToTheTop", 0, {"b", "d", "a", "c", "e"}},
      {"IntoTheMiddle", 3, {"a", "c", "b", "d", "e"}},
      {"ToTheEnd", -1, {"a", "c", "e", "b", "d"}},
  };
  for (const auto& c : cases) {
    // Names the failing case in the output, since the three share the same checks.
    SCOPED_TRACE(c.name);
    RunSheet(five, [&](ModalScript&, QWidget* sheet) {
      QTreeWidget* list = List(sheet);
      list->topLevelItem(1)->setSelected(true);
      list->topLevelItem(3)->setSelected(true);
      const QPoint at = c.dropRow < 0 ? QPoint(4, list->viewport()->height() - 2) : AtRow(list, c.dropRow);
      // Made after the rows were selected, as the data stands for the selection. The caller owns
      // it.
      std::unique_ptr<QMimeData> rows(TrackRowsMimeData(list));
      EXPECT_TRUE(DropOnList(list, *rows, at, Qt::MoveAction));
      EXPECT_EQ(Column(list, 0), c.order);
      // The moved rows stay selected, and another list's rows are not taken.
      EXPECT_EQ(list->selectedItems().size(), 2);
      // Its data has the same kind but comes from another widget, so the list must refuse it.
      QTreeWidget other;
      std::unique_ptr<QMimeData> foreign(TrackRowsMimeData(&other));
      EXPECT_FALSE(DropOnList(list, *foreign, at, Qt::MoveAction));
    });
  }
  const auto result = RunSheet(five, [&](ModalScript&, QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    list->topLevelItem(0)->setSelected(true);
    list->topLevelItem(2)->setSelected(true);
    list->topLevelItem(4)->setSelected(true);
    // Delete goes to the focused widget, so the list needs the focus. Rows 0, 2 and 4 go, which
    // leaves b and d.
    list->setFocus();
    Press(Qt::Key_Delete);
  });
  EXPECT_THAT(result, ElementsAre(u"b|B||", u"d|D||"));
}

TEST_F(TrackImportTest, RowsShowLengthsAndCoversOnceReadAndAddFilesTakesSeveral) {
  const QString cover = QString::fromStdString(m_dir + "/cover.png");
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(cover));
  testing_support::MakeAudio(m_dir + "/two.ogg", 3.0);
  const WideString dir = platform::FromUtf8(m_dir);
  const auto result = RunSheet({dir + u"/song.mp3|S||" + platform::FromQString(cover), u"https://x.example/a.mp3|W||"},
                               [&](ModalScript& script, QWidget* sheet) {
                                 QTreeWidget* list = List(sheet);
                                 ASSERT_TRUE(WaitFor([&] { return !list->topLevelItem(0)->text(4).isEmpty(); }));
                                 EXPECT_EQ(list->topLevelItem(0)->text(4), "0:01");
                                 ASSERT_TRUE(WaitFor([&] { return !list->topLevelItem(0)->icon(0).isNull(); }));
                                 EXPECT_EQ(list->topLevelItem(1)->text(4), "");
                                 script.Then([&](QWidget* files) {
                                   auto* chooser = dynamic_cast<QFileDialog*>(files);
                                   ASSERT_NE(chooser, nullptr);
                                   EXPECT_EQ(chooser->fileMode(), QFileDialog::ExistingFiles);
                                   EXPECT_EQ(chooser->nameFilters().size(), 2);
                                   EXPECT_TRUE(chooser->nameFilters()[0].contains("*.opus"));
                                   chooser->setDirectory(QString::fromStdString(m_dir));
                                   auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
                                   name->setFocus();
                                   Type("\"two.ogg\" \"song.mp3\"");
                                   Press(Qt::Key_Return);
                                 });
                                 script.Then(AddAgain);  // song.mp3 is in the list already
                                 Click(Control(sheet, IDC_ADD_FILES));
                                 ASSERT_EQ(list->topLevelItemCount(), 4);
                                 // Known from the import: shown without reading the file again.
                                 EXPECT_TRUE(WaitFor([&] { return list->topLevelItem(2)->text(4) == "0:03"; }));
                               });
  ASSERT_EQ(result.size(), 4u);
  EXPECT_EQ(result[2], dir + u"/two.ogg|two||" + platform::FromQString(cover) + u"|3");  // the folder's cover
  EXPECT_EQ(result[3].substr(0, dir.size() + 25), dir + u"/song.mp3|Tagged Song One");
}

// OK with more tracks than a page takes says so and keeps the sheet and its tracks; once a track is
// removed, OK stores them.
TEST_F(TrackImportTest, OkKeepsTheSheetOpenWhileThePlaylistHoldsMoreTracksThanAPageTakes) {
  QString said;
  const auto result = RunSheet(StringList(100001, u"a.mp3|A||"), [&](ModalScript& script, QWidget* sheet) {
    script.Then([&, sheet](QWidget* modal) {
      auto* box = dynamic_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      said = box->text();
      QTimer::singleShot(0, sheet, [sheet] {
        QTreeWidget* list = List(sheet);
        delete list->takeTopLevelItem(0);
        Click(Sheet(sheet)->Button(platform::IDOK));
      });
      Click(box->buttons().front());
    });
  });
  EXPECT_EQ(said, "The playlist holds 100001 tracks; a page takes at most 100000. Please remove some.");
  EXPECT_EQ(result.size(), 100000u);
}

TEST_F(TrackImportTest, TheTrackDialogShowsTheFilesChaptersAndLyricsAndTheRowNotesWhichItCarries) {
  // An episode whose chapters and timed lyrics lie beside it; the lyrics hold markup, shown as text.
  const std::string episode = m_dir + "/episode.mp3";
  testing_support::MakeAudio(episode, 1.0, {"Episode", "Show", ""});
  std::ofstream(m_dir + "/episode.chapters.vtt")
      << "WEBVTT\n\n00:00:00.000 --> 00:00:10.000\nIntro\n\n00:00:10.000 --> 00:00:20.000\nNews\n\n"
         "00:00:20.000 --> 00:00:30.000\nEnd\n";
  std::ofstream(m_dir + "/episode.lrc") << "[00:01.00]<b>Hello</b>\n[00:05.50]two\n[01:02.00]three\n[01:03.00]four\n"
                                           "[01:04.00]five\n";
  const QString song = QString::fromStdString(Song());
  const auto result = RunSheet({u"old.mp3|Old||||||ct"}, [&](ModalScript& script, QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    // A row whose entry notes chapters and timed lyrics shows a picture after its title, says what it
    // is in a tooltip, and reads it last.
    auto* old = static_cast<TrackRow*>(list->topLevelItem(0));
    EXPECT_FALSE(list->model()->index(0, kFieldTitle).data(Qt::DecorationRole).value<QPixmap>().isNull());
    EXPECT_EQ(list->model()->index(0, kFieldTitle).data(Qt::ToolTipRole).toString(), "Chapters, timed lyrics");
    EXPECT_EQ(old->AccessibleText(), "Old, old.mp3, chapters, timed lyrics");
    script.Then([&](QWidget* dialog) {
      auto* text = dialog->findChild<QPlainTextEdit*>("trackText");
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->toPlainText(), "No audio file is named.");
      Control(dialog, IDC_TRACK_FILENAME)->setFocus();
      Type(QString::fromStdString(episode));
      Press(Qt::Key_Tab);
      ASSERT_TRUE(WaitFor([&] { return text->toPlainText().startsWith("Chapters"); }));
      EXPECT_EQ(text->toPlainText(),
                "Chapters: 3\nLines of timed lyrics: 5\n0:01  <b>Hello</b>\n0:05  two\n1:02  three\n1:03  four\n"
                "\u2026");
      // The view sits between the fields and the buttons, and comes after the fields in the tab order.
      EXPECT_GT(text->geometry().top(), Control(dialog, IDC_TRACK_ARTIST)->geometry().bottom());
      EXPECT_LT(text->geometry().bottom(), Control(dialog, platform::IDOK)->geometry().top());
      EXPECT_EQ(Control(dialog, IDC_TRACK_ARTIST)->nextInFocusChain(), text);
      Click(Control(dialog, platform::IDOK));
    });
    Click(Control(sheet, IDC_ADD_TRACK));
    // The old row given a file that carries nothing forgets what the old one carried.
    script.Then([&](QWidget* dialog) {
      auto* text = dialog->findChild<QPlainTextEdit*>("trackText");
      ASSERT_TRUE(WaitFor([&] { return text->toPlainText() == "The file is not there."; }));
      auto* name = Control<QLineEdit>(dialog, IDC_TRACK_FILENAME);
      name->setFocus();
      name->selectAll();
      Type(song);
      Press(Qt::Key_Tab);
      ASSERT_TRUE(WaitFor([&] { return text->toPlainText() == "The file carries no chapters and no lyrics."; }));
      Click(Control(dialog, platform::IDOK));
    });
    list->setCurrentItem(list->topLevelItem(0));
    Click(Control(sheet, IDC_EDIT_TRACK));
  });
  EXPECT_THAT(result, ElementsAre(platform::FromUtf8(Song() + "|Old|Someone|" + StoredCover()),
                                  platform::FromUtf8(episode + "|Episode|Show|||||ct")));
}

}  // namespace
