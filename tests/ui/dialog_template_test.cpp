/*
 * Tests the dialog code that stands in for Windows resources: parsing dialog templates from their
 * script text, loading the program's own templates by id, and converting dialog units and file
 * filters for Qt. Small scripts written in place check styles, names and error messages, while the
 * real templates are checked for caption, size and number of controls. Controls keep the order of
 * their statements, which the tests rely on when they pick one by index.
 */
#include "platform/dialogs/dialog_template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialogs/dialog_base.h"
#include "platform/dialogs/file_dialog.h"
#include "resources/resource_ids.h"

namespace {

using platform::DialogControl;
using platform::ParseDialogTemplate;
using testing::ElementsAre;

TEST(DialogTemplateTest, ReadsControlsWithTheirDefaultAndGivenStyles) {
  auto dialog = ParseDialogTemplate(R"(// comment
7 DIALOGEX 0, 0, 100, 50
STYLE DS_SETFONT | WS_CHILD
CAPTION "Say ""hi"""
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "&Name:", -1, 4, 6, 30, 8
    EDITTEXT 10, 40, 4, 50, 12, ES_AUTOHSCROLL | NOT WS_BORDER
    CONTROL "", 11, "msctls_updown32", UDS_AUTOBUDDY | 0x4, 0, 0, 10, 12
    DEFPUSHBUTTON "OK", 1, 40, 30, 50, 14
END
)");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->id, 7);
  // A doubled quote inside a quoted text stands for a single one.
  EXPECT_EQ(dialog->caption, u"Say \"hi\"");
  EXPECT_EQ(dialog->fontName, u"MS Sans Serif");
  EXPECT_EQ(dialog->fontSize, 8);
  ASSERT_EQ(dialog->controls.size(), 4u);
  const DialogControl& edit = dialog->controls[1];
  EXPECT_EQ(edit.className, "Edit");
  // The exact comparison shows that NOT takes away the border an edit control has by default,
  // while its other default styles stay.
  EXPECT_EQ(edit.style, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL);
  EXPECT_EQ(dialog->controls[0].style & WS_TABSTOP, 0u);
  // Styles may mix names and numbers: 0x4 is UDS_ALIGNRIGHT. A generic CONTROL is visible but gets
  // no tab stop unless it asks for one.
  EXPECT_EQ(dialog->controls[2].style, WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_ALIGNRIGHT);
  // The button types are numbers in the low bits and not separate flags, so they are compared
  // under the mask.
  EXPECT_EQ(dialog->controls[3].style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(dialog->controls[3].y, 30);
}

TEST(DialogTemplateTest, ResolvesNamesFromItsDefinesTheModulesHeaderAndTheCompilersOwn) {
  auto dialog = ParseDialogTemplate(R"(#include "resource_ids.h"
#pragma once
#define IDC_HERE 12
IDD_TRACK_DIALOG DIALOGEX 0, 0, 100, 50
BEGIN
    LTEXT "a", IDC_STATIC, 4, 6, 30, 8
    EDITTEXT IDC_HERE, 40, 4, 50, 12
    PUSHBUTTON "b", IDC_TRACK_ARTIST, 4, 20, 30, 14
    DEFPUSHBUTTON "OK", IDOK, 40, 30, 50, 14
END
)");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->id, IDD_TRACK_DIALOG);
  std::vector<int> ids;
  for (const DialogControl& control : dialog->controls) ids.push_back(control.id);
  // IDC_STATIC gives -1 and IDOK gives 1 though the script defines neither; 12 comes from its own
  // #define.
  EXPECT_THAT(ids, ElementsAre(-1, 12, IDC_TRACK_ARTIST, 1));
}

TEST(DialogTemplateTest, SaysWhereATemplateIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"7 DIALOGEX 0, 0, 1\nBEGIN\nEND", "line 2: expected ,"},
      {"7 DIALOGEX 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\", 1, 2, 3, 4, 5, WS_NOSUCH\nEND", "line 3: unknown style WS_NOSUCH"},
      {"7 DIALOGEX 0, 0, 1, 1\nBEGIN\n  SLIDER 1, 2, 3, 4, 5\nEND", "line 3: unknown control statement SLIDER"},
      {"7 DIALOGEX 0, 0, 1, 1\nCAPTION \"open\nBEGIN\nEND", "line 2: unterminated text"},
      {"7 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\nEND", "line 4: text after END"},
      {"7 DIALOGEX 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\", IDC_NOSUCH, 2, 3, 4, 5\nEND",
       "line 3: unknown identifier IDC_NOSUCH"},
      {"// ids\n#include \"nosuch.h\"\n7 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND", "line 2: cannot include nosuch.h"},
      {"#if X\n7 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND", "line 1: unknown directive #if"},
      {"#define A 1 2\n7 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND", "line 1: text after #define"},
  };
  for (const auto& [text, expected] : cases) {
    std::string error;
    EXPECT_FALSE(ParseDialogTemplate(text, &error));
    EXPECT_EQ(error, expected) << text;
  }
}

