/*
 * Drives the real property sheet with simulated mouse and keyboard input and checks what its
 * preview pane draws, how that drawing is scaled, and how the sheet shares its room. Each test
 * hands its steps to ModalScript, whose Run opens the sheet; the steps act while the sheet is up
 * and end by pressing Cancel. The live tests keep a second copy of the settings, change it by hand
 * as the input should have changed the page, and compare the pane's picture with one drawn from
 * that copy by the object itself.
 */
#include "ui/preview_pane.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <optional>

#include "platform/drawing/raster_device_context.h"
#include "resources/resource_ids.h"
#include "settings/presets.h"
#include "tests/support/case_name.h"
#include "tests/ui/sheet_driver.h"
#include "ui/color_picker.h"
#include "ui/color_picker_table.h"
#include "ui/property_editor.h"

namespace {

// The values are tab indices, passed to ClickTab as they are. The tests take the page at index 0
// to be open when the sheet comes up.
enum Page { kPlaylistPage = 0, kSettingsPage = 1, kLabelsPage = 2, kListenerPage = 3 };

// A missing pane is reported here but null is still returned, since a fatal assertion cannot be
// used in a function with a result. Callers therefore assert on the pointer before they use it.
ui::PreviewPane* Pane(QWidget* sheet) {
  auto* pane = sheet->findChild<ui::PreviewPane*>();
  EXPECT_NE(pane, nullptr) << "the sheet has no preview pane";
  return pane;
}

// The pane's canvas as the screen gets it.
QImage Shown(ui::PreviewPane* pane) { return pane->Canvas()->grab().toImage(); }

// The pane's drawing at the placed size, once the pane has painted.
QImage Drawn(ui::PreviewPane* pane) {
  // Grabbing the canvas renders it, so a change that has only scheduled a repaint is in the
  // drawing when it is read on the next line.
  pane->Canvas()->grab();
  return pane->Drawing().copy();
}

// What the design canvas shows for these settings at that size.
QImage Expected(CQuorvexExtension& object, const PlayerSettings& settings, QSize size) {
  // The context has exactly the compared size, because images of different sizes never compare
  // equal. The copy below is deep, so the result does not depend on the local context.
  RasterDeviceContext dc(size.width(), size.height());
  object.DrawPreviewOf(dc, RECT{0, 0, size.width(), size.height()}, settings);
  return dc.Image().copy();
}

// The rectangle starts at the origin, so its right and bottom edges equal the width and height.
void Place(CQuorvexExtension& object, int width, int height) {
  const RECT bounds{0, 0, width, height};
  object.Move(&bounds);
}

// The assertion ends only this helper when the click does not select the tab; the calling step
// goes on, with the failure recorded.
void ClickTab(QWidget* sheet, int index) {
  QTabBar* tabs = Sheet(sheet)->TabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
  ASSERT_EQ(tabs->currentIndex(), index);
}

// Replaces a field's text as a user does: select it all, then type.
void TypeInto(QWidget* sheet, int id, const QString& text) {
  // Press and Type are given no widget, so the field must hold the focus before the keys are sent.
  Control(sheet, id)->setFocus();
  Press(Qt::Key_A, Qt::ControlModifier);
  Type(text);
}

// Sends a single key to a control, enough to step a number with Up or to take the next entry of a
// combo box with Down.
void PressIn(QWidget* sheet, int id, Qt::Key key) {
  Control(sheet, id)->setFocus();
  Press(key);
}

// Clicks a check box on its box, as a user aims.
void ClickCheck(QWidget* sheet, int id) {
  auto* check = Control<QCheckBox>(sheet, id);
  ASSERT_NE(check, nullptr);
  // The point lies 6 pixels from the left edge at half height, on the indicator. The centre of a
  // check box much wider than its caption may lie outside the area that reacts to clicks.
  QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check->height() / 2));
}

