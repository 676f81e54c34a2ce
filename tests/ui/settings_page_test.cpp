/*
 * Drives the settings page of the property sheet with key presses and clicks, then checks what the
 * sheet showed and what the object's settings hold afterwards. A test fills m_settings, opens the
 * sheet through Properties, acts inside a step of the modal script and ends the sheet from that
 * same step, mostly with OK. What the widgets show is checked or copied into locals while the
 * sheet is open; the stored settings are checked once the run has returned. Key presses go to the
 * widget that has the focus, so a field is given the focus before it is typed into.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <map>

#include "platform/dialogs/controls.h"
#include "resources/resource_ids.h"
#include "settings/presets.h"
#include "tests/ui/sheet_driver.h"
#include "ui/color_picker.h"
#include "ui/font_combo.h"
#include "ui/setting_controls.h"

namespace {

using testing::ElementsAre;

// Tab index of the page. The range test also visits the two tabs after it, so this value must stay
// in step with the tab order.
constexpr int kSettingsPage = 1;
enum Id {
  kFontName = IDC_FONT_NAME,
  kFontSize = IDC_FONT_SIZE,
  kPreset = IDC_PRESET,
  kCoverSize = IDC_COVER_SIZE,
  kPadding = IDC_PADDING
};
enum PickerId {
  kBackground = IDC_BACKGROUND_COLOR,
  kInfoText = IDC_INFO_TEXT_COLOR,
  kControlColor = IDC_CONTROL_COLOR,
  kShadow = IDC_SHADOW_COLOR
};

// The id must belong to a CColorPicker, because the result of the lookup is used without a null
// check. Colours are compared as 0x00BBGGRR: #3B3C41 reads back as 0x00413C3B.
ColorRef PickerColor(QWidget* sheet, int id) { return Control<CColorPicker>(sheet, id)->GetColor(); }

// Opens the settings page and runs body on it; body ends the sheet.
void OnSettingsPage(CQuorvexExtension& object, const std::function<void(QWidget*, ModalScript&)>& body) {
  // The body gets the script too, so that it can queue a step for a modal window that opens on top
  // of the sheet.
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    Sheet(sheet)->TabBar()->setCurrentIndex(kSettingsPage);
    body(sheet, script);
  });
  // Properties runs the sheet's modal loop, and the step above runs inside it. The locals captured
  // by reference are therefore still alive when the step uses them.
  script.Run([&] { object.Properties(nullptr); });
}

// Chooses "Midnight" with the keyboard: one step down from "Custom".
void ChooseMidnight(QWidget* sheet) {
  // Press sends the key to the focused widget, so without this the Down key would go elsewhere.
  // The step lands on Midnight only if the sheet opened with preset 0.
  Control(sheet, kPreset)->setFocus();
  Press(Qt::Key_Down);
}

TEST(SettingsPageTest, APresetFillsItsColoursAndSurvivesOk) {
  CQuorvexExtension object;
  object.m_settings.m_nPreset = 0;
  object.m_settings.m_clrShadow = 0x00ABCDEF;
  const ColorPreset& midnight = kColorPresets[1];
  std::vector<ColorRef> shown;
  OnSettingsPage(object, [&](QWidget* sheet, ModalScript&) {
    ChooseMidnight(sheet);
    EXPECT_EQ(Control<QComboBox>(sheet, kPreset)->currentText(), "Midnight");
    shown = {PickerColor(sheet, kBackground), PickerColor(sheet, kInfoText), PickerColor(sheet, kControlColor),
             PickerColor(sheet, kShadow)};
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  // The highlight shadow becomes a faint light mix of the dark card, #3B3C41, not a white glow.
  EXPECT_THAT(shown, ElementsAre(midnight.background, midnight.text, midnight.text, 0x00413C3Bu));
  EXPECT_EQ(object.m_settings.m_nPreset, 1);
  // These two have no picker among the values read above, so they are checked in the stored
  // settings.
  EXPECT_EQ(object.m_settings.m_clrInfoBackground, midnight.infoBackground);
  EXPECT_EQ(object.m_settings.m_clrAccent, midnight.accent);
  EXPECT_EQ(object.m_settings.m_clrShadow, 0x00413C3Bu);
}

TEST(SettingsPageTest, AStoredPresetKeepsItsShadowUntilAPresetIsChosenAgain) {
  CQuorvexExtension object;
  object.m_settings.m_nPreset = 1;
  // Differs from 0x00413C3B, the highlight that choosing preset 1 gives, so reading it back shows
  // that opening the sheet did not apply the preset again.
  object.m_settings.m_clrShadow = 0x00FFFFFA;
  OnSettingsPage(object, [&](QWidget* sheet, ModalScript&) {
    EXPECT_EQ(PickerColor(sheet, kShadow), 0x00FFFFFAu);
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  EXPECT_EQ(object.m_settings.m_clrShadow, 0x00FFFFFAu);
  // Choosing a preset again brings its highlight.
  OnSettingsPage(object, [&](QWidget* sheet, ModalScript&) {
    Control(sheet, kPreset)->setFocus();
    // The sheet opens on the stored preset 1, so one step down chooses preset 2.
    Press(Qt::Key_Down);
    EXPECT_EQ(PickerColor(sheet, kShadow), PresetHighlight(kColorPresets[2]));
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  EXPECT_EQ(object.m_settings.m_nPreset, 2);
  EXPECT_EQ(object.m_settings.m_clrShadow, PresetHighlight(kColorPresets[2]));
}

TEST(SettingsPageTest, AColourConfirmedAfterAPresetMakesItCustomAndKeepsTheColours) {
  CQuorvexExtension object;
  object.m_settings.m_nPreset = 0;
  const ColorPreset& midnight = kColorPresets[1];
  QString presetAfterPick;
  OnSettingsPage(object, [&](QWidget* sheet, ModalScript&) {
    ChooseMidnight(sheet);
    // Enter at once confirms the colour the shadow picker already shows.
    auto* shadow = Control<CColorPicker>(sheet, kShadow);
    Click(shadow);
    ASSERT_NE(shadow->Popup(), nullptr);
    QTest::keyClick(shadow->Popup(), Qt::Key_Return);
    // Read before OK, which shows that confirming the colour itself switches the preset to Custom,
    // even though the colour did not change.
    presetAfterPick = Control<QComboBox>(sheet, kPreset)->currentText();
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  EXPECT_EQ(presetAfterPick, "Custom");
  EXPECT_EQ(object.m_settings.m_nPreset, 0);
  // Preset 0 is stored, yet the colours Midnight filled in stay: going back to Custom does not
  // restore the earlier ones.
  EXPECT_EQ(object.m_settings.m_clrBackground, midnight.background);
  EXPECT_EQ(object.m_settings.m_clrControl, midnight.text);
}

TEST(SettingsPageTest, ChoosingCustomChangesNoColour) {
  CQuorvexExtension object;
  object.m_settings.m_nPreset = 2;
  object.m_settings.m_clrBackground = 0x00010203;
  OnSettingsPage(object, [&](QWidget* sheet, ModalScript&) {
    Control(sheet, kPreset)->setFocus();
    // Home goes to the first item, which is Custom.
    Press(Qt::Key_Home);
    EXPECT_EQ(PickerColor(sheet, kBackground), 0x00010203u);
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  EXPECT_EQ(object.m_settings.m_nPreset, 0);
  EXPECT_EQ(object.m_settings.m_clrBackground, 0x00010203u);
}

TEST(SettingsPageTest, StoredValuesWithoutAnItemShowNoneOrTheFallbackAndSurviveOk) {
  CQuorvexExtension object;
  // No item stands for 7. The combo falls back to Custom and OK stores 0, whereas the font size,
  // the face and the reserved value below come back unchanged.
  object.m_settings.m_nPreset = 7;
  object.m_settings.m_nFontSize = 17;
  object.m_settings.m_strFontName = u"No Such Face";
  object.m_settings.m_bShowReserved1 = 5;
  QString preset;
  int sizeIndex = 0;
  int fontIndex = 0;
  int arialIndex = -1;
  OnSettingsPage(object, [&](QWidget* sheet, ModalScript&) {
    preset = Control<QComboBox>(sheet, kPreset)->currentText();
    sizeIndex = Control<QComboBox>(sheet, kFontSize)->currentIndex();
    auto* fonts = Control<QComboBox>(sheet, kFontName);
    fontIndex = fonts->currentIndex();
    for (int i = 0; i < fonts->count() && arialIndex < 0; ++i)
      if (fonts->itemText(i).startsWith("Arial", Qt::CaseInsensitive)) arialIndex = i;
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  EXPECT_EQ(preset, "Custom");
  // An index of -1 means that no item is selected; 17 is not among the sizes offered, and OK
  // leaves the stored 17 alone.
  EXPECT_EQ(sizeIndex, -1);
  EXPECT_EQ(fontIndex, arialIndex);
  EXPECT_EQ(object.m_settings.m_nPreset, 0);
  EXPECT_EQ(object.m_settings.m_nFontSize, 17);
  EXPECT_EQ(object.m_settings.m_strFontName, u"No Such Face");
  EXPECT_EQ(object.m_settings.m_bShowReserved1, 5);
}

// Every number field's arrows step within the range its setting declares.
TEST(SettingsPageTest, NumberFieldsStepWithinTheirDeclaredRanges) {
  CQuorvexExtension object;
  // Range of each number field by setting name, collected while the sheet is open and compared
  // with the declarations afterwards.
  std::map<std::string, std::pair<int, int>> ranges;
  ModalScript script;
  script.Then([&](QWidget* sheet) {
    for (int page : {kSettingsPage, kSettingsPage + 1, kSettingsPage + 2}) {
      Sheet(sheet)->TabBar()->setCurrentIndex(page);
      for (const SettingControlIds& c : kSettingControls) {
        // An id of 0 marks a setting that has no arrows.
        if (c.spinId == 0) continue;
        for (auto* arrows : sheet->findChildren<platform::UpDownControl*>())
          if (platform::ControlId(arrows) == c.spinId) ranges[std::string(c.name)] = {arrows->Lower(), arrows->Upper()};
      }
    }
    Press(Qt::Key_Escape);
  });
  script.Run([&] { object.Properties(nullptr); });
  int numbers = 0;
  for (const SettingDecl& s : kSettings) {
    if (s.control != SettingControl::kNumber) continue;
    ++numbers;
    // Must come before the lookup below, since operator[] would insert a 0 to 0 range for a
    // missing name and hide that its arrows were never found.
    ASSERT_TRUE(ranges.contains(s.name)) << s.name;
    EXPECT_EQ(ranges[s.name], std::make_pair(s.minimum, s.maximum)) << s.name;
  }
  // Guards against the loop passing because it compared too few settings.
  EXPECT_EQ(numbers, 17);
  EXPECT_EQ(ranges["m_nBorderWidth"], std::make_pair(0, 999));
  EXPECT_EQ(ranges["m_nPadding"], std::make_pair(0, 99));
  EXPECT_EQ(ranges["m_nShadowAlpha"], std::make_pair(0, 255));
  EXPECT_EQ(ranges["m_nDefaultVolume"], std::make_pair(0, 100));
  EXPECT_EQ(ranges["m_nSkipBack"], std::make_pair(1, 600));
}

// A size above the stylesheet's table would be written as the fallback, so none is offered: the
// largest offered is written as itself.
TEST(SettingsPageTest, EveryFontSizeOfferedIsWrittenAsTheSizeChosen) {
  CQuorvexExtension object;
  QStringList sizes;
  OnSettingsPage(object, [&](QWidget* sheet, ModalScript&) {
    auto* combo = Control<QComboBox>(sheet, kFontSize);
    for (int i = 0; i < combo->count(); ++i) sizes << combo->itemText(i);
    combo->setFocus();
    Press(Qt::Key_End);
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  EXPECT_EQ(sizes.size(), 24);
  EXPECT_EQ(sizes.front(), "6");
  EXPECT_EQ(sizes.back(), "72");
  EXPECT_EQ(object.m_settings.m_nFontSize, 72);
  // 72 points at 4/3 pixels a point make 96 pixels, so the largest size has its own entry and is
  // not written as the fallback.
  EXPECT_NE(platform::ToUtf8(object.GetCSS()).find("font-size: 96px;"), std::string::npos);
  // A stored size above them keeps the page's old rule and stays as it is.
  object.m_settings.m_nFontSize = 80;
  EXPECT_NE(platform::ToUtf8(object.GetCSS()).find("font-size: 12px;"), std::string::npos);
}

// These faces are installed here only as Liberation's metric-compatible ones.
TEST(SettingsPageTest, AStoredFaceInstalledOnlyUnderAnotherNameShowsItsOwnNameAndStays) {
  // A fresh object and a new sheet for each face, so that no choice carries over to the next.
  for (const char16_t* name : {u"Arial", u"Times New Roman", u"Courier New"}) {
    CQuorvexExtension object;
    object.m_settings.m_strFontName = name;
    QString shown;
    OnSettingsPage(object, [&](QWidget* sheet, ModalScript&) {
      shown = Control<QComboBox>(sheet, kFontName)->currentText();
      Click(Sheet(sheet)->Button(platform::IDOK));
    });
    EXPECT_EQ(shown, platform::ToQString(name));
    EXPECT_EQ(object.m_settings.m_strFontName, name);
  }
}

TEST(SettingsPageTest, AStoredNameThatBeginsFaceNamesSelectsTheFirstAndStays) {
  const QStringList faces = ListTrueTypeFaces();
  ASSERT_FALSE(faces.isEmpty());
  // Three lower-case letters of an installed face: "Verdana" would give "ver". At least one face
  // therefore matches, provided case is ignored.
  const QString prefix = faces.back().left(3).toLower();
  CQuorvexExtension object;
  object.m_settings.m_strFontName = platform::FromQString(prefix);
  QString selected;
  OnSettingsPage(object, [&](QWidget* sheet, ModalScript&) {
    selected = Control<QComboBox>(sheet, kFontName)->currentText();
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  // Works out the expected face from the list itself, because a face earlier than the one the
  // prefix was cut from may begin with the same letters.
  QString first;
  for (const QString& face : faces)
    if (first.isEmpty() && face.startsWith(prefix, Qt::CaseInsensitive)) first = face;
  EXPECT_EQ(selected, first);
  // The combo showed a full face name, but OK keeps the stored prefix because nothing was chosen.
  EXPECT_EQ(object.m_settings.m_strFontName, platform::FromQString(prefix));
}

TEST(SettingsPageTest, ChosenFontNameAndSizeAndCheckBoxesComeBack) {
  CQuorvexExtension object;
  // Starts unchecked, so that the one press of Space below turns it on.
  object.m_settings.m_bShowPlaylist = 0;
  QString lastFont;
  OnSettingsPage(object, [&](QWidget* sheet, ModalScript&) {
    auto* fonts = Control<QComboBox>(sheet, kFontName);
    fonts->setFocus();
    Press(Qt::Key_End);
    lastFont = fonts->itemText(fonts->count() - 1);
    Control(sheet, kFontSize)->setFocus();
    Type("24");
    Control(sheet, IDC_SHOW_PLAYLIST)->setFocus();
    Press(Qt::Key_Space);
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  EXPECT_EQ(object.m_settings.m_strFontName, platform::FromQString(lastFont));
  EXPECT_EQ(object.m_settings.m_nFontSize, 24);
  EXPECT_EQ(object.m_settings.m_bShowPlaylist, 1);
}

TEST(SettingsPageTest, NumberFieldsTakeAnyTypedIntegerAndRefuseOtherText) {
  CQuorvexExtension object;
  QStringList messages;
  int arrowed = 0;
  OnSettingsPage(object, [&](QWidget* sheet, ModalScript& script) {
    auto* cover = Control<QLineEdit>(sheet, kCoverSize);
    // Starts at the upper end of the range, so the Up key has nowhere to go and the text stays
    // 999.
    cover->setText("999");
    cover->setFocus();
    Press(Qt::Key_Up);  // the arrows stop at the range
    arrowed = cover->text().toInt();
    // Text put straight into the field bypasses the arrows' limit. 1500 is above it and -3 is
    // below the padding's minimum of 0, yet both are stored as they are.
    cover->setText("1500");
    Control<QLineEdit>(sheet, kPadding)->setText("-3");
    Control<QLineEdit>(sheet, IDC_CONTROL_SIZE)->setText("12px");
    // Queued before the click, because the message box runs its own modal loop inside that click.
    // A step added afterwards would come too late to answer it.
    script.Then([&](QWidget* box) { messages << Answer(box); });
    Click(Sheet(sheet)->Button(platform::IDOK));
    // The refusal keeps the sheet open and puts the focus on the field with the bad text, so the
    // same step can correct it and press OK again.
    EXPECT_EQ(platform::ControlId(sheet->focusWidget()), IDC_CONTROL_SIZE);
    Control<QLineEdit>(sheet, IDC_CONTROL_SIZE)->setText("12");
    Click(Sheet(sheet)->Button(platform::IDOK));
  });
  EXPECT_EQ(arrowed, 999);
  // Exactly one message: 1500 and -3 raised none, and the second OK went through.
  EXPECT_THAT(messages, ElementsAre("Please enter an integer."));
  EXPECT_EQ(object.m_settings.m_nCoverSize, 1500);
  EXPECT_EQ(object.m_settings.m_nPadding, -3);
  EXPECT_EQ(object.m_settings.m_nControlSize, 12);
}

}  // namespace
