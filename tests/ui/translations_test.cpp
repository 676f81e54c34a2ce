#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>
#include <string>

#include "platform/dialogs/property_sheet.h"
#include "platform/ui_language.h"
#include "resources/resource_ids.h"
#include "tests/ui/sheet_driver.h"

namespace {

// Runs each test with the sheet in one language, and the system's again afterwards.
class InLanguage {
 public:
  explicit InLanguage(const char* tag) { platform::SetUiLanguage(tag); }
  ~InLanguage() { platform::SetUiLanguage(""); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

// The sheet's tab captions and buttons, as the user reads them.
struct SheetTexts {
  QStringList tabs;
  QString ok, cancel, help;
};

SheetTexts OpenSheetAndRead(CQuorvexExtension& object) {
  SheetTexts texts;
  ModalScript()
      .Then([&](QWidget* modal) {
        platform::CPropertySheet* sheet = Sheet(modal);
        ASSERT_NE(sheet, nullptr);
        for (int i = 0; i < sheet->TabBar()->count(); ++i) texts.tabs << sheet->TabBar()->tabText(i);
        texts.ok = sheet->Button(platform::IDOK)->text();
        texts.cancel = sheet->Button(platform::IDCANCEL)->text();
        texts.help = sheet->Button(platform::CPropertySheet::kIdHelp)->text();
        Click(sheet->Button(platform::IDCANCEL));
      })
      .Run([&] { object.Properties(nullptr); });
  return texts;
}

TEST(TranslationsTest, TheChosenLanguageReachesTemplatesAndTheSheetsButtons) {
  CQuorvexExtension object;
  {
    InLanguage language("qps-ploc");
    const SheetTexts texts = OpenSheetAndRead(object);
    EXPECT_THAT(texts.tabs, testing::ElementsAre("[Þļûɱöŕå !!!]", "[Šéţţîñĝš !!!]", "[Ļåƀéļš !!!]"));
    EXPECT_EQ(texts.cancel, "[Çåñçéļ !!!]");
    EXPECT_EQ(texts.help, "[Ĥéļþ !!!]");
  }
  // English again once the choice is undone, on the same application object.
  InLanguage language("en");
  const SheetTexts texts = OpenSheetAndRead(object);
  EXPECT_THAT(texts.tabs, testing::ElementsAre("Plumora", "Settings", "Labels"));
  EXPECT_EQ(texts.ok, "OK");
}

}  // namespace
