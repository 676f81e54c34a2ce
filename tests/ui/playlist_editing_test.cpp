/*
 * Works the playlist page of the property sheet as a user would, with clicks, keys, drops, menus
 * and dialogs, and checks the rows, the selection, what a screen reader gets and the stored
 * entries. Except for the last test, which handles a bare TrackRow, each one fills m_arrPlaylist,
 * queues a step for the sheet in a ModalScript and opens it with Properties inside Run. A step for
 * a dialog must be queued before the action that opens it, since that action returns only after
 * the dialog has closed. Results that arrive later, such as dropped files or icons, are awaited
 * with WaitFor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/wide_string.h"
#include "resources/resource_ids.h"
#include "settings/playlist_entry.h"
#include "tests/support/audio_files.h"
#include "tests/support/case_name.h"
#include "tests/support/run_command.h"
#include "tests/support/scratch_folder.h"
#include "tests/ui/sheet_driver.h"
#include "ui/playlist_rows.h"
#include "ui/track_list_editor.h"
#include "ui/track_row.h"

namespace {

using testing::ElementsAre;

QTreeWidget* List(QWidget* sheet) { return Control<QTreeWidget>(sheet, IDC_TRACK_LIST); }

// Reads one column from top to bottom, rows hidden by the filter included. Column 0 holds the
// file, 1 the title, 2 the artist and 3 the cover, so the default gives the titles.
std::vector<QString> Column(QTreeWidget* list, int column = 1) {
  std::vector<QString> texts;
  for (int i = 0; i < list->topLevelItemCount(); ++i) texts.push_back(list->topLevelItem(i)->text(column));
  return texts;
}

// The numbers come out ascending whatever the order of the clicks, so tests can compare them with
// a fixed list.
std::vector<int> SelectedRows(QTreeWidget* list) {
  std::vector<int> rows;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (list->topLevelItem(i)->isSelected()) rows.push_back(i);
  return rows;
}

// Clicks row, then Ctrl+clicks the others, as a user selects several rows.
void ClickRows(QTreeWidget* list, std::initializer_list<int> rows) {
  // The first click carries no modifier and so replaces any earlier selection; the later ones add
  // to it. Naming a row twice would deselect it again, as Ctrl+click toggles.
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  for (int row : rows) {
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
    modifiers = Qt::ControlModifier;
  }
}

// Makes a step for the track dialog that types over the file and the title and accepts with
// Return. Artist and cover stay as the dialog shows them.
ModalScript::Step FillTrack(QString audio, QString title) {
  // Captured by value, because the step runs after FillTrack has returned and its parameters are
  // gone.
  return [=](QWidget* dialog) {
    for (const auto& [id, text] : {std::pair{IDC_TRACK_FILENAME, audio}, {IDC_TRACK_TITLE, title}}) {
      auto* edit = Control<QLineEdit>(dialog, id);
      edit->setFocus();
      edit->selectAll();
      Type(text);
    }
    Press(Qt::Key_Return);
  };
}

// Plays a drag without a mouse by sending the enter, move and drop events straight to the
// viewport, and returns whether the drop was accepted. The move has to come first, since Qt's item
// views work out there whether the drop falls above, on or below a row. The caller keeps ownership
// of data.
bool DropOnList(QTreeWidget* list, const QMimeData& data, QPoint pos, Qt::DropAction action) {
  QWidget* viewport = list->viewport();
  QDragEnterEvent enter(pos, action, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  QDragMoveEvent move(pos, action, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QDropEvent drop(QPointF(pos), action, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &drop);
  return drop.isAccepted();
}

// Clicks the heading of a column.
void ClickHeading(QTreeWidget* list, int column) {
  QHeaderView* header = list->header();
  // The middle of the section, away from its edges, where a press would take hold of the resize
  // handle instead of clicking the heading.
  const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
}

// Tries up to 500 times with 10 ms between, about five seconds in all, and returns at once if the
// condition already holds. QTest::qWait keeps events running, so timers and queued results can
// arrive meanwhile. A time-out returns false and does not fail the test by itself.
bool WaitFor(const std::function<bool()>& condition) {
  for (int i = 0; i < 500 && !condition(); ++i) QTest::qWait(10);
  return condition();
}

// Each entry reads file|title|artist|cover. D has neither artist nor cover and E has no cover,
// which gives the sorting and the mixed-field tests an empty value to deal with.
const StringList kFive = {u"a.mp3|A|Ann|a.png", u"b.mp3|B|Bob|b.png", u"c.mp3|C|Cy|c.png", u"d.mp3|D||",
                          u"e.mp3|E|Eve|"};

// The change runs with rows 1 and 3 (B and D) selected, so the expected titles follow from those
// two rows. An empty list of titles means that no row is left.
struct ChangeCase {
  const char* name;
  // Makes one change on the page, as a user would; script drives the dialogs it opens.
  std::function<void(ModalScript& script, QWidget* sheet, const std::string& folder)> change;
  std::vector<QString> after;  // the titles once changed
};

class PlaylistUndoTest : public testing::TestWithParam<ChangeCase> {};

// Every kind of change goes back with Ctrl+Z and comes again with Ctrl+Shift+Z; undone, OK stores
// the very bytes the widget had.
TEST_P(PlaylistUndoTest, UndoRestoresTheBytesAndRedoTheChange) {
  const ChangeCase& c = GetParam();
  testing_support::ScratchFolder scratch{"plumora-ui-undo"};
  // Whatever is kept under the XDG data folder goes to the scratch folder and not to the home of
  // the person running the tests.
  setenv("XDG_DATA_HOME", (scratch.Path() + "/data").c_str(), 1);
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = kFive;
  const std::vector<std::uint8_t> before = ArchiveBytes(object);
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    const std::vector<QString> original = Column(list);
    // Two rows with a gap between them, so that the cases show what happens to C, which lies in
    // the middle and is not selected.
    ClickRows(list, {1, 3});
    c.change(script, sheet, scratch.Path());
    ASSERT_EQ(Column(list), c.after);
    // The window manager's part: a dialog that closed gives the sheet its keyboard back.
    sheet->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return sheet->isActiveWindow(); }));
    list->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Column(list), original);
    // Undo restores the selection along with the rows, even after changes that removed or
    // reordered the selected ones.
    EXPECT_THAT(SelectedRows(list), ElementsAre(1, 3));
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Column(list), c.after);
    // From a button, too.
    Control(sheet, IDC_MOVE_UP)->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Column(list), original);
    // The titles alone would not show that a cover was lost on the way through undo and redo.
    EXPECT_EQ(List(sheet)->topLevelItem(0)->text(3), "a.png");
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  script.Run([&] { object.Properties(nullptr); });
  EXPECT_EQ(ArchiveBytes(object), before);
}

// Builds a change that presses one control of the sheet. It leaves the script unused and so suits
// only commands that open no dialog.
const auto kClick = [](int id) {
  return [id](ModalScript&, QWidget* sheet, const std::string&) { Click(Control(sheet, id)); };
};
// Builds a change from a key press. The list takes the focus first, because the key goes to the
// widget that has it.
const auto kKey = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [=](ModalScript&, QWidget* sheet, const std::string&) {
    List(sheet)->setFocus();
    Press(key, modifiers);
  };
};

// The buttons and the keys differ with B and D selected. Move Up and Move Down shift B alone, by
// one place, whereas Alt+Up and Alt+Down gather both rows into one block and take it past the next
// row: Alt+Down turns A B C D E into A C E B D. Sorting by artist puts D first because its artist
// is empty.
INSTANTIATE_TEST_SUITE_P(
    Changes, PlaylistUndoTest,
    testing::Values(ChangeCase{"Remove", kClick(IDC_REMOVE_TRACK), {"A", "C", "E"}},
                    ChangeCase{"Delete", kKey(Qt::Key_Delete), {"A", "C", "E"}},
                    ChangeCase{"RemoveAll", kClick(IDC_REMOVE_ALL), {}},
                    ChangeCase{"MoveUp", kClick(IDC_MOVE_UP), {"B", "A", "C", "D", "E"}},
                    ChangeCase{"MoveDown", kClick(IDC_MOVE_DOWN), {"A", "C", "B", "D", "E"}},
                    ChangeCase{"AltDown", kKey(Qt::Key_Down, Qt::AltModifier), {"A", "C", "E", "B", "D"}},
                    ChangeCase{"AltUp", kKey(Qt::Key_Up, Qt::AltModifier), {"B", "D", "A", "C", "E"}},
                    ChangeCase{"Add",
                               [](ModalScript& script, QWidget* sheet, const std::string&) {
                                 // Queued before the click, which does not return until the dialog
                                 // has been answered.
                                 script.Then(FillTrack("f.mp3", "F"));
                                 Click(Control(sheet, IDC_ADD_TRACK));
                               },
                               {"A", "B", "C", "D", "E", "F"}},
                    ChangeCase{"Edit",
                               [](ModalScript& script, QWidget* sheet, const std::string&) {
                                 script.Then(FillTrack("b2.mp3", "B2"));
                                 Click(Control(sheet, IDC_EDIT_TRACK));
                               },
                               {"A", "B2", "C", "D", "E"}},
                    ChangeCase{"SortByArtist",
                               [](ModalScript&, QWidget* sheet, const std::string&) { ClickHeading(List(sheet), 2); },
                               {"D", "A", "B", "C", "E"}},
                    ChangeCase{"DragRows",
                               [](ModalScript&, QWidget* sheet, const std::string&) {
                                 QTreeWidget* list = List(sheet);
                                 // Made from the selected rows, B and D. No QDrag takes the data
                                 // over here, so the unique_ptr has to free it.
                                 std::unique_ptr<QMimeData> rows(TrackRowsMimeData(list));
                                 const QPoint top =
                                     list->visualItemRect(list->topLevelItem(0)).topLeft() + QPoint(4, 2);
                                 // The point lies two pixels below the top edge of A, which counts
                                 // as above that row; B and D therefore land before A, in the
                                 // order they had.
                                 EXPECT_TRUE(DropOnList(list, *rows, top, Qt::MoveAction));
                               },
                               {"B", "D", "A", "C", "E"}},
                    ChangeCase{"DropFile",
                               [](ModalScript&, QWidget* sheet, const std::string& folder) {
                                 QTreeWidget* list = List(sheet);
                                 const std::string song = folder + "/dropped.wav";
                                 // A real half-second sound file, whose name without the extension
                                 // becomes the title of the new row.
                                 testing_support::MakeAudio(song, 0.5);
                                 QMimeData data;
                                 data.setUrls({QUrl::fromLocalFile(QString::fromStdString(song))});
                                 // The point is near the bottom of the viewport, below the last
                                 // row, so the file is added at the end.
                                 EXPECT_TRUE(
                                     DropOnList(list, data, QPoint(4, list->viewport()->height() - 2), Qt::CopyAction));
                                 // The drop is accepted at once but the row appears later, so the
                                 // titles must not be compared before there are six.
                                 ASSERT_TRUE(WaitFor([&] { return list->topLevelItemCount() == 6; }));
                               },
                               {"A", "B", "C", "D", "E", "dropped"}}),
    CaseName);

// After a removal the selection goes to the row that moved into the gap. Removing B and C from A B
// C D E selects D, now row 1, so pressing Delete again removes D.
TEST(PlaylistSelectionTest, DeleteLeavesTheNextRowSelectedSoThatDeleteGoesOn) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = kFive;
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    ClickRows(list, {1, 2});
    Press(Qt::Key_Delete);
    EXPECT_THAT(Column(list), ElementsAre("A", "D", "E"));
    EXPECT_THAT(SelectedRows(list), ElementsAre(1));
    // The current row has to move together with the selection, because keyboard commands start
    // from it.
    EXPECT_EQ(list->currentIndex().row(), 1);
    Press(Qt::Key_Delete);
    EXPECT_THAT(Column(list), ElementsAre("A", "E"));
    // The last row gone, the one before it is next.
    Press(Qt::Key_Delete);
    EXPECT_THAT(Column(list), ElementsAre("A"));
    EXPECT_THAT(SelectedRows(list), ElementsAre(0));
    // The Remove button does the same and leaves an empty list without a selection.
    Click(Control(sheet, IDC_REMOVE_TRACK));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // Step by step back.
    list->setFocus();
    // Removals took the list from 5 rows to 3, 2, 1 and 0, and undo walks back the same way. The
    // last step brings two rows at once, since B and C went in one removal.
    for (int rows : {1, 2, 3, 5}) {
      Press(Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(list->topLevelItemCount(), rows);
    }
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

TEST(PlaylistSelectionTest, TheListShowsARingWhileItHasTheKeyboard) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = kFive;
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    // The ring is a child widget found by its object name, laid over the whole list, and it is
    // shown only while the list has the focus.
    auto* ring = list->findChild<QWidget*>("focusRing");
    ASSERT_NE(ring, nullptr);
    list->setFocus();
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->geometry(), list->rect());
    // Painted in the highlight colour, on top of the rows.
    const QImage picture = list->grab().toImage();
    // One pixel in from the left edge and half-way down, which is on the ring's left side and
    // clear of its corners.
    EXPECT_EQ(picture.pixelColor(1, list->height() / 2), list->palette().color(QPalette::Highlight));
    Press(Qt::Key_Tab);
    EXPECT_FALSE(ring->isVisible());
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

// At either end the keys do nothing and record no undo step. A block that cannot move further must
// not leave empty steps that Ctrl+Z would have to work through.
TEST(PlaylistSelectionTest, AltUpAndDownStopAtTheEnds) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = kFive;
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    // A and C are selected. A is at the top already, so Alt+Up leaves C where it is too and does
    // not gather the two rows.
    ClickRows(list, {0, 2});
    Press(Qt::Key_Up, Qt::AltModifier);
    EXPECT_THAT(Column(list), ElementsAre("A", "B", "C", "D", "E"));
    // The first press gives B D A C E and the second B D E A C. The last two find the block at the
    // end and change nothing.
    for (int i = 0; i < 4; ++i) Press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_THAT(Column(list), ElementsAre("B", "D", "E", "A", "C"));
    EXPECT_THAT(SelectedRows(list), ElementsAre(3, 4));
    // Nothing moved the last time, so one undo takes back one step that did.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_THAT(Column(list), ElementsAre("B", "D", "A", "C", "E"));
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

TEST(PlaylistLookTest, RowsHaveRoomForACoverAndColumnsStayBesideTheScrollBar) {
  testing_support::ScratchFolder scratch{"plumora-ui-rows"};
  const QString cover = QString::fromStdString(scratch.Path() + "/cover.png");
  QImage picture(40, 40, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // Without a picture on disk the icon awaited below would never come, so a failed save ends the
  // test here.
  ASSERT_TRUE(picture.save(cover));
  CQuorvexExtension object;
  // The first row has no cover: it alone decides every row's height.
  object.m_settings.m_arrPlaylist = {u"/music/Album/01 Intro.mp3|Intro||"};
  for (int i = 0; i < 60; ++i)
    object.m_settings.m_arrPlaylist.push_back(u"/music/Album/song.mp3|Song||" + platform::FromQString(cover));
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    // Covers are loaded after the sheet has opened. The heights are compared only once an icon is
    // there, as that is when rows could differ.
    ASSERT_TRUE(WaitFor([&] { return !list->topLevelItem(1)->icon(0).isNull(); }));
    const int height = list->visualItemRect(list->topLevelItem(0)).height();
    EXPECT_GE(height, 18);
    EXPECT_EQ(list->visualItemRect(list->topLevelItem(1)).height(), height);
    // Sixty rows need the vertical scroll bar; the columns give it room.
    ASSERT_TRUE(WaitFor([&] { return list->verticalScrollBar()->isVisible(); }));
    // The header's length is the sum of the widths of the visible columns. If it exceeded the
    // viewport, the horizontal scroll bar would be needed.
    EXPECT_LE(list->header()->length(), list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    // The file name column tells the whole path on request.
    const QRect first = list->visualItemRect(list->topLevelItem(0));
    // Sent by hand in place of a resting mouse pointer. The point, 30 pixels in and 4 down, lies
    // in the file name cell of the first row.
    QHelpEvent help(QEvent::ToolTip, first.topLeft() + QPoint(30, 4),
                    list->viewport()->mapToGlobal(first.topLeft() + QPoint(30, 4)));
    QApplication::sendEvent(list->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "/music/Album/01 Intro.mp3");
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

// A row is read as one sentence made of its parts, with empty ones left out. The second entry has
// only an address, so it reads as the bare file name "b.mp3".
TEST(PlaylistAccessibilityTest, ARowReadsTitleArtistLengthThenTheFileName) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = {u"/music/Album/03 Song.mp3|Song|Ann|/music/Album/cover.jpg",
                                     u"https://x.example/b.mp3|||", u"/music/c.mp3|Loud|||||-14.24/0.0",
                                     u"/music/d.mp3|Read||||AAAA|-9.0/-1.0"};
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    // Put into the cell by hand, so the name expected below does not depend on a sound file being
    // read.
    list->topLevelItem(0)->setText(TrackRow::kLengthColumn, "3:12");
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(tree, nullptr);
    QStringList names;
    for (int i = 0; i < tree->childCount(); ++i)
      if (QAccessibleInterface* cell = tree->child(i); cell != nullptr && cell->role() != QAccessible::ColumnHeader)
        names << cell->text(QAccessible::Name);
    EXPECT_TRUE(names.contains("Song, Ann, 3:12, 03 Song.mp3")) << names.join(" / ").toStdString();
    EXPECT_TRUE(names.contains("b.mp3")) << names.join(" / ").toStdString();
    // The loudness read from the sound, as text; a field that is not one reads as nothing.
    EXPECT_TRUE(names.contains("Read, \u22129.0 LUFS, d.mp3")) << names.join(" / ").toStdString();
    EXPECT_TRUE(names.contains("Loud, c.mp3")) << names.join(" / ").toStdString();
    // The file is read by its name alone; its folder must not be read out for every row.
    EXPECT_FALSE(names.contains("/music/Album/03 Song.mp3"));
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

// What a screen reader finds in the list: the headings and cells of the columns shown, and no more.
std::vector<QAccessibleInterface*> Children(QAccessibleInterface* tree) {
  std::vector<QAccessibleInterface*> children;
  for (int i = 0; i < tree->childCount(); ++i)
    if (QAccessibleInterface* child = tree->child(i)) children.push_back(child);
  return children;
}

// The widget has more columns than the page shows, the cover among them. The accessible tree and
// table have to number the shown ones only, while focus events still count all of the model's
// columns.
TEST(PlaylistAccessibilityTest, NoHiddenColumnIsExposedAndFocusReadsTheCurrentRow) {
  CQuorvexExtension object;
  // The last field of the first entry, "ct", is what the row reads out below as "chapters, timed
  // lyrics".
  object.m_settings.m_arrPlaylist = {u"/music/b.mp3|Bee|Ann|/music/cover.jpg||||ct", u"/music/a.mp3|Ay|Bob||"};
  object.m_settings.m_bEvenLoudness = 1;  // which shows the Sound column
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->role(), QAccessible::Tree);
    QStringList headings;
    QStringList cells;
    for (QAccessibleInterface* child : Children(tree)) {
      (child->role() == QAccessible::ColumnHeader ? headings : cells) << child->text(QAccessible::Name);
      // indexOfChild and child must be inverses of each other, or a screen reader that goes from a
      // cell back to its place ends up at another one.
      EXPECT_EQ(tree->child(tree->indexOfChild(child)), child);
    }
    EXPECT_THAT(headings, ElementsAre("Filename", "Title", "Artist", "Length", "Sound"));
    // Two rows of five shown columns each; the headings were collected separately.
    EXPECT_EQ(cells.size(), 10) << cells.join(" / ").toStdString();
    EXPECT_FALSE(cells.contains("/music/cover.jpg"));
    EXPECT_TRUE(cells.contains("Bee, Ann, b.mp3, chapters, timed lyrics")) << cells.join(" / ").toStdString();
    // The table counts the columns shown, and its cells know their places among them.
    QAccessibleTableInterface* table = tree->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->rowCount(), 2);
    // In the widget column 3 is the hidden cover, so "Length" at 3 proves that the table counts
    // the shown columns.
    EXPECT_EQ(table->columnDescription(3), "Length");
    // Row and column count from 0 and leave out the headings: row 1 is "Ay", and its third shown
    // column is the artist.
    QAccessibleInterface* artist = table->cellAt(1, 2);
    ASSERT_NE(artist, nullptr);
    EXPECT_EQ(artist->text(QAccessible::Name), "Bob");
    EXPECT_EQ(artist->tableCellInterface()->columnIndex(), 2);
    EXPECT_EQ(artist->tableCellInterface()->rowIndex(), 1);
    ASSERT_EQ(artist->tableCellInterface()->columnHeaderCells().size(), 1);
    EXPECT_EQ(artist->tableCellInterface()->columnHeaderCells().front()->text(QAccessible::Name), "Artist");
    // The row the keyboard moves to is the one announced, after a sort too. The view names the cell of
    // a focus event as Qt's views do: the heading row first, as many places to a row as the model has
    // columns.
    const auto focused = [list] {
      const QModelIndex current = list->currentIndex();
      QAccessibleEvent event(list, QAccessible::Focus);
      // The 1 added to the row skips the heading row. With row 1 current, the number is twice the
      // model's column count plus the current column, hidden columns included.
      event.setChild((current.row() + 1) * list->model()->columnCount() + current.column());
      return event.accessibleInterface()->text(QAccessible::Name);
    };
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    Press(Qt::Key_Down);
    EXPECT_EQ(focused(), "Ay, Bob, a.mp3");
    // Emitted directly, which has the effect of a click on the title heading.
    emit list->header()->sectionClicked(kFieldTitle);
    ASSERT_EQ(list->topLevelItem(0)->text(kFieldTitle), "Ay");
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), "Ay");
    // The sort moved "Ay" to row 0 and the current row went with it, so Down now reaches "Bee".
    // Had the current place stayed at row 1, there would be no row below to go to.
    Press(Qt::Key_Down);
    EXPECT_EQ(focused(), "Bee, Ann, b.mp3, chapters, timed lyrics");
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

// Numbers inside a text are compared as numbers and case is ignored, so "track 2" comes between
// "Track 1" and "Track 10". Each heading click sorts the order that the previous one left, which
// is why the expected lists build on each other.
TEST(PlaylistSortTest, AHeadingSortsStablyAsAPersonReadsAndASecondClickTurnsTheOrder) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = {u"/m/b/10.mp3|Track 10|Zed|", u"/m/a/2.mp3|track 2|Amy|",
                                     u"/m/c/1.mp3|Track 1|Zed|", u"https://x.example/9.mp3|Alpha|Amy|"};
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    // In seconds, with -1 for a length that is not known and leaves its cell empty. The others are
    // written as "3:20", "1:01" and "0:05".
    const int lengths[] = {200, -1, 61, 5};
    for (int i = 0; i < 4; ++i)
      list->topLevelItem(i)->setText(
          TrackRow::kLengthColumn,
          lengths[i] < 0 ? QString() : QString("%1:%2").arg(lengths[i] / 60).arg(lengths[i] % 60, 2, 10, QChar('0')));
    ClickRows(list, {0});
    ClickHeading(list, 1);
    EXPECT_THAT(Column(list), ElementsAre("Alpha", "Track 1", "track 2", "Track 10"));
    EXPECT_THAT(SelectedRows(list), ElementsAre(3));  // the selection goes with its row
    ClickHeading(list, 1);
    // The second click on the same heading turns the order round.
    EXPECT_THAT(Column(list), ElementsAre("Track 10", "track 2", "Track 1", "Alpha"));
    // Ties keep the order they had.
    ClickHeading(list, 2);
    // Amy has "track 2" and "Alpha", Zed has "Track 10" and "Track 1". Within each artist the rows
    // keep the descending title order of the sort before.
    EXPECT_THAT(Column(list), ElementsAre("track 2", "Alpha", "Track 10", "Track 1"));
    // By length, the unknown one last both ways.
    ClickHeading(list, TrackRow::kLengthColumn);
    EXPECT_THAT(Column(list), ElementsAre("Alpha", "Track 1", "Track 10", "track 2"));
    ClickHeading(list, TrackRow::kLengthColumn);
    // Only the known lengths turn round: 200, 61 and 5 seconds. The empty one stays at the end
    // instead of coming first.
    EXPECT_THAT(Column(list), ElementsAre("Track 10", "Track 1", "Alpha", "track 2"));
    // By the file's name, not its folder.
    ClickHeading(list, 0);
    // The names 1, 2, 9 and 10 decide. Going by the whole path would put /m/a/2.mp3 before
    // /m/b/10.mp3 and /m/c/1.mp3.
    EXPECT_THAT(Column(list), ElementsAre("Track 1", "track 2", "Alpha", "Track 10"));
    EXPECT_TRUE(list->header()->isSortIndicatorShown());
    // Each sort is a step of its own.
    for (int i = 0; i < 6; ++i) Press(Qt::Key_Z, Qt::ControlModifier);
    // Six heading clicks were made, so six undos lead back to the order before the first sort, and
    // the sort indicator goes with them.
    EXPECT_THAT(Column(list), ElementsAre("Track 10", "track 2", "Track 1", "Alpha"));
    EXPECT_FALSE(list->header()->isSortIndicatorShown());
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

// Covers the three kinds of cell: a title that is edited, a file cell whose editor is given up,
// and a length that cannot be edited. Only the first may leave an undo step, because a single
// Ctrl+Z at the end has to restore "B".
TEST(PlaylistInPlaceEditTest, F2EditsTheCellWithoutABarAndUndoTakesItBack) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = kFive;
  const std::vector<std::uint8_t> before = ArchiveBytes(object);
  ModalScript script;
  StringList edited;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    // A click on the second row's title, then F2 there.
    const QRect title = list->visualRect(list->model()->index(1, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, title.center());
    Press(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // The focused field must be the editor inside the list and not some other line edit of the
    // sheet.
    EXPECT_EQ(list->viewport()->findChild<QLineEdit*>(), editor);
    EXPECT_EQ(editor->text(), "B");
    editor->selectAll();
    // The bar separates the fields of a stored entry. It is dropped from the text, since keeping
    // it would push "Title" into the artist's field.
    Type("New|Title");
    Press(Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor hands its text over once the key is handled
    EXPECT_THAT(Column(list), ElementsAre("A", "NewTitle", "C", "D", "E"));
    // The file's cell edits its whole path; the length's takes no editor.
    list->setCurrentIndex(list->model()->index(2, 0));
    Press(Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "c.mp3");
    // Gives up the editor without a change, and so without an undo step.
    Press(Qt::Key_Escape);
    list->setCurrentIndex(list->model()->index(2, TrackRow::kLengthColumn));
    Press(Qt::Key_F2);
    // The focus stays on the list, which shows that no editor was opened for the length.
    EXPECT_EQ(QApplication::focusWidget(), list);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_THAT(Column(list), ElementsAre("A", "B", "C", "D", "E"));
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  script.Run([&] { object.Properties(nullptr); });
  EXPECT_EQ(ArchiveBytes(object), before);
}

// Follows one selection through the filter. Rows that the filter hides lose their selection and do
// not get it back when they show again, and the status line counts accordingly.
TEST(PlaylistFilterTest, TheFilterShowsMatchingRowsAndTheStatusLineCountsThem) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = kFive;
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    auto* status = sheet->findChild<QLabel*>("trackStatus");
    ASSERT_NE(status, nullptr);
    // Returns the expected text if it appears in time and otherwise the text that is really there,
    // so a failing check prints what the status line said.
    const auto statusReads = [&](const QString& text) {
      return WaitFor([&] { return status->text() == text; }) ? text : status->text();
    };
    // Lengths of one to five minutes add up to 15:00, and the first two rows to 3:00.
    for (int i = 0; i < 5; ++i) list->topLevelItem(i)->setText(TrackRow::kLengthColumn, QString("%1:00").arg(i + 1));
    EXPECT_EQ(statusReads("5 tracks, 15:00"), "5 tracks, 15:00");
    ClickRows(list, {0, 1});
    EXPECT_EQ(statusReads("5 tracks, 15:00 \u00B7 2 selected, 3:00"), "5 tracks, 15:00 \u00B7 2 selected, 3:00");
    // Ctrl+F from the list; the text is looked for in title, artist and file, in any case.
    Press(Qt::Key_F, Qt::ControlModifier);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    // A text field to a screen reader, its clear button notwithstanding.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::EditableText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), "Filter");
    // Only the second row has a "b" in its file, title or artist. The search goes on as each
    // letter is typed, with no Return.
    Type("B");
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i)
      if (!list->topLevelItem(i)->isHidden()) shown.push_back(i);
    EXPECT_THAT(shown, ElementsAre(1));
    // The hidden first row is no longer selected: nothing unseen is removed or moved.
    EXPECT_THAT(SelectedRows(list), ElementsAre(1));
    EXPECT_EQ(statusReads("1 of 5 tracks match \u00B7 1 selected, 2:00"),
              "1 of 5 tracks match \u00B7 1 selected, 2:00");
    Type("ob");  // "Bob" is the artist
    EXPECT_FALSE(list->topLevelItem(1)->isHidden());
    box->clear();
    Type(".MP3");
    // All five rows are shown again, yet only the second is selected: 2:00 is its length alone.
    EXPECT_EQ(statusReads("5 of 5 tracks match \u00B7 1 selected, 2:00"),
              "5 of 5 tracks match \u00B7 1 selected, 2:00");
    // Escape empties the box rather than closing the sheet, and the selection stays.
    Press(Qt::Key_Escape);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(box->text(), "");
    EXPECT_THAT(SelectedRows(list), ElementsAre(1));
    // The box is empty now, so this Escape closes the sheet.
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

// The entry carries 61, AAAA and -9.0/-1.0 as its length, waveform and loudness. They describe the
// old sound and are emptied, while the bars stay so that "ct" and "later" keep their places in the
// entry.
TEST(PlaylistInPlaceEditTest, AnotherFileTypedInPlaceForgetsTheOldFilesLengthWaveformAndLoudness) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = {u"/music/a.mp3|A||c.png|61|AAAA|-9.0/-1.0|ct|later"};
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, kFieldAudio));
    Press(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type("/music/b.mp3");
    Press(Qt::Key_Return);
    // The editor hands over its text only after the key has been handled, so this has to run
    // before OK stores the row.
    QCoreApplication::processEvents();
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  script.Run([&] { object.Properties(nullptr); });
  EXPECT_THAT(object.m_settings.m_arrPlaylist, ElementsAre(u"/music/b.mp3|A||c.png||||ct|later"));
}

// The row is selected beforehand because that is when a further click can start the in-place
// editor. Qt starts it with a delay, so the test looks for a line edit only after that delay has
// passed.
TEST(PlaylistInPlaceEditTest, ADoubleClickOnASelectedRowOpensTheDialogAndNoEditor) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = kFive;
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    const QPoint title = list->visualRect(list->model()->index(1, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, title);
    // Keeps this first click from being taken together with the next press as one double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    bool opened = false;
    script.Then([&](QWidget* dialog) {
      opened = true;
      // Longer than a slow second click takes to start an editor.
      QTest::qWait(QApplication::doubleClickInterval() + 100);
      dynamic_cast<QDialog*>(dialog)->reject();
    });
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, title);
    EXPECT_TRUE(opened);
    // Time for a delayed editor to open after the dialog has closed; checking at once would miss
    // it.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_EQ(list->viewport()->findChild<QLineEdit*>(), nullptr) << "an editor opened in the list";
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

// Opens the list's menu at a row, as the menu key or a right click does, and triggers the entry whose
// path of texts (the starts of them, without the "&" marks) is given; returns whether it was there and
// enabled.
bool ChooseFromMenu(QTreeWidget* list, int row, const QStringList& path) {
  bool chosen = false;
  // Each call handles one menu level from a timer, because an open menu runs its own event loop
  // and the code that opened it waits. The timer has to be set before the menu opens.
  std::function<void(int)> walk = [&](int depth) {
    // The depth is copied, since the parameter is gone when the timer fires. The other names may
    // be held by reference because ChooseFromMenu is still waiting in sendEvent at that time.
    QTimer::singleShot(10, [&, depth] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (QAction* action : menu->actions()) {
        // The first entry that starts with the text wins, so a short text such as "Remove" takes
        // the topmost of several entries that begin with it.
        if (!action->text().remove('&').startsWith(path[depth])) continue;
        // A disabled entry ends the search, and the menus are closed with chosen still false.
        if (!action->isEnabled()) break;
        if (depth + 1 < path.size()) {
          menu->setActiveAction(action);
          // Sets the timer for the sub-menu before opening it. The return below then skips the
          // closing loop, which would take the menu away before the next level is reached.
          walk(depth + 1);
          action->menu()->popup(menu->mapToGlobal(menu->actionGeometry(action).topRight()));
          return;
        }
        chosen = true;
        action->trigger();
        break;
      }
      // Closes every open menu, the chosen entry's command run or not.
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
  };
  walk(0);
  const QPoint pos = list->visualItemRect(list->topLevelItem(row)).center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, pos, list->viewport()->mapToGlobal(pos));
  // Returns once the menu has closed, so chosen is settled by the next line.
  QApplication::sendEvent(list->viewport(), &event);
  return chosen;
}

// With A, B and D selected, a field in which they differ starts empty with "(mixed)" as its
// placeholder, and leaving it empty keeps each row's own value. Only the artist is typed, so only
// column 2 changes, and only in those three rows.
TEST(PlaylistMenuTest, SeveralTracksAreEditedAtOnceAndMixedFieldsLeftAlone) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = kFive;
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    ClickRows(list, {0, 1, 3});
    // Two of the three covers are now "a.png" and one is "b.png", so the cover still counts as
    // mixed and has to survive unchanged.
    list->topLevelItem(3)->setText(kFieldCover, "a.png");
    script.Then([](QWidget* dialog) {
      auto* title = Control<QLineEdit>(dialog, IDC_TRACK_TITLE);
      EXPECT_EQ(title->text(), "");
      EXPECT_EQ(title->placeholderText(), "(mixed)");
      EXPECT_FALSE(Control(dialog, IDC_TRACK_FILENAME)->isEnabled());
      // The file field is disabled for several tracks, so the focus starts in the title.
      EXPECT_EQ(QApplication::focusWidget(), title);
      // The artist is typed for all three; title and cover are left as they are.
      auto* artist = Control<QLineEdit>(dialog, IDC_TRACK_ARTIST);
      artist->setFocus();
      Type("Zed");
      Press(Qt::Key_Return);
    });
    EXPECT_TRUE(ChooseFromMenu(list, 0, {"Edit Selected Tracks"}));
    EXPECT_THAT(Column(list, 2), ElementsAre("Zed", "Zed", "Cy", "Zed", "Eve"));
    EXPECT_THAT(Column(list), ElementsAre("A", "B", "C", "D", "E"));
    EXPECT_THAT(Column(list, 3), ElementsAre("a.png", "b.png", "c.png", "a.png", ""));
    EXPECT_THAT(Column(list, 0), ElementsAre("a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"));
    // One row alone is edited with Edit..., as ever.
    ClickRows(list, {2});
    EXPECT_FALSE(ChooseFromMenu(list, 2, {"Edit Selected Tracks"}));
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

TEST(PlaylistMenuTest, TheListsMenuCopiesPathsSortsAndUndoes) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = kFive;
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    // Clicked from the bottom up, yet the paths are copied in the order of the list.
    ClickRows(list, {2, 0});
    EXPECT_TRUE(ChooseFromMenu(list, 0, {"Copy Path"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a.mp3\nc.mp3");
    EXPECT_TRUE(ChooseFromMenu(list, 0, {"Sort By", "Artist"}));
    EXPECT_THAT(Column(list), ElementsAre("D", "A", "B", "C", "E"));
    EXPECT_TRUE(ChooseFromMenu(list, 0, {"Undo"}));
    EXPECT_THAT(Column(list), ElementsAre("A", "B", "C", "D", "E"));
    // Undoing the sort brought the selection of A and C back with the rows, so these two are
    // removed.
    EXPECT_TRUE(ChooseFromMenu(list, 0, {"Remove"}));
    EXPECT_THAT(Column(list), ElementsAre("B", "D", "E"));
    // A web address has no folder to open.
    list->topLevelItem(0)->setText(0, "https://x.example/b.mp3");
    ClickRows(list, {0});
    // The entry is either not there or disabled; the helper returns false for both.
    EXPECT_FALSE(ChooseFromMenu(list, 0, {"Open Containing Folder"}));
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

// An album with a second disc in a sub-folder, and a single beside it.
class AddFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", (m_dir + "/data").c_str(), 1);
    std::filesystem::create_directories(m_dir + "/Album/Disc 2");
    // Listed out of order, so the order that the tests expect has to come from the page's sorting.
    // A title is the file name without its leading number and its extension: "01 First.wav"
    // becomes "First".
    for (const char* name :
         {"Album/10 Tenth.wav", "Album/02 Second.wav", "Album/01 First.wav", "Album/Disc 2/01 Other.wav", "single.wav"})
      testing_support::MakeAudio(m_dir + "/" + name, 0.2);
  }
  // Runs the sheet with one row, lets onPage act and presses OK; returns the titles stored.
  std::vector<std::u16string> Titles(const std::function<void(ModalScript&, QWidget*)>& onPage) {
    CQuorvexExtension object;
    // A row that is there from the start, to show that new tracks go after the existing ones.
    object.m_settings.m_arrPlaylist = {u"x.mp3|X||"};
    ModalScript script;
    script.Then([&](QWidget* sheet) {
      // Whatever onPage opens has to be closed again when it returns, as the OK button of the
      // sheet is clicked next.
      onPage(script, sheet);
      Click(Sheet(sheet)->Button(platform::IDOK));
    });
    script.Run([&] { object.Properties(nullptr); });
    std::vector<std::u16string> titles;
    for (const WideString& entry : object.m_settings.m_arrPlaylist)
      titles.push_back(platform::SplitField(entry, u'|', 1));
    return titles;
  }
  // Types names into the file dialog's name field and presses Enter.
  static ModalScript::Step TypeInFileDialog(QString folder, QString names, QFileDialog::FileMode mode) {
    // Relies on Qt's own file dialog, whose name field has the object name "fileNameEdit". The
    // mode tells the two commands apart: Directory for adding a folder, ExistingFiles for adding
    // files.
    return [=](QWidget* modal) {
      auto* chooser = dynamic_cast<QFileDialog*>(modal);
      ASSERT_NE(chooser, nullptr);
      EXPECT_EQ(chooser->fileMode(), mode);
      chooser->setDirectory(folder);
      auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
      name->setFocus();
      Type(names);
      Press(Qt::Key_Return);
    };
  }

  // Declared before m_dir, which is initialised from it; the other order would read the path of a
  // folder that does not exist yet.
  testing_support::ScratchFolder m_scratch{"plumora-ui-folder"};
  std::string m_dir = m_scratch.Path();
};

TEST_F(AddFolderTest, AddFolderAddsTheFoldersTracksInNaturalOrderAndOneUndoTakesThemBack) {
  const QString dir = QString::fromStdString(m_dir);
  EXPECT_THAT(Titles([&](ModalScript& script, QWidget* sheet) {
                script.Then(TypeInFileDialog(dir, "Album", QFileDialog::Directory));
                Click(Control(sheet, IDC_ADD_FOLDER));
                QTreeWidget* list = List(sheet);
                // "X" and the four tracks of the album. "single.wav" lies beside the folder and is
                // left out.
                ASSERT_EQ(list->topLevelItemCount(), 5);
                sheet->activateWindow();
                ASSERT_TRUE(WaitFor([&] { return sheet->isActiveWindow(); }));
                list->setFocus();
                Press(Qt::Key_Z, Qt::ControlModifier);
                // The four tracks came in one step, so one undo takes them all away.
                EXPECT_EQ(list->topLevelItemCount(), 1);
                // Redone, so that OK stores the tracks and the order can be checked: the folder's
                // own files first, with 2 before 10, then those of the sub-folder.
                Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
              }),
              ElementsAre(u"X", u"First", u"Second", u"Tenth", u"Other"));
}

TEST_F(AddFolderTest, AFolderSelectedWithFilesInAddFilesAddsItsTracksWithThem) {
  const QString dir = QString::fromStdString(m_dir);
  EXPECT_THAT(Titles([&](ModalScript& script, QWidget* sheet) {
                // Quoted names are how Qt's dialog takes several at once. The folder is replaced
                // by its tracks at the place where it was named.
                script.Then(TypeInFileDialog(dir, "\"single.wav\" \"Album\"", QFileDialog::ExistingFiles));
                Click(Control(sheet, IDC_ADD_FILES));
              }),
              ElementsAre(u"X", u"single", u"First", u"Second", u"Tenth", u"Other"));
  // A folder alone opens, as in any file dialog; Cancel there adds nothing.
  EXPECT_THAT(Titles([&](ModalScript& script, QWidget* sheet) {
                script.Then([&](QWidget* modal) {
                  auto* chooser = dynamic_cast<QFileDialog*>(modal);
                  // The step is called directly, so the dialog can be looked at after Return: it
                  // has gone into "Album" and is still open.
                  TypeInFileDialog(dir, "Album", QFileDialog::ExistingFiles)(modal);
                  EXPECT_TRUE(chooser->isVisible());
                  EXPECT_EQ(chooser->directory().dirName(), "Album");
                  chooser->reject();
                });
                Click(Control(sheet, IDC_ADD_FILES));
              }),
              ElementsAre(u"X"));
}

TEST_F(AddFolderTest, ADroppedPlaylistAddsItsTracksAndTheMenuExportsTheList) {
  // The first track has a length and an artist but no file behind it; the second is given relative
  // to the folder of the list and has no information line.
  std::ofstream(m_dir + "/list.m3u8") << "#EXTINF:200,Someone - Gone\n/nowhere/gone.mp3\nAlbum/01 First.wav\n";
  const QString exported = QString::fromStdString(m_dir + "/out.m3u8");
  EXPECT_THAT(Titles([&](ModalScript& script, QWidget* sheet) {
                QTreeWidget* list = List(sheet);
                QMimeData data;
                data.setUrls({QUrl::fromLocalFile(QString::fromStdString(m_dir + "/list.m3u8"))});
                EXPECT_TRUE(DropOnList(list, data, QPoint(4, list->viewport()->height() - 2), Qt::CopyAction));
                // "X" and the two tracks; one whose file does not exist is added as well.
                ASSERT_TRUE(WaitFor([&] { return list->topLevelItemCount() == 3; }));
                script.Then([&](QWidget* modal) {
                  auto* chooser = dynamic_cast<QFileDialog*>(modal);
                  ASSERT_NE(chooser, nullptr);
                  EXPECT_EQ(chooser->acceptMode(), QFileDialog::AcceptSave);
                  auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
                  name->setFocus();
                  name->clear();
                  Type(exported);
                  Press(Qt::Key_Return);
                });
                EXPECT_TRUE(ChooseFromMenu(list, 0, {"Export Playlist"}));
              }),
              ElementsAre(u"X", u"Gone", u"First"));
  const std::string text = testing_support::ReadText(exported.toStdString());
  // "X" has no known length and is written as -1, while "Gone" keeps the 200 seconds and the
  // artist that came with the dropped list.
  EXPECT_THAT(text,
              testing::StartsWith("#EXTM3U\n#EXTINF:-1,X\nx.mp3\n#EXTINF:200,Someone - Gone\n/nowhere/gone.mp3\n"));
  // The file lies below the folder of the exported list, so its path is written relative to it.
  EXPECT_THAT(text, testing::EndsWith("\nAlbum/01 First.wav\n"));
}

// Answers the message box in front with the button whose text (without "&") is given; returns its text.
ModalScript::Step AnswerWith(QString button, QString* text) {
  // The pointer is copied into the step, so the string it points to has to live until the box has
  // been answered.
  return [=](QWidget* modal) {
    auto* box = dynamic_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    *text = box->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text().remove('&') == button) return Click(b);
    ADD_FAILURE() << "no button " << button.toStdString();
  };
}

// Goes through the three answers. "Add Only New" takes one of two files (2 rows become 3),
// "Cancel" takes none, and "Add All" adds "First" a second time (3 become 4).
TEST_F(AddFolderTest, AddingTracksTheListHasAsksOnceWhetherToAddThemAgain) {
  const auto drop = [&](QTreeWidget* list, std::initializer_list<const char*> names, int rows) {
    QMimeData data;
    QList<QUrl> urls;
    for (const char* name : names) urls << QUrl::fromLocalFile(QString::fromStdString(m_dir + "/" + name));
    data.setUrls(urls);
    EXPECT_TRUE(DropOnList(list, data, QPoint(4, list->viewport()->height() - 2), Qt::CopyAction));
    // Where no row is to be added, the count matches at once and this does not wait; the caller
    // then has to wait for the question itself.
    EXPECT_TRUE(WaitFor([&] { return list->topLevelItemCount() == rows; })) << list->topLevelItemCount();
  };
  QString asked;
  EXPECT_THAT(Titles([&](ModalScript& script, QWidget* sheet) {
                QTreeWidget* list = List(sheet);
                drop(list, {"single.wav"}, 2);
                script.Then(AnswerWith("Add Only New", &asked));
                drop(list, {"single.wav", "Album/01 First.wav"}, 3);
                EXPECT_EQ(asked, "1 of these 2 tracks are in the list already.");
                script.Then(AnswerWith("Cancel", &asked));
                drop(list, {"single.wav"}, 3);
                // Waits for the new wording, because asked still holds the text of the question
                // before.
                EXPECT_TRUE(WaitFor([&] { return asked == "This track is in the list already."; }));
                // A moment for rows that might be added after the box has closed, so that the
                // count below means something.
                QTest::qWait(20);
                EXPECT_EQ(list->topLevelItemCount(), 3);
                script.Then(AnswerWith("Add All", &asked));
                drop(list, {"Album/01 First.wav"}, 4);
              }),
              ElementsAre(u"X", u"single", u"First", u"First"));
}

// The first row has a file and the third a web address, which is not marked as missing. The other
// two lead nowhere, and the menu removes both at once although neither is selected.
TEST_F(AddFolderTest, RowsWhoseFileIsMissingAreMarkedAndRemovedTogether) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = {platform::FromUtf8(m_dir) + u"/single.wav|Here||", u"/nowhere/gone.mp3|Gone||",
                                     u"https://x.example/a.mp3|Web||", u"/nowhere/also.mp3|Also||"};
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    QTreeWidget* list = List(sheet);
    const auto missing = [&](int row) {
      return list->topLevelItem(row)->data(TrackRow::kLengthColumn, TrackRow::kMissingRole).toBool();
    };
    // The files are looked up after the sheet has opened. Waiting for both marks first keeps the
    // two checks below from passing merely because nothing had been looked up.
    ASSERT_TRUE(WaitFor([&] { return missing(1) && missing(3); }));
    EXPECT_FALSE(missing(0));
    EXPECT_FALSE(missing(2));
    EXPECT_FALSE(list->topLevelItem(1)->icon(TrackRow::kLengthColumn).isNull());
    EXPECT_EQ(list->model()->index(1, 0).data(Qt::AccessibleDescriptionRole).toString(), "The file is missing");
    EXPECT_EQ(list->model()->index(0, 0).data(Qt::AccessibleDescriptionRole).toString(), "");
    EXPECT_TRUE(ChooseFromMenu(list, 0, {"Remove Missing"}));
    EXPECT_THAT(Column(list), ElementsAre("Here", "Web"));
    // With no missing row left, the entry can no longer be chosen.
    EXPECT_FALSE(ChooseFromMenu(list, 0, {"Remove Missing"}));
    // The window manager's part: the closed menu gives the sheet its keyboard back.
    sheet->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return sheet->isActiveWindow(); }));
    list->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_THAT(Column(list), ElementsAre("Here", "Gone", "Web", "Also"));
    // The restored rows get their marks again, possibly a little later than the rows themselves.
    EXPECT_TRUE(WaitFor([&] { return missing(1) && missing(3); }));
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
}

}  // namespace

namespace {

// A row given another file forgets what was read from the old one's sound, and keeps what it does not know.
TEST(PlaylistRowsTest, AnotherFileDropsTheOldFilesLengthWaveformAndLoudness) {
  // No sheet is needed here: SetRowEntry splits an entry into the row's columns and RowEntry joins
  // it again.
  TrackRow row;
  SetRowEntry(row, u"a.mp3|T|A|c.png|61|AAAA|-9.0/-1.0|later");
  SetRowAudio(row, u"b.mp3");
  // The three fields about the old sound are emptied but their bars remain, so "later" still
  // stands in the eighth place.
  EXPECT_EQ(platform::ToUtf8(RowEntry(row)), "b.mp3|T|A|c.png||||later");
  SetRowEntry(row, u"a.mp3|T|A|c.png|61|AAAA|-9.0/-1.0");
  SetRowAudio(row, u"a.mp3");  // the same file: all of it still holds
  EXPECT_EQ(platform::ToUtf8(RowEntry(row)), "a.mp3|T|A|c.png|61|AAAA|-9.0/-1.0");
}

}  // namespace