// The row counts from zero. The item's rectangle is in viewport coordinates, so the click goes to
// the viewport and not to the tree widget itself.
void ClickRow(QWidget* sheet, int row) {
  auto* tracks = Control<QTreeWidget>(sheet, IDC_TRACK_LIST);
  ASSERT_NE(tracks, nullptr);
  const QRect at = tracks->visualItemRect(tracks->topLevelItem(row));
  QTest::mouseClick(tracks->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
}

// One edit made twice: act performs it on the page with user input, and change repeats it on plain
// settings, which give the expected picture.
struct LiveCase {
  const char* name;
  Page page;
  std::function<void(QWidget* sheet)> act;
  // Makes the settings what the pane should draw after act; may read the sheet.
  std::function<void(QWidget* sheet, PlayerSettings& expected)> change;
};

// GoogleTest finds this function by argument lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const LiveCase& c, std::ostream* out) { *out << c.name; }

class PreviewLiveTest : public testing::TestWithParam<LiveCase> {};

// Each change is drawn at once, from the values on the page, through the canvas's own renderer.
TEST_P(PreviewLiveTest, DrawsTheChangeAtOnce) {
  const LiveCase& c = GetParam();
  CQuorvexExtension object;
  // The preset is fixed before the settings are copied, so both sides start alike. The Preset case
  // also needs this start: one Down from entry 0 leads to kColorPresets[1].
  object.m_settings.m_nPreset = 0;
  Place(object, 400, 600);  // tall enough for the volume bar
  const QSize placed(400, 600);
  // This copy is changed only by the case's change function, so the expected picture does not rest
  // on what the sheet does with its own values.
  PlayerSettings expected = object.m_settings;
  ModalScript()
      .Then([&](QWidget* sheet) {
        ui::PreviewPane* pane = Pane(sheet);
        ASSERT_NE(pane, nullptr);
        // Comparing before any input tells a pane that was wrong from the start apart from one
        // that missed the change.
        EXPECT_TRUE(Drawn(pane) == Expected(object, expected, placed)) << "the pane does not start as the canvas";
        if (c.page != kPlaylistPage) ClickTab(sheet, c.page);
        // The input comes before the expected change because a case may read the result from the
        // page, as FontName does with the chosen entry.
        c.act(sheet);
        c.change(sheet, expected);
        EXPECT_TRUE(Drawn(pane) == Expected(object, expected, placed)) << "the pane does not show the change";
        // Cancel closes the sheet, which lets Properties and with it Run return.
        Click(Sheet(sheet)->Button(platform::IDCANCEL));
      })
      .Run([&] { object.Properties(nullptr); });
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PreviewLiveTest,
    testing::Values(LiveCase{"TypedNumber", kSettingsPage, [](QWidget* s) { TypeInto(s, IDC_PADDING, "60"); },
                             [](QWidget*, PlayerSettings& e) { e.m_nPadding = 60; }},
                    LiveCase{"SteppedNumber", kSettingsPage,
                             [](QWidget* s) { PressIn(s, IDC_CONTROL_SIZE, Qt::Key_Up); },
                             [](QWidget*, PlayerSettings& e) { ++e.m_nControlSize; }},
                    // "12" is drawn; the "x" that follows leaves that drawing.
                    LiveCase{"NonIntegerKeepsTheLastGoodDrawing", kSettingsPage,
                             [](QWidget* s) { TypeInto(s, IDC_COVER_SIZE, "12x"); },
                             [](QWidget*, PlayerSettings& e) { e.m_nCoverSize = 12; }},
                    LiveCase{"CheckBox", kSettingsPage, [](QWidget* s) { ClickCheck(s, IDC_SHOW_TITLE); },
                             [](QWidget*, PlayerSettings& e) { e.m_bShowTitle = 0; }},
                    // Right twice: past the entry to the palette's first cell, then Enter confirms it.
                    LiveCase{"ConfirmedColour", kSettingsPage,
                             [](QWidget* s) {
                               // The click opens the palette, and the keys then go straight to the
                               // popup. A failed assertion leaves only this lambda, so the picture
                               // comparison still runs afterwards.
                               auto* picker = Control<CColorPicker>(s, IDC_BACKGROUND_COLOR);
                               Click(picker);
                               ASSERT_NE(picker->Popup(), nullptr);
                               for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
                                 QTest::keyClick(picker->Popup(), key);
                             },
                             [](QWidget*, PlayerSettings& e) { e.m_clrBackground = NamedColorTable[0].color; }},
                    LiveCase{"Preset", kSettingsPage, [](QWidget* s) { PressIn(s, IDC_PRESET, Qt::Key_Down); },
                             [](QWidget*, PlayerSettings& e) {
                               // A preset fills eight colours: its text colour serves both the
                               // info text and the controls, and the shadow is computed by
                               // PresetHighlight. The expected preset number stays 0, as only
                               // pictures are compared.
                               const ColorPreset& midnight = kColorPresets[1];
                               e.m_clrBackground = midnight.background;
                               e.m_clrInfoBackground = midnight.infoBackground;
                               e.m_clrInfoText = midnight.text;
                               e.m_clrControl = midnight.text;
                               e.m_clrProgressTrack = midnight.progressTrack;
                               e.m_clrProgressActive = midnight.progressActive;
                               e.m_clrAccent = midnight.accent;
                               e.m_clrShadow = PresetHighlight(midnight);
                             }},
                    LiveCase{"FontSize", kSettingsPage, [](QWidget* s) { PressIn(s, IDC_FONT_SIZE, Qt::Key_Down); },
                             [](QWidget*, PlayerSettings& e) { e.m_nFontSize = 13; }},
                    LiveCase{"FontName", kSettingsPage, [](QWidget* s) { PressIn(s, IDC_FONT_NAME, Qt::Key_Down); },
                             [](QWidget* s, PlayerSettings& e) {
                               // The name is read back from the combo box after the key press, so
                               // the case does not depend on which font follows the first one in
                               // the list.
                               e.m_strFontName =
                                   platform::FromQString(Control<QComboBox>(s, IDC_FONT_NAME)->currentText());
                             }},
                    LiveCase{"DefaultVolume", kLabelsPage, [](QWidget* s) { TypeInto(s, IDC_DEFAULT_VOLUME, "40"); },
                             [](QWidget*, PlayerSettings& e) { e.m_nDefaultVolume = 40; }},
                    LiveCase{"SpeedControl", kListenerPage, [](QWidget* s) { ClickCheck(s, IDC_SHOW_SPEED); },
                             [](QWidget*, PlayerSettings& e) { e.m_bShowSpeed = 1; }},
                    LiveCase{"SkipButtonsAndTheirSeconds", kListenerPage,
                             [](QWidget* s) {
                               ClickCheck(s, IDC_SHOW_SKIP);
                               TypeInto(s, IDC_SKIP_BACK, "45");
                             },
                             [](QWidget*, PlayerSettings& e) {
                               e.m_bShowSkip = 1;
                               e.m_nSkipBack = 45;
                             }},
                    // The selected track stands first, the ones after it below.
                    LiveCase{"SelectedRow", kPlaylistPage, [](QWidget* s) { ClickRow(s, 2); },
                             [](QWidget*, PlayerSettings& e) {
                               // The full list is copied first because the next line overwrites
                               // it. With row 2 selected, entries 2, 3 and 4 remain, so the
                               // default playlist must hold at least five tracks.
                               const StringList all = e.m_arrPlaylist;
                               e.m_arrPlaylist = {all[2], all[3], all[4]};
                             }}),
    CaseName);

// What the user sees: the backdrop round the drawing, the drawing's background, another track's title,
// a preset's background the moment it is chosen; and Cancel after all that keeps every stored byte.
TEST(PreviewPaneTest, ShowsChangesOnItsPixelsAndCancelKeepsTheSettings) {
  CQuorvexExtension object;
  object.m_settings.m_nPreset = 0;
  // The archived bytes are taken before the sheet opens, so the comparison at the end covers
  // whatever the archive stores and not just the fields edited here.
  const std::vector<std::uint8_t> before = ArchiveBytes(object);
  ModalScript()
      .Then([&](QWidget* sheet) {
        ui::PreviewPane* pane = Pane(sheet);
        ASSERT_NE(pane, nullptr);
        const QRect drawn = pane->DrawnRect();
        // Two pixels inside the drawing's corner, this point keeps off the edge and shows plain
        // background. It is sampled again after the preset changes.
        const QPoint corner = drawn.topLeft() + QPoint(2, 2);
        QImage shown = Shown(pane);
        // Pixel (1, 1) must lie outside the drawing, so this also relies on the fitted drawing
        // leaving a margin at the top left.
        EXPECT_EQ(shown.pixel(1, 1), ui::PreviewPane::kBackdrop);
        EXPECT_EQ(shown.pixel(corner), ToQColor(object.m_settings.m_clrBackground).rgb());

        // The title's row changes when another track is selected.
        const int titleTop = drawn.top() + drawn.height() * 135 / 340;
        // The title band is given in units of the unplaced height of 340, from 135 to 175, and
        // scaled to the drawn height. A drawing 170 pixels high gives a band starting 67 pixels
        // down and 20 high.
        const QRect title(drawn.left(), titleTop, drawn.width(), drawn.height() * 40 / 340);
        const QImage firstTitle = shown.copy(title);
        ClickRow(sheet, 1);
        EXPECT_NE(Shown(pane).copy(title), firstTitle);

        ClickTab(sheet, kSettingsPage);
        PressIn(sheet, IDC_PRESET, Qt::Key_Down);
        EXPECT_EQ(Shown(pane).pixel(corner), ToQColor(kColorPresets[1].background).rgb());
        // These last edits have no expectation of their own. They leave more changed values on the
        // page, are painted once with a cover size of 0, and must all be dropped by Cancel.
        TypeInto(sheet, IDC_COVER_SIZE, "0");
        ClickCheck(sheet, IDC_SHOW_TITLE);
        Shown(pane);
        Click(Sheet(sheet)->Button(platform::IDCANCEL));
      })
      .Run([&] { object.Properties(nullptr); });
  // This runs after Run has returned, when the sheet is closed and anything it would have written
  // back is in the object.
  EXPECT_EQ(ArchiveBytes(object), before);
}

// An empty size leaves the object without a call to Move, and the test then expects 320 × 340. The
// caption holds the beginning of the pane's label, not its whole text.
struct PlacedCase {
  const char* name;
  QSize placed;  // empty: the host gave no size
  QString caption;
  std::optional<bool> scaledInFit;  // none: depends on the screen's size
};

void PrintTo(const PlacedCase& c, std::ostream* out) { *out << c.caption.toStdString(); }

class PreviewPlacedSizeTest : public testing::TestWithParam<PlacedCase> {};

// Fit scales down with the aspect kept and never up; 1:1 shows every pixel.
TEST_P(PreviewPlacedSizeTest, FitsWithoutScalingUpAndShowsActualPixelsAtOneToOne) {
  const PlacedCase& c = GetParam();
  CQuorvexExtension object;
  // A default QSize is empty because its width and height are -1, so the NotPlaced case skips the
  // call.
  if (!c.placed.isEmpty()) Place(object, c.placed.width(), c.placed.height());
  const QSize placed = c.placed.isEmpty() ? QSize(320, 340) : c.placed;
  ModalScript()
      .Then([&](QWidget* sheet) {
        ui::PreviewPane* pane = Pane(sheet);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->PlacedSize(), placed);
        QLabel* caption = pane->findChild<QLabel*>();
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->text().startsWith(c.caption)) << caption->text().toStdString();

        const QRect fit = pane->DrawnRect();
        EXPECT_TRUE(pane->Canvas()->rect().contains(fit));
        // This asks whether the optional holds a value, not whether that value is true.
        // SmallerThanThePane holds false, enters the branch and demands that the fitted size
        // equals the placed one.
        if (c.scaledInFit) {
          EXPECT_EQ(fit.size() != placed, *c.scaledInFit);
        }
        EXPECT_LE(fit.width(), placed.width());
        // Whole-pixel rounding moves the aspect a little, hence the tolerance: 960 × 1440 has a
        // ratio of 0.667, while 201 × 300 gives 0.670.
        EXPECT_NEAR(double(fit.width()) / fit.height(), double(placed.width()) / placed.height(), 0.02);

        // The button is recognised by its caption, so a change to the text "1:1" must be made here
        // as well.
        QToolButton* actual = nullptr;
        for (QToolButton* button : pane->findChildren<QToolButton*>())
          if (button->text() == "1:1") actual = button;
        Click(actual);
        EXPECT_FALSE(pane->IsFit());
        EXPECT_EQ(pane->DrawnRect().size(), placed);
        const QImage shown = Shown(pane);
        const QPoint origin = pane->DrawnRect().topLeft();
        // QImage's comparison also takes the pixel format into account, so the drawing is first
        // converted to the format of the grabbed canvas. The canvas must show the whole placed
        // size for the copied area to match.
        EXPECT_EQ(shown.copy(QRect(origin, placed)), Drawn(pane).convertToFormat(shown.format()));
        Click(Sheet(sheet)->Button(platform::IDCANCEL));
      })
      .Run([&] { object.Properties(nullptr); });
}

