/*
 * Drives the colour picker and its popup with synthetic mouse and key events and checks their
 * geometry, painted pixels and notifications. Tests of the popup build a PickerWindow, call Open,
 * act on the popup it returns and then compare the state or the window's log, where each line
 * holds a signal's name, colour and control id. The popup goes away through the event loop, so
 * PopupClosed has to run before a test relies on its end. The DPI cases need one screen at x 0
 * with 96 dpi and another at x 1280 with 120 dpi.
 */
#include "ui/color_picker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>   // std::max
#include <cstdlib>     // std::abs
#include <functional>  // std::function
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "ui/color_picker_table.h"
#include "ui/color_popup.h"

namespace {

using testing::ElementsAre;

// QColor::name() writes "#rrggbb" in lower case, so the expected log lines must use lower case
// too.
std::string Hex(ColorRef color) { return ToQColor(color).name().toStdString(); }

// Returns a colour as a painted pixel holds it: eight bits per channel.
QRgb Rgb(const QColor& color) { return color.rgb(); }
QRgb Pixel(const QImage& image, QPoint point) { return image.pixel(point); }

// A dialog window with one picker (control 151) that writes down every notification in order.
class PickerWindow {
 public:
  explicit PickerWindow(QPoint at = QPoint(100, 100), QSize size = QSize(300, 200)) {
    window.setGeometry(QRect(at, size));
    picker = new CColorPicker(&window);
    picker->SetDlgCtrlID(151);
    picker->setGeometry(10, 10, 120, 20);
    // Makes one slot per signal, all writing to the same log so that their relative order can be
    // checked. The slots capture this, which stays valid because the QWidget member rules out
    // copying or moving the object.
    auto note = [this](const char* name) {
      return [this, name](ColorRef color, int id) {
        log.push_back(std::string(name) + " " + Hex(color) + " " + std::to_string(id));
      };
    };
    QObject::connect(picker, &CColorPicker::ColorPickDropDown, note("dropdown"));
    QObject::connect(picker, &CColorPicker::ColorPickChanged, note("changed"));
    QObject::connect(picker, &CColorPicker::ColorPickCloseUp, note("closeup"));
    QObject::connect(picker, &CColorPicker::ColorPickOk, note("ok"));
    QObject::connect(picker, &CColorPicker::ColorPickCancel, note("cancel"));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Clicks the picker and returns the popup it opened.
  CColorGridPopup* Open(ColorRef color) {
    EXPECT_TRUE(PopupClosed()) << "a popup is open already";
    // SetColor sends no notification, so the log of a fresh window starts with the "dropdown" that
    // the click causes.
    picker->SetColor(color);
    // Qt drops a move to where the pointer already is: start every test away from the popup.
    QTest::mouseMove(&window, QPoint(window.width() - 5, 5));
    QTest::mouseClick(picker, Qt::LeftButton);
    auto* popup = static_cast<CColorGridPopup*>(picker->Popup());
    // ASSERT_NE cannot be used in a function that returns a value, so a missing popup is recorded
    // here and handed on as null for the caller to assert on.
    EXPECT_NE(popup, nullptr);
    if (popup != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(popup));
    }
    return popup;
  }

  // Returns true once the popup is gone (it deletes itself after the selection ends).
  bool PopupClosed() {
    QTest::qWait(0);
    // A deferred delete normally waits until control returns to the event loop, which does not
    // happen inside a test body. Sending it by hand keeps a closed popup from being taken for an
    // open one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return picker->Popup() == nullptr;
  }

