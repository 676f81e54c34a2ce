// What assistive technology reads of the sheet, the track dialog and the colour palette.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QTabBar>
#include <map>
#include <set>

#include "resources/resource_ids.h"
#include "tests/ui/sheet_driver.h"
#include "ui/color_picker.h"
#include "ui/color_popup.h"

namespace {

// A control's name and role, copied out so that the checks no longer need its accessible
// interface.
struct Named {
  QString name;
  QAccessible::Role role;
};

// The controls of a page or dialog that take the keyboard, with their names and roles.
std::vector<Named> FocusableControls(QWidget* window) {
  std::vector<Named> controls;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
  // Looks at direct children only; controls nested deeper are not listed. A window without an
  // interface gives an empty list, which ExpectNamedOnce reports as a failure.
  for (int i = 0; iface != nullptr && i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (child != nullptr && child->state().focusable && !child->state().invisible)
      controls.push_back({child->text(QAccessible::Name), child->role()});
  }
  return controls;
}

// Every control is named, no name is used twice, and the roles are the expected ones.
void ExpectNamedOnce(QWidget* window, const std::map<QString, QAccessible::Role>& expected, const char* where) {
  const std::vector<Named> controls = FocusableControls(window);
  // An empty list would pass the loop below without a single check.
  EXPECT_FALSE(controls.empty()) << where;
  std::set<QString> seen;
  for (const Named& control : controls) {
    EXPECT_FALSE(control.name.isEmpty()) << where << ": a control of role " << control.role << " has no name";
    // insert returns false in second when the name is already in the set, which marks the
    // duplicate.
    EXPECT_TRUE(seen.insert(control.name).second) << where << ": \"" << control.name.toStdString() << "\" twice";
  }
  // The expected map need not be complete: further controls may exist, and they are held only to
  // the name checks above.
  for (const auto& [name, role] : expected) {
    auto found = std::find_if(controls.begin(), controls.end(), [&](const Named& c) { return c.name == name; });
    // Leaves this helper before found is dereferenced, but not the calling test, which goes on to
    // its next step and can still close its window.
    ASSERT_NE(found, controls.end()) << where << ": no control named \"" << name.toStdString() << "\"";
    EXPECT_EQ(found->role, role) << where << ": " << name.toStdString();
  }
}

QAccessibleInterface* Accessible(QWidget* sheet, int id) {
  return QAccessible::queryAccessibleInterface(Control(sheet, id));
}

TEST(AccessibilityTest, EveryControlIsNamedFromItsLabelOnceAndHasItsRole) {
  // The steps follow the windows: the first gets the sheet and opens the track dialog by a click,
  // the second gets that dialog and closes it, and the third is back on the sheet. They are all
  // set up before Run, because Properties shows the sheet and the last step has to close it.
  CQuorvexExtension object;
  ModalScript script;
  script
      .Then([](QWidget* sheet) {
        ExpectNamedOnce(
            Sheet(sheet)->GetPage(0),
            {{"Tracks", QAccessible::Tree}, {"Add...", QAccessible::Button}, {"Move Down", QAccessible::Button}},
            "playlist page");
        Click(Control(sheet, IDC_ADD_TRACK));
      })
      .Then([](QWidget* dialog) {
        ExpectNamedOnce(dialog,
                        {{"Filename", QAccessible::EditableText},
                         {"Browse for the audio file", QAccessible::Button},
                         {"Image", QAccessible::EditableText},
                         {"Browse for the image", QAccessible::Button},
                         {"Title", QAccessible::EditableText},
                         {"Show", QAccessible::EditableText}},
                        "track dialog");
        // What the buttons show stays as it was.
        EXPECT_EQ(Control<QAbstractButton>(dialog, IDC_BROWSE_IMAGE)->text(), "Browse...");
        dialog->close();
      })
      .Then([](QWidget* sheet) {
        // The tab has to be changed before the check, since FocusableControls skips invisible
        // controls and those of a page not shown would be missing.
        Sheet(sheet)->TabBar()->setCurrentIndex(1);
        ExpectNamedOnce(Sheet(sheet)->GetPage(1),
                        {{"Font name", QAccessible::ComboBox},
                         {"Font size", QAccessible::ComboBox},
                         {"Preset", QAccessible::ComboBox},
                         {"General background", QAccessible::Button},
                         {"Song Info background", QAccessible::Button},
                         {"Shadow", QAccessible::Button},
                         {"Border width", QAccessible::SpinBox},
                         {"Shadow offset x", QAccessible::SpinBox},
                         {"Shadow offset y", QAccessible::SpinBox},
                         {"Playlist", QAccessible::CheckBox}},
                        "settings page");
        Sheet(sheet)->TabBar()->setCurrentIndex(2);
        ExpectNamedOnce(Sheet(sheet)->GetPage(2),
                        {{"Volume", QAccessible::EditableText},
                         {"Progress", QAccessible::EditableText},
                         {"Default volume", QAccessible::SpinBox}},
                        "labels page");
        sheet->close();
      });
  script.Run([&] { object.Properties(nullptr); });
}

TEST(AccessibilityTest, NumberFieldsAreSpinBoxesWithValueAndRangeAndNoSeparateArrows) {
  CQuorvexExtension object;
  // The settings are filled before the sheet opens, and each value is read back below through the
  // accessible interface of its field.
  object.m_settings.m_nPadding = 34;
  object.m_settings.m_nShadowAlpha = 7;
  object.m_settings.m_nDefaultVolume = 55;
  object.m_settings.m_nFontSize = 12;
  object.m_settings.m_nPreset = 0;
  ModalScript script;
  script.Then([](QWidget* sheet) {
    // Padding is on page 1 and the default volume on page 2, so both pages are shown once before
    // their fields are read.
    Sheet(sheet)->TabBar()->setCurrentIndex(1);
    Sheet(sheet)->TabBar()->setCurrentIndex(2);
    const struct {
      int id;
      int value, min, max;
    } cases[] = {{IDC_PADDING, 34, 0, 99}, {IDC_SHADOW_ALPHA, 7, 0, 255}, {IDC_DEFAULT_VOLUME, 55, 0, 100}};
    for (const auto& c : cases) {
      QAccessibleInterface* spin = Accessible(sheet, c.id);
      ASSERT_NE(spin, nullptr);
      QAccessibleValueInterface* value = spin->valueInterface();
      ASSERT_NE(value, nullptr) << c.id;
      EXPECT_EQ(value->currentValue().toInt(), c.value) << c.id;
      EXPECT_EQ(value->minimumValue().toInt(), c.min) << c.id;
      EXPECT_EQ(value->maximumValue().toInt(), c.max) << c.id;
      EXPECT_EQ(spin->childCount(), 0) << c.id << ": the arrows belong to the spin box";
      ASSERT_NE(spin->textInterface(), nullptr);
      // Reading from 0 to characterCount takes the whole text, so a unit or other addition around
      // the number would fail here.
      EXPECT_EQ(spin->textInterface()->text(0, spin->textInterface()->characterCount()), QString::number(c.value));
    }
    // A drop-down list says its current item as its value.
    EXPECT_EQ(Accessible(sheet, IDC_FONT_SIZE)->text(QAccessible::Value), "12");
    // This is the preset 0 set above.
    EXPECT_EQ(Accessible(sheet, IDC_PRESET)->text(QAccessible::Description), "Custom");
    // Stepping is heard as a new value, and setting the value through the interface writes the field.
    Sheet(sheet)->TabBar()->setCurrentIndex(1);
    // Press names no widget, so the field must have the focus for the key to reach it. One step up
    // takes 34 to 35.
    Control(sheet, IDC_PADDING)->setFocus();
    Press(Qt::Key_Up);
    EXPECT_EQ(Accessible(sheet, IDC_PADDING)->valueInterface()->currentValue().toInt(), 35);
    // Goes the other way: the value is set through the interface and then read from the line edit
    // itself, which shows that both stand for one field.
    Accessible(sheet, IDC_PADDING)->valueInterface()->setCurrentValue(12);
    EXPECT_EQ(Control<QLineEdit>(sheet, IDC_PADDING)->text(), "12");
    sheet->close();
  });
  script.Run([&] { object.Properties(nullptr); });
}

TEST(AccessibilityTest, PickersSayTheirColourByPaletteNameAndHexAfterAChange) {
  CQuorvexExtension object;
  object.m_settings.m_nPreset = 0;
  // A colour that is spoken by its hex text alone at first; the palette colour chosen later brings
  // its name along.
  object.m_settings.m_clrBackground = RGB(0xE5, 0xF3, 0xFE);
  ModalScript script;
  script.Then([](QWidget* sheet) {
    Sheet(sheet)->TabBar()->setCurrentIndex(1);
    QAccessibleInterface* picker = Accessible(sheet, IDC_BACKGROUND_COLOR);
    EXPECT_EQ(picker->text(QAccessible::Value), "#E5F3FE");
    EXPECT_TRUE(picker->state().hasPopup);
    // Choosing the first cell below the first row by keys: Right to the entry, Right to cell 0, Down.
    Click(Control(sheet, IDC_BACKGROUND_COLOR));
    // Down from cell 0 lands on cell 14, one row of 14 further, which holds #4F4F4F; Return then
    // takes it and the picker has its new value.
    for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}) Press(key);
    EXPECT_EQ(Accessible(sheet, IDC_BACKGROUND_COLOR)->text(QAccessible::Value), "Dark Slate Gray #4F4F4F");
    EXPECT_EQ(Accessible(sheet, IDC_BACKGROUND_COLOR)->text(QAccessible::Description), "Dark Slate Gray #4F4F4F");
    sheet->close();
  });
  script.Run([&] { object.Properties(nullptr); });
}