INSTANTIATE_TEST_SUITE_P(Sizes, PreviewPlacedSizeTest,
                         testing::Values(PlacedCase{"NotPlaced", QSize(), "320 × 340 px", std::nullopt},
                                         PlacedCase{"LargerThanThePane", QSize(960, 1440), "960 × 1440 px", true},
                                         PlacedCase{"SmallerThanThePane", QSize(120, 100), "120 × 100 px", false}),
                         CaseName);

// The pages keep their size; the pane is 200 pixels wide at the smallest and takes all extra room.
TEST(PreviewPaneTest, TheSheetIsSmallestWithThePaneAt200AndSharesMoreRoomBetweenTheListAndThePane) {
  // A sheet opened by EditSettings on bare settings gives the baseline sizes. They are kept
  // outside the script because the later sheet is measured against them.
  PlayerSettings settings;
  SetDefaultSettings(settings);
  QSize plainSheet;
  QSize plainPages;
  ModalScript()
      .Then([&](QWidget* sheet) {
        plainSheet = sheet->size();
        plainPages = Sheet(sheet)->GetPage(0)->parentWidget()->size();
        Click(Sheet(sheet)->Button(platform::IDCANCEL));
      })
      .Run([&] { ui::EditSettings(settings, nullptr); });

  CQuorvexExtension object;
  QSize listAtSmallest;
  ModalScript()
      .Then([&](QWidget* sheet) {
        ui::PreviewPane* pane = Pane(sheet);
        ASSERT_NE(pane, nullptr);
        // The pages' own stack, not the pane's.
        QWidget* pages = Sheet(sheet)->GetPage(0)->parentWidget();
        // These widgets stand for the parts that react differently to more room: the list grows,
        // while the button and the status line keep their distance from an edge.
        auto* list = Control<QTreeWidget>(sheet, IDC_TRACK_LIST);
        QWidget* add = Control(sheet, IDC_ADD_TRACK);
        auto* status = sheet->findChild<QLabel*>("trackStatus");
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(sheet->minimumSize().height(), plainSheet.height());
        // The width is only bounded from below, since the divider between pages and pane may take
        // some pixels of its own.
        EXPECT_GE(sheet->minimumSize().width(), plainSheet.width() + ui::PreviewPane::kMinimumWidth);

        sheet->resize(sheet->minimumSize());
        // The short wait lets the resize and layout events be handled before any geometry is read.
        QTest::qWait(20);
        EXPECT_EQ(pane->width(), ui::PreviewPane::kMinimumWidth);
        EXPECT_EQ(pages->size(), plainPages);
        const QSize small = pane->size();
        listAtSmallest = list->size();
        // QRect's right() is one less than left plus width, so this is not the exact gap. The same
        // formula is used after the resize, and the constant offset cancels out.
        const int addRight = pages->width() - add->geometry().right();
        const int statusBelow = pages->height() - status->geometry().bottom();

        // The room beyond the smallest goes half to the pages, where the list takes it, half to the pane;
        // the buttons keep to the page's right edge and the status line to its foot.
        sheet->resize(sheet->minimumSize() + QSize(300, 150));
        QTest::qWait(20);
        // Of the 300 extra pixels of width each side gets 150. The sides stand next to each other,
        // so each gets the full 150 of extra height.
        EXPECT_EQ(pane->size(), small + QSize(150, 150));
        EXPECT_EQ(pages->size(), plainPages + QSize(150, 150));
        EXPECT_EQ(list->size(), listAtSmallest + QSize(150, 150));
        EXPECT_EQ(pages->width() - add->geometry().right(), addRight);
        EXPECT_EQ(pages->height() - status->geometry().bottom(), statusBelow);

        // The bar moved by the user gives the pages more; the next sheet opens divided alike.
        QSplitter* bar = Sheet(sheet)->Splitter();
        ASSERT_NE(bar, nullptr);
        QSplitterHandle* handle = bar->handle(1);
        const QPoint grip(handle->width() / 2, handle->height() / 2);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
        // A drag is a move with no button as its cause but the left one held, which is why the
        // event is built by hand with both button arguments.
        QMouseEvent drag(QEvent::MouseMove, QPointF(grip + QPoint(90, 0)),
                         handle->mapToGlobal(QPointF(grip + QPoint(90, 0))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(handle, &drag);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grip + QPoint(90, 0));
        // The list has gained 150 pixels from the even split and 90 from the drag. That is 240 of
        // the 300 extra pixels, the share of 0.8 checked next.
        EXPECT_EQ(list->width(), listAtSmallest.width() + 240);
        EXPECT_NEAR(platform::CPropertySheet::PagesShare(), 0.8, 0.01);
        Click(Sheet(sheet)->Button(platform::IDCANCEL));
      })
      .Run([&] { object.Properties(nullptr); });
  // The share is static, so it outlives the cancelled sheet. At the same extra size the new sheet
  // must again give the list 240 pixels, without any drag.
  ModalScript()
      .Then([&](QWidget* sheet) {
        sheet->resize(sheet->minimumSize() + QSize(300, 150));
        QTest::qWait(20);
        EXPECT_EQ(Control(sheet, IDC_TRACK_LIST)->width(), listAtSmallest.width() + 240);
        Click(Sheet(sheet)->Button(platform::IDCANCEL));
      })
      .Run([&] { object.Properties(nullptr); });
  // The even share is put back because the static value would carry over into sheets opened by
  // later tests in this process.
  platform::CPropertySheet::SetPagesShare(0.5);
}

}  // namespace