  QWidget window;
  // Owned by window as its child, so it is not deleted here.
  CColorPicker* picker;
  std::vector<std::string> log;
};

// Names each parameterised case after its `name` field.

constexpr ColorRef kTeal = RGB(0x00, 0x80, 0x80);  // cell 23
// Matches no cell of the table, which leaves the popup no cell to mark.
constexpr ColorRef kOffPalette = RGB(0x12, 0x34, 0x56);

TEST(NamedColorTableTest, HoldsTheCssColoursOfItsNamesBarThreeAndNoTwoAlike) {
  std::vector<std::string> differing;
  for (const NamedColor& entry : NamedColorTable) {
    // CSS colour names have no capitals or spaces: "Sea Shell" is looked up as "seashell".
    const QString css = QString::fromLatin1(entry.name).toLower().remove(' ');
    if (FromQColor(QColor::fromString(css)) != entry.color)
      differing.push_back(std::string(entry.name) + " " + Hex(entry.color));
    for (const NamedColor& other : NamedColorTable)
      EXPECT_TRUE(&other == &entry || other.color != entry.color) << entry.name << " and " << other.name;
  }
  // The three accepted differences, in table order. CSS has #2f4f4f for the first; it gives
  // fuchsia the value of magenta and aqua that of cyan, and here those two are one step darker in
  // their lit channels, so a search by colour can tell such pairs apart.
  EXPECT_THAT(differing, ElementsAre("Dark Slate Gray #4f4f4f", "Fuchsia #fe00fe", "Aqua #00fefe"));
  EXPECT_STREQ(NamedColorTable[0].name, "Black");
  EXPECT_STREQ(NamedColorTable[139].name, "Sea Shell");
  EXPECT_STREQ(NamedColorTable[23].name, "Teal");
}

// The expected sizes are the 96 dpi ones scaled and rounded half up: at 120 dpi a box of 18
// becomes 22.5 and so 23, and a margin of 2 becomes 2.5 and so 3.
struct DpiCase {
  const char* name;
  int screenLeft;  // the window is placed on the screen that starts here
  int dpi;
  int box;
  int margin;
};

class PopupGeometryTest : public testing::TestWithParam<DpiCase> {};

TEST_P(PopupGeometryTest, ScalesCellsAndMarginWithTheScreensDpi) {
  const DpiCase& c = GetParam();
  PickerWindow w(QPoint(c.screenLeft + 100, 100));
  CColorGridPopup* popup = w.Open(kTeal);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Dpi(), c.dpi);
  EXPECT_EQ(popup->BoxSize(), c.box);
  EXPECT_EQ(popup->Margin(), c.margin);

  // The popup opens at the picker's bottom-left corner.
  EXPECT_EQ(popup->geometry().topLeft(), w.picker->mapToGlobal(QPoint(0, w.picker->height())));
  // Ten rows of 14 cells with a margin on either side. At 96 dpi the grid is 10 * 18 + 4 = 184
  // high and the popup 14 * 18 + 4 = 256 wide; at 120 dpi they are 236 and 328.
  const int grid = 10 * c.box + 2 * c.margin;
  const int scaled2 = c.dpi == 96 ? 2 : static_cast<int>(2 * c.dpi / 96.0 + 0.5);
  // Passing the popup as the paint device gives the font height for its screen rather than for the
  // primary one.
  const QFontMetrics metrics(QApplication::font("QMessageBox"), popup);
  const int entry = metrics.height() + 4 * c.margin + scaled2;
  EXPECT_EQ(popup->width(), 14 * c.box + 2 * c.margin);
  EXPECT_EQ(popup->height(), grid + 3 * c.margin + entry);
  EXPECT_EQ(popup->CellRect(0), QRect(c.margin, c.margin, c.box, c.box));
  // The last cell: 139 = 9 * 14 + 13, so row 9 and column 13, both counted from 0.
  EXPECT_EQ(popup->CellRect(139), QRect(13 * c.box + c.margin, 9 * c.box + c.margin, c.box, c.box));
  EXPECT_EQ(popup->MoreColorsRect(), QRect(c.margin, grid, popup->width() - 2 * c.margin, c.margin + entry));