TEST(AccessibilityTest, TheOpenPaletteListsItsColoursAndReportsEachMove) {
  CQuorvexExtension object;
  // The picker starts with the very colour of cell 14, yet the first entry of moves is -1: opening
  // the palette focuses no cell, not even the matching one.
  object.m_settings.m_clrBackground = RGB(0x4F, 0x4F, 0x4F);
  ModalScript script;
  script.Then([](QWidget* sheet) {
    Sheet(sheet)->TabBar()->setCurrentIndex(1);
    auto* picker = Control<CColorPicker>(sheet, IDC_BACKGROUND_COLOR);
    picker->setFocus();
    // A closed picker has no accessible children; once the palette is open, it is the picker's
    // child 0, as read below.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(picker)->childCount(), 0);
    Press(Qt::Key_Space);
    QWidget* popup = picker->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), popup);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(picker)->child(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->object(), popup);
    EXPECT_EQ(list->role(), QAccessible::List);
    // 140 entries at indexes 0 to 139 and "More Colors..." at index 140. The count is asserted
    // because the fixed indexes below depend on it.
    ASSERT_EQ(list->childCount(), 141);
    std::set<QString> names;
    for (int i = 0; i < list->childCount(); ++i) {
      QAccessibleInterface* item = list->child(i);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->role(), QAccessible::ListItem);
      EXPECT_EQ(item->parent(), list);
      // A name used twice would leave a listener unable to tell two colours apart; insert reports
      // it through second.
      EXPECT_TRUE(names.insert(item->text(QAccessible::Name)).second) << i;
    }
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Black");
    EXPECT_EQ(list->child(14)->text(QAccessible::Description), "#4F4F4F");
    EXPECT_EQ(list->child(140)->text(QAccessible::Name), "More Colors...");
    // Each arrow makes the new current item the focused one; before any, none is.
    auto focused = [&] {
      // Gives -1 both when the list has no focus child and when that child does not claim the
      // focus, so the two reports must agree to count as a move.
      QAccessibleInterface* item = list->focusChild();
      return item != nullptr && item->state().focused ? list->indexOfChild(item) : -1;
    };
    // Traced: nothing focused is -1, Right goes to the entry at 140, Right again wraps to cell 0,
    // Down adds a row of 14 and Left steps back to 13. The start is recorded before any key is
    // pressed.
    std::vector<int> moves{focused()};
    for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) {
      Press(key);
      moves.push_back(focused());
    }
    EXPECT_THAT(moves, testing::ElementsAre(-1, 140, 0, 14, 13));
    // Closing may delete the popup or only hide it. A QPointer turns null on deletion, where the
    // plain pointer would dangle, so the check below can accept either outcome.
    QPointer<QWidget> open(popup);
    Press(Qt::Key_Escape);
    // Runs the event loop for a moment, so that a deletion or a focus change put off until then is
    // done before the checks.
    QTest::qWait(10);
    EXPECT_TRUE(open.isNull() || !open->isVisible());
    EXPECT_EQ(sheet->focusWidget(), picker) << "the keyboard did not come back to the picker";
    sheet->close();
  });
  script.Run([&] { object.Properties(nullptr); });
}

}  // namespace
