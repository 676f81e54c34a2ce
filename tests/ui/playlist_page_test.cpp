/*
 * Drives the playlist page of a property sheet and its track dialog through simulated clicks and
 * keys, then compares the stored playlist strings with what the actions should have left. Each
 * test queues steps on a ModalScript before the modal window they serve is opened, and a step may
 * queue further steps for the dialogs it opens itself. EditPlaylist carries most of the tests: it
 * seeds the settings, runs the sheet and hands back the list as the sheet left it. An entry is one
 * string of fields joined by bars, so most expectations are whole strings, which also cover fields
 * the list doesn't show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "platform/dialogs/controls.h"
#include "resources/resource_ids.h"
#include "tests/support/case_name.h"
#include "tests/ui/sheet_driver.h"

namespace {

using testing::ElementsAre;

constexpr int kList = IDC_TRACK_LIST;
// Unscoped on purpose of use: the values convert to int, so they serve both as control ids for
// Control and as entries of RowCase::buttons.
enum Button {
  kAdd = IDC_ADD_TRACK,
  kEdit = IDC_EDIT_TRACK,
  kRemove = IDC_REMOVE_TRACK,
  kRemoveAll = IDC_REMOVE_ALL,
  kMoveUp = IDC_MOVE_UP,
  kMoveDown = IDC_MOVE_DOWN
};

QTreeWidget* List(QWidget* sheet) { return Control<QTreeWidget>(sheet, kList); }

// Selects exactly the rows given, as Ctrl+clicks would.
void Select(QWidget* sheet, std::initializer_list<int> rows) {
  // Clearing first matters because setSelected adds to the selection under ExtendedSelection. Rows
  // must exist, since topLevelItem gives null for an index out of range.
  QTreeWidget* list = List(sheet);
  list->clearSelection();
  for (int row : rows) list->topLevelItem(row)->setSelected(true);
}

// Fills the track dialog's four fields in tab order and confirms it with Enter.
ModalScript::Step FillTrack(QString audio, QString image, QString title, QString artist) {
  // The texts are captured by value because the step usually runs after FillTrack's arguments are
  // gone.
  return [=](QWidget* dialog) {
    for (const auto& [id, text] : {std::pair{IDC_TRACK_FILENAME, audio},
                                   {IDC_TRACK_IMAGE, image},
                                   {IDC_TRACK_TITLE, title},
                                   {IDC_TRACK_ARTIST, artist}}) {
      auto* edit = Control<QLineEdit>(dialog, id);
      // Press and Type name no widget, so the focus decides which field gets the keys. Deleting
      // the selected text first means an empty argument leaves the field blank instead of keeping
      // the old value.
      edit->setFocus();
      edit->selectAll();
      Press(Qt::Key_Delete);
      Type(text);
    }
    Press(Qt::Key_Return);
  };
}

// Runs the sheet on a playlist, lets steps act on the playlist page, then presses OK.
StringList EditPlaylist(StringList playlist, const std::function<void(ModalScript&, QWidget*&)>& steps) {
  // The object and the script live until Run returns, so steps may hold the script by reference
  // and queue more on it while the sheet is open. Closing the sheet is up to the steps: each
  // caller ends with a click on OK or with Escape.
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = std::move(playlist);
  ModalScript script;
  QWidget* sheet = nullptr;
  steps(script, sheet);
  script.Run([&] { object.Properties(nullptr); });
  return object.m_settings.m_arrPlaylist;
}

bool WaitFor(const std::function<bool()>& condition) {
  // Polls up to 500 times with 10 ms between, about five seconds, while qWait keeps events running
  // so the page can progress. The condition is evaluated once more for the result, so it must bear
  // being repeated.
  for (int i = 0; i < 500 && !condition(); ++i) QTest::qWait(10);
  return condition();
}

// The stored order is audio, title, artist, image, while FillTrack takes audio, image, title,
// artist. Every field differs between entries, so a mixed-up row or field shows in a comparison.
const StringList kThree = {u"a.mp3|A|Ann|a.png", u"b.mp3|B|Bob|b.png", u"c.mp3|C|Cy|c.png"};

TEST(PlaylistPageTest, StartsWithOneRowPerEntryAndTheImageColumnHidden) {
  // The Sound column shows only for a widget that uses the tracks' sound; its room is the texts' else.
  for (const bool sound : {false, true}) {
    SCOPED_TRACE(sound ? "waveform on" : "waveform off");
    CQuorvexExtension object;
    object.m_settings.m_arrPlaylist = {u"a.mp3|A|Ann|a.png"};
    object.m_settings.m_bWaveformProgress = sound ? 1 : 0;
    ModalScript()
        .Then([sound](QWidget* sheet) {
          QTreeWidget* list = List(sheet);
          EXPECT_EQ(Control<QPushButton>(sheet, kAdd)->text(), "Add...");
          // A sixth column, hidden, keeps each entry's fields after the fourth; the seventh shows the sound.
          EXPECT_EQ(list->columnCount(), 7);
          EXPECT_TRUE(list->isColumnHidden(5));
          EXPECT_EQ(list->headerItem()->text(0), "Filename");
          EXPECT_EQ(list->headerItem()->text(3), "Image");
          EXPECT_EQ(list->headerItem()->text(4), "Length");
          EXPECT_EQ(list->headerItem()->text(6), "Sound");
          EXPECT_TRUE(list->isColumnHidden(3));
          EXPECT_EQ(list->isColumnHidden(6), !sound);
          // The three visible fields share what the length and sound columns leave.
          const int soundWidth = sound ? list->columnWidth(6) : 0;
          EXPECT_EQ(soundWidth > 0, sound);
          // With a list 500 wide, a frame of 1, a length column of 50 and no sound column, this is
          // (500 - 2 - 4 - 50) / 3 = 148; a sound column of 60 makes it 128. The checks allow one
          // pixel for the rounding of the division.
          const int third = (list->width() - 2 * list->frameWidth() - 4 - list->columnWidth(4) - soundWidth) / 3;
          EXPECT_NEAR(list->columnWidth(0), third, 1);
          EXPECT_NEAR(list->columnWidth(2), third, 1);
          EXPECT_EQ(list->topLevelItem(0)->text(3), "a.png");
          EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
          Press(Qt::Key_Escape);
        })
        .Run([&] { object.Properties(nullptr); });
  }
}

TEST(PlaylistPageTest, AddAppendsTheTrackDialogsFieldsInEntryOrder) {
  auto result = EditPlaylist(kThree, [](ModalScript& script, QWidget*&) {
    script.Then([&script](QWidget* sheet) {
      // A selected first row shows that new tracks go to the end, not beside the selection, and
      // that adding leaves the selection alone.
      Select(sheet, {0});
      // The step is queued before the click because the click opens the dialog that the step has
      // to fill and close.
      script.Then(FillTrack("d.mp3", "d.png", "D", "Di"));
      Click(Control(sheet, kAdd));
      // Four blank fields are accepted and stored as three bars with nothing between them.
      script.Then(FillTrack("", "", "", ""));
      Click(Control(sheet, kAdd));
      EXPECT_TRUE(List(sheet)->topLevelItem(0)->isSelected());
      Click(Sheet(sheet)->Button(platform::IDOK));
    });
  });
  EXPECT_THAT(result, ElementsAre(kThree[0], kThree[1], kThree[2], u"d.mp3|D|Di|d.png", u"|||"));
}

TEST(PlaylistPageTest, CancelInTheTrackDialogAddsNothing) {
  auto result = EditPlaylist(kThree, [](ModalScript& script, QWidget*&) {
    script.Then([&script](QWidget* sheet) {
      script.Then([](QWidget*) {
        // No field is focused first: the dialog opens with the focus in the file name field, as
        // the edit test checks. Leaving the sheet with OK afterwards makes the result reflect what
        // the page holds, not a cancelled sheet.
        Type("x.mp3");
        Press(Qt::Key_Escape);
      });
      Click(Control(sheet, kAdd));
      Click(Sheet(sheet)->Button(platform::IDOK));
    });
  });
  EXPECT_EQ(result, kThree);
}

TEST(PlaylistPageTest, EditAndDoubleClickChangeTheFirstSelectedRowOnly) {
  auto result = EditPlaylist(kThree, [](ModalScript& script, QWidget*&) {
    script.Then([&script](QWidget* sheet) {
      // Row 2 is selected before row 1, yet row 1 is the one edited: first means topmost in the
      // list, not earliest selected.
      Select(sheet, {2, 1});
      script.Then([](QWidget* dialog) {
        // The dialog opens on the row's own fields, the hidden image among them.
        EXPECT_EQ(Control<QLineEdit>(dialog, IDC_TRACK_IMAGE)->text(), "b.png");
        EXPECT_EQ(Control<QLineEdit>(dialog, IDC_TRACK_ARTIST)->text(), "Bob");
        EXPECT_EQ(platform::ControlId(QApplication::focusWidget()), IDC_TRACK_FILENAME);
        // FillTrack returns a step; calling it at once runs it on the dialog already open, after
        // the checks above.
        FillTrack("b2.mp3", "b2.png", "B2", "Bo")(dialog);
      });
      Click(Control(sheet, kEdit));
      Select(sheet, {0});
      script.Then(FillTrack("a2.mp3", "a.png", "A2", "Ann"));
      QWidget* viewport = List(sheet)->viewport();
      // The point is near the bottom left of the viewport, not on row 0 at the top, yet the
      // expected result has row 0 edited, which is the selected one.
      QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, viewport->height() - 5));
      Click(Sheet(sheet)->Button(platform::IDOK));
    });
  });
  EXPECT_THAT(result, ElementsAre(u"a2.mp3|A2|Ann|a.png", u"b2.mp3|B2|Bo|b2.png", kThree[2]));
}

// The length the importer stored is shown as it stands: the file, here one that is not there, is not
// read for it.
TEST(PlaylistPageTest, AStoredLengthShowsWithoutTheFile) {
  QString shown;
  EditPlaylist({u"/nowhere/a.mp3|A|||61", u"/nowhere/b.mp3|B||"}, [&](ModalScript& script, QWidget*&) {
    script.Then([&](QWidget* sheet) {
      QTreeWidget* list = List(sheet);
      // The length may appear after the sheet opens, so the text is awaited. The second entry has
      // no fifth field, and its cell must still be empty by then.
      EXPECT_TRUE(WaitFor([&] { return !list->topLevelItem(0)->text(4).isEmpty(); }));
      shown = list->topLevelItem(0)->text(4);
      EXPECT_EQ(list->topLevelItem(1)->text(4), "");
      Press(Qt::Key_Escape);
    });
  });
  // 61 seconds is 1 * 60 + 1. Checking after the run also catches a step that never ran, as the
  // text would then be empty.
  EXPECT_EQ(shown, "1:01");
}

TEST(PlaylistPageTest, FieldsAfterTheFourthStayWithTheirRowAndANewAudioFileDropsItsLength) {
  // Fields 5 and 6 hold what was read from the file's sound, which goes with its length; field 7 on
  // is kept.
  const StringList further = {u"a.mp3|A|Ann|a.png|61|AAAA|-9.0/-1.0|later", u"b.mp3|B|Bob|b.png|7",
                              u"c.mp3|C|Cy|c.png|9"};
  auto result = EditPlaylist(further, [](ModalScript& script, QWidget*&) {
    script.Then([&script](QWidget* sheet) {
      Select(sheet, {0});
      // Counting from 0, field 4 is the length. The new file name blanks fields 4 to 6 but keeps
      // their bars, so "later" stays field 7: a.png||||later. The next edit changes only the
      // title, and the length 7 survives.
      script.Then(FillTrack("a2.mp3", "a.png", "A", "Ann"));
      Click(Control(sheet, kEdit));
      Select(sheet, {1});
      script.Then(FillTrack("b.mp3", "b.png", "B2", "Bob"));
      Click(Control(sheet, kEdit));
      Select(sheet, {2});
      Click(Control(sheet, kMoveUp));
      // Undone, the move puts the rows back with every field.
      sheet->activateWindow();
      ASSERT_TRUE(WaitFor([&] { return sheet->isActiveWindow(); }));
      // The list needs the keyboard focus for Ctrl+Z to reach it. One undo takes back just the
      // move; both edits made before it remain in the expected result.
      List(sheet)->setFocus();
      Press(Qt::Key_Z, Qt::ControlModifier);
      Click(Sheet(sheet)->Button(platform::IDOK));
    });
  });
  EXPECT_THAT(result, ElementsAre(u"a2.mp3|A|Ann|a.png||||later", u"b.mp3|B2|Bob|b.png|7", u"c.mp3|C|Cy|c.png|9"));
}

// One run of the page on kThree: rows to select, then Button values to click in order. An empty
// expectedOrder means that no entry is left.
struct RowCase {
  const char* name;
  std::vector<int> selected;
  std::vector<int> buttons;
  std::vector<int> expectedOrder;  // indexes into kThree
};

class PlaylistRowsTest : public testing::TestWithParam<RowCase> {};

TEST_P(PlaylistRowsTest, RemoveAndMoveAsTheButtonsSay) {
  const RowCase& c = GetParam();
  auto result = EditPlaylist(kThree, [&](ModalScript& script, QWidget*&) {
    script.Then([&](QWidget* sheet) {
      List(sheet)->clearSelection();
      for (int row : c.selected) List(sheet)->topLevelItem(row)->setSelected(true);
      // Nothing is selected again between clicks, so a second click acts on whatever selection the
      // first one left.
      for (int button : c.buttons) Click(Control(sheet, button));
      Click(Sheet(sheet)->Button(platform::IDOK));
    });
  });
  StringList expected;
  for (int i : c.expectedOrder) expected.push_back(kThree[static_cast<size_t>(i)]);
  EXPECT_EQ(result, expected);
}

// In UpTwiceFollowsTheRow the order goes 0,1,2 to 0,2,1 to 2,0,1. Had the selection stayed at the
// last position instead of following the entry, the second click would have restored 0,1,2.
INSTANTIATE_TEST_SUITE_P(Cases, PlaylistRowsTest,
                         testing::Values(RowCase{"RemoveEverySelected", {0, 2}, {kRemove}, {1}},
                                         RowCase{"RemoveAll", {}, {kRemoveAll}, {}},
                                         RowCase{"RemoveNothingSelected", {}, {kRemove}, {0, 1, 2}},
                                         RowCase{"UpMovesFirstSelectedOnly", {2, 1}, {kMoveUp}, {1, 0, 2}},
                                         RowCase{"UpTwiceFollowsTheRow", {2}, {kMoveUp, kMoveUp}, {2, 0, 1}},
                                         RowCase{"DownCarriesTheImage", {0}, {kMoveDown, kMoveDown}, {1, 2, 0}},
                                         RowCase{"UpOnFirstRow", {0}, {kMoveUp}, {0, 1, 2}},
                                         RowCase{"DownOnLastRow", {2}, {kMoveDown}, {0, 1, 2}},
                                         RowCase{"DownNothingSelected", {}, {kMoveDown}, {0, 1, 2}}),
                         CaseName);

TEST(TrackDialogTest, BrowseKeepsTheTextTypedInTheOtherFields) {
  QTemporaryDir folder;
  const QString song = folder.filePath("song.mp3");
  // Opening for writing creates an empty file, so the path typed into the chooser names something
  // that exists. The temporary QFile closes it at the end of the statement.
  QFile(song).open(QIODevice::WriteOnly);
  auto result = EditPlaylist({}, [&](ModalScript& script, QWidget*&) {
    script.Then([&](QWidget* sheet) {
      script.Then([&](QWidget* dialog) {
        Control(dialog, IDC_TRACK_TITLE)->setFocus();
        Type("Typed title");
        script.Then([&](QWidget* files) {
          // The cast and the object name "fileNameEdit" rely on Qt's own file dialog widget; a
          // native dialog offers neither.
          auto* chooser = dynamic_cast<QFileDialog*>(files);
          ASSERT_NE(chooser, nullptr);
          EXPECT_THAT(chooser->nameFilters(),
                      ElementsAre("Audio Files (*.mp3, *.m4a) (*.mp3 *.m4a)", "All Files (*.*) (*)"));
          // The user types the path into the file name field and presses Enter.
          auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
          ASSERT_NE(name, nullptr);
          name->setFocus();
          Type(song);
          Press(Qt::Key_Return);
        });
        // The click returns once the chooser has closed, so the chosen path can be read straight
        // after it.
        Click(Control(dialog, IDC_BROWSE_FILENAME));
        EXPECT_EQ(Control<QLineEdit>(dialog, IDC_TRACK_FILENAME)->text(), song);
        // Cancelling the image chooser must leave that field empty, which gives the closing bar
        // with nothing after it in the expected entry.
        script.Then([](QWidget* files) { dynamic_cast<QDialog*>(files)->reject(); });
        Click(Control(dialog, IDC_BROWSE_IMAGE));
        Press(Qt::Key_Return);
      });
      Click(Control(sheet, kAdd));
      Click(Sheet(sheet)->Button(platform::IDOK));
    });
  });
  EXPECT_THAT(result, ElementsAre(platform::FromQString(song) + u"|Typed title||"));
}

TEST(TrackDialogTest, RefusesABarInAFieldAndStaysOpen) {
  QStringList messages;
  auto result = EditPlaylist({}, [&](ModalScript& script, QWidget*&) {
    script.Then([&](QWidget* sheet) {
      script.Then([&](QWidget* dialog) {
        Control(dialog, IDC_TRACK_ARTIST)->setFocus();
        // The bar separates fields in a stored entry: this artist would give ||AC|DC|, which reads
        // back as artist AC and image DC.
        Type("AC|DC");
        // Return brings up the message box, so its answer has to be queued before the key is
        // pressed.
        script.Then([&](QWidget* box) { messages << Answer(box); });
        Press(Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        // Asks the dialog for its own focus widget, which holds even if the dialog isn't the
        // active window. The focus must be back on the refused field.
        EXPECT_EQ(platform::ControlId(dialog->focusWidget()), IDC_TRACK_ARTIST);
        Control<QLineEdit>(dialog, IDC_TRACK_ARTIST)->setText("ACDC");
        Press(Qt::Key_Return);
      });
      Click(Control(sheet, kAdd));
      Click(Sheet(sheet)->Button(platform::IDOK));
    });
  });
  // Exactly one message shows that the corrected text was accepted without another. The assertion
  // also guards the index below.
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("Show")) << messages[0].toStdString();
  EXPECT_THAT(result, ElementsAre(u"||ACDC|"));
}

}  // namespace