  // The swatch fills the cell less the margin and one pixel all round, framed in the shadow colour.
  const QImage image = popup->grab().toImage();
  // At 96 dpi the inset is 3 and leaves a swatch of 12 pixels; at 120 dpi it is 4 and leaves 15.
  // Cell 1 is neither chosen nor hot, so plain background must show just outside the frame.
  const int inset = c.margin + 1;
  const QRect swatch = popup->CellRect(1).adjusted(inset, inset, -inset, -inset);
  EXPECT_EQ(swatch.width(), c.box - 2 * inset);
  EXPECT_EQ(Pixel(image, swatch.center()), Rgb(ToQColor(NamedColorTable[1].color)));
  EXPECT_EQ(Pixel(image, swatch.topLeft()), Rgb(popup->palette().color(QPalette::Dark)));
  EXPECT_EQ(Pixel(image, swatch.topLeft() - QPoint(1, 1)), Rgb(popup->palette().color(QPalette::Base)));
  QTest::keyClick(popup, Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupGeometryTest,
                         testing::Values(DpiCase{"At96", 0, 96, 18, 2}, DpiCase{"At120", 1280, 120, 23, 3}), CaseName);

TEST(ColorPopupTest, MarksTheCellOfTheOpeningColourOrElseTheEntry) {
  const QColor fill(0xFC, 0xF1, 0xC2);
  const QColor frame(0xF2, 0x95, 0x36);
  PickerWindow w;
  CColorGridPopup* popup = w.Open(kTeal);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ChosenItem(), 23);
  EXPECT_EQ(popup->HotItem(), CColorGridPopup::kNoItem);
  QImage image = popup->grab().toImage();
  // The swatch starts further in than the marking, so the cell's corner pixel shows the frame and
  // the next one diagonally the fill, not teal. Cell 22 next to it must stay unmarked.
  const QRect cell = popup->CellRect(23);
  EXPECT_EQ(Pixel(image, cell.topLeft()), Rgb(frame));
  EXPECT_EQ(Pixel(image, cell.topLeft() + QPoint(1, 1)), Rgb(fill));
  EXPECT_EQ(Pixel(image, popup->CellRect(22).topLeft() + QPoint(1, 1)), Rgb(popup->palette().color(QPalette::Base)));
  QTest::keyClick(popup, Qt::Key_Escape);

  popup = w.Open(kOffPalette);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ChosenItem(), CColorGridPopup::kMoreColorsItem);
  image = popup->grab().toImage();
  // The entry's marking starts two margins and one pixel below the top of its rectangle, 5 pixels
  // at a margin of 2, and one pixel in on the other sides.
  const QRect entry = popup->MoreColorsRect().adjusted(1, 2 * popup->Margin() + 1, -1, -1);
  EXPECT_EQ(Pixel(image, entry.topLeft()), Rgb(frame));
  EXPECT_EQ(Pixel(image, entry.topLeft() + QPoint(1, 1)), Rgb(fill));
  EXPECT_EQ(Pixel(image, cell.topLeft()), Rgb(popup->palette().color(QPalette::Base)));
  QTest::keyClick(popup, Qt::Key_Escape);
}

TEST(ColorPopupTest, TellsEachCellsNameInItsTooltip) {
  PickerWindow w;
  CColorGridPopup* popup = w.Open(kTeal);
  ASSERT_NE(popup, nullptr);
  for (int cell : {0, 23, 139}) {
    const QPoint at = popup->CellRect(cell).center();
    // Sending the event directly spares the wait for the tooltip delay. It needs the position
    // twice, in the popup's coordinates and in the screen's.
    QHelpEvent help(QEvent::ToolTip, at, popup->mapToGlobal(at));
    QApplication::sendEvent(popup, &help);
    EXPECT_EQ(QToolTip::text().toStdString(), NamedColorTable[cell].name);
  }
  QTest::keyClick(popup, Qt::Key_Escape);
}

TEST(ColorPopupTest, EnterAtOnceConfirmsTheOpeningColourWithCloseUpBeforeOk) {
  PickerWindow w;
  CColorGridPopup* popup = w.Open(kTeal);
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(popup, Qt::Key_Return);
  EXPECT_TRUE(w.PopupClosed());
  // There is no "changed" line because nothing was hovered. The picker reports the closing first,
  // so a "closeup" handler runs before the choice is confirmed.
  EXPECT_THAT(w.log, ElementsAre("dropdown #008080 151", "closeup #008080 151", "ok #008080 151"));
  EXPECT_EQ(w.picker->GetColor(), kTeal);
}