TEST(DialogTemplateTest, TheModulesTemplatesHaveTheirCaptionsSizesAndControls) {
  struct Expected {
    int id;
    const char16_t* caption;
    int width;
    int height;
    size_t controls;
  };
  // Sizes are in dialog units, and the last number counts every control, so adding one to a
  // template means raising its number here.
  for (const Expected& e :
       {Expected{IDD_PLAYLIST_PAGE, u"Plumora", 350, 356, 9}, Expected{IDD_SETTINGS_PAGE, u"Settings", 350, 356, 82},
        Expected{IDD_TRACK_DIALOG, u"Plumora", 360, 110, 12}, Expected{IDD_LABELS_PAGE, u"Labels", 350, 356, 31},
        Expected{IDD_LISTENER_PAGE, u"Listener", 350, 356, 34}}) {
    const platform::DialogTemplate dialog = platform::LoadDialogTemplate(e.id);
    EXPECT_EQ(dialog.id, e.id);
    EXPECT_EQ(dialog.caption, e.caption) << e.id;
    EXPECT_EQ(dialog.width, e.width) << e.id;
    EXPECT_EQ(dialog.height, e.height) << e.id;
    EXPECT_EQ(dialog.controls.size(), e.controls) << e.id;
  }
}

TEST(DialogUnitsTest, ConvertWithTheFontsBaseUnits) {
  // The classic 8-point dialog font measures 6 by 13 pixels a unit of 4 by 8.
  const QRect rect = platform::MapDialogRect({6, 13}, 293, 6, 50, 14);
  // Across, 293 * 6 / 4 = 439.5 becomes 439; down, 6 * 13 / 8 = 9.75 becomes 9. The height of 23
  // is the distance between cut edges: the bottom, 20 * 13 / 8 = 32.5, becomes 32, and 32 - 9 =
  // 23.
  EXPECT_EQ(rect, QRect(439, 9, 75, 23));
  EXPECT_EQ(platform::MapDialogRect({7, 16}, 0, 0, 350, 356).size(), QSize(612, 712));
}

TEST(FileFilterTest, GivesOneQtFilterPerPairAndLetsStarDotStarMatchEveryFile) {
  // The input alternates descriptions and patterns between bars and ends with two. Qt wants the
  // patterns in brackets, parted by spaces, and there *.* would match only names with a dot, so it
  // becomes a lone star.
  EXPECT_THAT(platform::ParseFileFilter(u"Images (*.jpg, *.gif, *.png)|*.jpg;*.gif;*.png|All Files (*.*)|*.*||"),
              ElementsAre("Images (*.jpg, *.gif, *.png) (*.jpg *.gif *.png)", "All Files (*.*) (*)"));
  EXPECT_TRUE(platform::ParseFileFilter(u"").isEmpty());
}

}  // namespace