TEST(ColorPopupTest, ReleaseOnACellConfirmsItWhileHoveringOnlyNotifies) {
  PickerWindow w;
  CColorGridPopup* popup = w.Open(kTeal);
  ASSERT_NE(popup, nullptr);
  QTest::mouseMove(popup, popup->CellRect(0).center());
  QTest::mouseMove(popup, popup->CellRect(0).center() + QPoint(1, 0));  // the same cell: no news
  QTest::mouseMove(popup, popup->CellRect(15).center());
  // Hovering has already reported two colours, yet the picker still holds the opening one until
  // the release.
  EXPECT_EQ(w.picker->GetColor(), kTeal);
  // No press comes first: the release alone confirms the cell under it.
  QTest::mouseRelease(popup, Qt::LeftButton, Qt::NoModifier, popup->CellRect(15).center());
  EXPECT_TRUE(w.PopupClosed());
  EXPECT_THAT(w.log, ElementsAre("dropdown #008080 151", "changed #000000 151", "changed #000080 151",
                                 "closeup #000080 151", "ok #000080 151"));
  EXPECT_EQ(w.picker->GetColor(), RGB(0, 0, 0x80));
}

struct CancelCase {
  const char* name;
  std::function<void(CColorGridPopup*)> end;
};

class ColorPopupCancelTest : public testing::TestWithParam<CancelCase> {};

TEST_P(ColorPopupCancelTest, RestoresTheOpeningColour) {
  PickerWindow w;
  CColorGridPopup* popup = w.Open(kTeal);
  ASSERT_NE(popup, nullptr);
  // Hovering over brown first makes the reported colour differ from the opening one; otherwise a
  // popup that failed to restore teal would pass as well.
  QTest::mouseMove(popup, popup->CellRect(5).center());
  GetParam().end(popup);
  EXPECT_TRUE(w.PopupClosed());
  EXPECT_THAT(w.log,
              ElementsAre("dropdown #008080 151", "changed #a52a2a 151", "closeup #008080 151", "cancel #008080 151"));
  EXPECT_EQ(w.picker->GetColor(), kTeal);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ColorPopupCancelTest,
    testing::Values(CancelCase{"Escape", [](CColorGridPopup* p) { QTest::keyClick(p, Qt::Key_Escape); }},
                    CancelCase{"ReleaseOutside",
                               [](CColorGridPopup* p) {
                                 // Positions are relative to the popup, so x -20 lies to the left
                                 // of it.
                                 QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, QPoint(-20, 40));
                                 QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, QPoint(-20, 40));
                               }},
                    // As Qt does when the application loses the focus.
                    CancelCase{"ClosedByQt", [](CColorGridPopup* p) { p->close(); }},
                    CancelCase{"ReleaseJustPastTheRightEdge",
                               [](CColorGridPopup* p) {
                                 // Columns run from 0 to width() - 1, so width() is the first one
                                 // outside. A bounds check that is off by one would confirm a
                                 // colour here.
                                 QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, QPoint(p->width(), 40));
                               }}),
    CaseName);

struct WalkCase {
  std::vector<Qt::Key> keys;
  int hot;
};

TEST(ColorPopupTest, ArrowKeysWalkTheGridAndTheEntry) {
  const int entry = CColorGridPopup::kMoreColorsItem;
  const std::vector<Qt::Key> toCell13(15, Qt::Key_Right);  // the entry, then cells 0 to 13
  std::vector<Qt::Key> toCell14 = toCell13;
  toCell14.push_back(Qt::Key_Right);
  std::vector<Qt::Key> back13 = toCell14;
  back13.push_back(Qt::Key_Left);
  // With nothing hot, the first arrow goes to the entry whatever its direction, even though cell
  // 23 is chosen. From there Right and Down enter at cell 0, Left and Up at cell 139. Up and Down
  // then move by a row of 14: two Downs from 0 reach 28, and one Up from 139 reaches 125. Right
  // from 13 runs on into the next row.
  const std::vector<WalkCase> cases = {
      {{Qt::Key_Up}, entry},
      {{Qt::Key_Left}, entry},
      {{Qt::Key_Right, Qt::Key_Right}, 0},
      {{Qt::Key_Down, Qt::Key_Down}, 0},
      {{Qt::Key_Left, Qt::Key_Left}, 139},
      {{Qt::Key_Up, Qt::Key_Up}, 139},
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, entry},
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}, entry},
      {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Right}, entry},
      {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Down}, entry},
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}, 28},
      {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Up}, 125},
      {toCell13, 13},
      {toCell14, 14},
      {back13, 13},
  };
  for (const WalkCase& c : cases) {
    // Each walk needs a newly opened popup, since the expected cells count from a state with
    // nothing hot.
    PickerWindow w;
    CColorGridPopup* popup = w.Open(kTeal);
    ASSERT_NE(popup, nullptr);
    for (Qt::Key key : c.keys) QTest::keyClick(popup, key);
    EXPECT_EQ(popup->HotItem(), c.hot) << "after " << c.keys.size() << " keys";
    // The entry reports the opening colour; a cell its own.
    const ColorRef reported = c.hot == entry ? kTeal : NamedColorTable[c.hot].color;
    EXPECT_EQ(w.log.back(), "changed " + Hex(reported) + " 151");
    QTest::keyClick(popup, Qt::Key_Escape);
  }
}

struct DialogCase {
  const char* name;
  bool accept;
  const char* expected;
};

class ColorDialogTest : public testing::TestWithParam<DialogCase> {};

TEST_P(ColorDialogTest, MoreColorsEndsWithTheDialogsAnswer) {
  const DialogCase& c = GetParam();
  PickerWindow w;
  CColorGridPopup* popup = w.Open(kTeal);
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(popup, Qt::Key_Up);  // the entry
  QColor shown;
  // Return opens a modal dialog that holds up the test until it is answered. The timer is
  // therefore set beforehand and fires inside the dialog's own event loop. Capturing by reference
  // works because keyClick returns after the dialog has ended, while shown and c still exist.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dialog->currentColor();
    dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
    if (c.accept)
      QTest::keyClick(dialog, Qt::Key_Return);
    else
      QTest::keyClick(dialog, Qt::Key_Escape);
  });
  QTest::keyClick(popup, Qt::Key_Return);
  EXPECT_TRUE(w.PopupClosed());
  // The dialog must start from the picker's opening colour.
  EXPECT_EQ(shown, ToQColor(kTeal));
  EXPECT_THAT(w.log, ElementsAre("dropdown #008080 151", "changed #008080 151", testing::_, c.expected));
  // The closing line must carry the same colour and id as the final one: "ok #123456 151" is cut
  // after its first space, which makes "closeup #123456 151".
  EXPECT_EQ(w.log[2], "closeup " + std::string(c.expected).substr(std::string(c.expected).find(' ') + 1));
}

INSTANTIATE_TEST_SUITE_P(Answers, ColorDialogTest,
                         testing::Values(DialogCase{"Ok", true, "ok #123456 151"},
                                         DialogCase{"Cancel", false, "cancel #008080 151"}),
                         CaseName);

// Whether the popup has to open above the picker or move left to fit. With the window at x 1200
// the picker starts at 1210, and a popup 256 wide would reach 1466, past the first screen's end at
// 1280.
struct PlacementCase {
  const char* name;
  QPoint window;
  bool above;
  bool shiftedLeft;
};

class PopupPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PopupPlacementTest, StaysOnTheScreen) {
  const PlacementCase& c = GetParam();
  PickerWindow w(c.window, QSize(150, 50));
  CColorGridPopup* popup = w.Open(kTeal);
  ASSERT_NE(popup, nullptr);
  const QRect picker(w.picker->mapToGlobal(QPoint(0, 0)), w.picker->size());
  // The picker's own screen, not the whole desktop: a popup that spills onto the neighbouring
  // screen counts as a failure.
  const QRect screen = w.picker->screen()->geometry();
  EXPECT_TRUE(screen.contains(popup->geometry())) << "popup left the screen";
  // QRect's bottom() and right() name the last row and column inside, so touching without overlap
  // means a difference of one.
  if (c.above)
    EXPECT_EQ(popup->geometry().bottom() + 1, picker.top());
  else
    EXPECT_EQ(popup->y(), picker.bottom() + 1);
  if (c.shiftedLeft)
    EXPECT_EQ(popup->geometry().right(), screen.right());
  else
    EXPECT_EQ(popup->x(), picker.left());
  QTest::keyClick(popup, Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Corners, PopupPlacementTest,
                         testing::Values(PlacementCase{"Below", QPoint(100, 100), false, false},
                                         PlacementCase{"AboveNearTheBottom", QPoint(100, 700), true, false},
                                         PlacementCase{"LeftOfTheRightEdge", QPoint(1200, 100), false, true},
                                         PlacementCase{"OnTheSecondScreensRightEdge", QPoint(1280 + 1200, 100), false,
                                                       true}),
                         CaseName);

TEST(ColorPickerTest, SizesItselfAndDrawsTheSwatchOrTheButtonFaceWhenDisabled) {
  PickerWindow w;
  // The picker sets its own height and ignores the 20 pixels it was given: an arrow button as wide
  // as a scroll bar, but at least five edges, plus an edge above and below.
  const int side = std::max(5 * CColorPicker::kEdge, w.picker->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  EXPECT_EQ(w.picker->geometry(), QRect(10, 10, 120, side + 2 * CColorPicker::kEdge));
  w.picker->SetColor(kTeal);
  // Near the left end, well clear of the arrow, so the pixel belongs to the swatch.
  const QPoint inside(10, w.picker->height() / 2);
  EXPECT_EQ(Pixel(w.picker->grab().toImage(), inside), Rgb(ToQColor(kTeal)));
  w.picker->setEnabled(false);
  EXPECT_EQ(Pixel(w.picker->grab().toImage(), inside), Rgb(w.picker->palette().color(QPalette::Button)));
  w.picker->setEnabled(true);
  // A value with its top byte set is not drawn as black: even an enabled picker shows the button
  // face for it.
  w.picker->SetColor(0xFF000000);
  EXPECT_EQ(Pixel(w.picker->grab().toImage(), inside), Rgb(w.picker->palette().color(QPalette::Button)));
  EXPECT_TRUE(w.log.empty()) << "SetColor sends nothing";
}

TEST(ColorPickerTest, DrawsItsArrowInTheMiddleOfTheArrowArea) {
  PickerWindow w;
  w.picker->SetColor(0x00FFFFFF);
  const QImage image = w.picker->grab().toImage();
  const int side = std::max(5 * CColorPicker::kEdge, w.picker->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  // The arrow's square sits at the right end, one edge in from the border.
  const QRect area(image.width() - side - CColorPicker::kEdge, CColorPicker::kEdge, side,
                   image.height() - 2 * CColorPicker::kEdge);
  // The arrow is the only dark ink on a white swatch; the frames are lighter.
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 110) ink |= QRect(x, y, 1, 1);
  ASSERT_FALSE(ink.isEmpty()) << "no arrow drawn";
  EXPECT_TRUE(area.contains(ink)) << "arrow at x " << ink.left() << ".." << ink.right() << ", area " << area.left()
                                  << ".." << area.right();
  // center() rounds to whole pixels, so an arrow and an area of unlike parity can differ by one
  // and still be centred.
  EXPECT_LE(std::abs(ink.center().x() - area.center().x()), 1);
}

}  // namespace
