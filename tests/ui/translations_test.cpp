/*
 * Opens the real property sheet in a chosen language and compares the texts it shows with the
 * expected ones. A scoped switch sets the language, a scripted step reads the sheet into a plain
 * struct and cancels, and the test compares that struct once the modal call has returned. The
 * interface language is shared state, so the switch must be in place before the sheet opens.
 * Further tests take the language from locale variables in child processes, compare the object's
 * archived bytes around a visit, and look for gaps in the translation sources.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QXmlStreamReader>
#include <cstdlib>  // std::getenv
#include <ostream>
#include <string>

#include "platform/dialogs/property_sheet.h"
#include "platform/ui_language.h"
#include "resources/resource_ids.h"
#include "tests/ui/sheet_driver.h"

namespace {

// Runs a test with the sheet in one language, and in the one before afterwards.
class InLanguage {
 public:
  // The initialiser runs before the body, so the old tag is saved before the new one is set; the
  // other way round the destructor would restore the test's own language.
  explicit InLanguage(const char* tag) : m_previous(platform::UiLanguage()) { platform::SetUiLanguage(tag); }
  ~InLanguage() { platform::SetUiLanguage(m_previous); }
  // A copy would restore the language a second time when it goes.
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;

 private:
  std::string m_previous;
};

// What a user reads first in the sheet: its tabs and buttons, a caption and an accessible name of the
// labels page, the first preset, and one text of Qt's own colour dialog.
struct SheetTexts {
  QStringList tabs;
  QString ok, cancel, help;
  QString groupTitle;
  QString volumeName;
  QString firstPreset;
  QString qtBasicColors;
};

// The step fills the local struct by reference while Properties is still running, so the struct
// outlives its use; Cancel at the end closes the sheet.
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
        sheet->SetActivePage(1);
        texts.firstPreset = Control<QComboBox>(modal, IDC_PRESET)->itemText(0);
        sheet->SetActivePage(2);
        texts.volumeName = Control(modal, IDC_LABEL_VOLUME)->accessibleName();
        // Only a visible group box counts, which passes over the pages behind this one, so page 2
        // must already be active. The first title that is not empty is kept.
        for (QWidget* child : modal->findChildren<QWidget*>())
          if (auto* group = qobject_cast<QGroupBox*>(child); group && group->isVisible() && texts.groupTitle.isEmpty())
            texts.groupTitle = group->title();
        // Asks the translators in Qt's own context without opening a colour dialog. When none
        // knows the text, translate returns the source, which is what the English case expects.
        texts.qtBasicColors = QCoreApplication::translate("QColorDialog", "&Basic colors");
        Click(sheet->Button(platform::IDCANCEL));
      })
      .Run([&] { object.Properties(nullptr); });
  return texts;
}

// The rows below fill these fields by position. They are all of one type, so two swapped texts
// would still compile and fail only when run.
struct LanguageCase {
  const char* tag;
  const char* ok;
  const char* settingsTab;
  const char* labelsTab;
  const char* listenerTab;
  const char* cancel;
  const char* help;
  const char* groupTitle;
  const char* volumeName;
  const char* firstPreset;
  const char* qtBasicColors;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its tag instead
// of dumping the struct's bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.tag; }

class LanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageTest, ShowsItsOwnTextsAndQtsOwn) {
  const LanguageCase& c = GetParam();
  CQuorvexExtension object;
  InLanguage language(c.tag);
  const SheetTexts texts = OpenSheetAndRead(object);
  // The first tab reads the same in each language, so it has no field in the case. ElementsAre
  // also fixes the number of tabs at four, and their order.
  EXPECT_THAT(texts.tabs, testing::ElementsAre("Plumora", c.settingsTab, c.labelsTab, c.listenerTab));
  EXPECT_EQ(texts.ok, QString::fromUtf8(c.ok));
  EXPECT_EQ(texts.cancel, QString::fromUtf8(c.cancel));
  EXPECT_EQ(texts.help, QString::fromUtf8(c.help));
  EXPECT_EQ(texts.groupTitle, QString::fromUtf8(c.groupTitle));
  EXPECT_EQ(texts.volumeName, QString::fromUtf8(c.volumeName));
  EXPECT_EQ(texts.firstPreset, QString::fromUtf8(c.firstPreset));
  EXPECT_EQ(texts.qtBasicColors, QString::fromUtf8(c.qtBasicColors));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    testing::Values(LanguageCase{"en", "OK", "Settings", "Labels", "Listener", "Cancel", "Help", "Interface Labels",
                                 "Volume", "Custom", "&Basic colors"},
                    LanguageCase{"de", "OK", "Einstellungen", "Beschriftungen", "Hörer", "Abbrechen", "Hilfe",
                                 "Beschriftungen der Bedienelemente", "Lautstärke", "Benutzerdefiniert",
                                 "Grundfar&ben"},
                    LanguageCase{"fr", "OK", "Paramètres", "Libellés", "Auditeur", "Annuler", "Aide",
                                 "Libellés de l’interface", "Volume", "Personnalisé", "Couleurs de &base"},
                    LanguageCase{"es", "Aceptar", "Configuración", "Etiquetas", "Oyente", "Cancelar", "Ayuda",
                                 "Etiquetas de la interfaz", "Volumen", "Personalizado", "Colores &básicos"},
                    LanguageCase{"ja", "OK", "設定", "ラベル", "リスナー", "キャンセル", "ヘルプ", "操作部のラベル",
                                 "音量", "カスタム", "基本カラー(&B)"},
                    LanguageCase{"pt-BR", "OK", "Configurações", "Rótulos", "Ouvinte", "Cancelar", "Ajuda",
                                 "Rótulos da interface", "Volume", "Personalizado", "Cores &básicas"}),
    [](const testing::TestParamInfo<LanguageCase>& info) {
      // GoogleTest allows no hyphen in a test's name, so "pt-BR" becomes "ptBR".
      std::string name = info.param.tag;
      std::erase(name, '-');
      return name;
    });

TEST(TranslationsTest, AChoiceUndoneFollowsTheSystemAgainOnTheSameApplication) {
  CQuorvexExtension object;
  {
    // The pseudo-language must really show first, or the English check after it would prove
    // nothing. The block ends its scope before the second switch is made.
    InLanguage language("qps-ploc");
    EXPECT_EQ(OpenSheetAndRead(object).cancel, "[Çåñçéļ !!!]");
  }
  InLanguage language("en");
  EXPECT_EQ(OpenSheetAndRead(object).cancel, "Cancel");
}

// The system's language, as the locale's variables say it: run in a process of its own, since the
// application reads them once.
TEST(TranslationsTest, FollowsTheSystemLocale) {
  // One test plays two parts: with the variable set it is the child, which reads the sheet and
  // returns; without it, it is the parent. The early return keeps a child from starting children
  // of its own.
  const char* expected = std::getenv("PLUMORA_TEST_SYSTEM_CANCEL");
  if (expected != nullptr) {
    platform::SetUiLanguage("");
    CQuorvexExtension object;
    EXPECT_EQ(OpenSheetAndRead(object).cancel, QString::fromUtf8(expected));
    return;
  }
  struct Case {
    const char* variable;
    const char* value;
    const char* cancel;
  };
  // "pt_BR:de" expects the first entry of the list to win, as German would give "Abbrechen". The
  // last two have no translation of their own and expect English; pt_PT must not get the Brazilian
  // "Cancelar".
  for (const Case& c : {Case{"LANG", "fr_FR.UTF-8", "Annuler"}, Case{"LC_ALL", "es_ES.UTF-8", "Cancelar"},
                        Case{"LANGUAGE", "pt_BR:de", "Cancelar"}, Case{"LANG", "C.UTF-8", "Cancel"},
                        Case{"LANG", "pt_PT.UTF-8", "Cancel"}}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LC_MESSAGES, which outranks LANG, so a value inherited from the shell could
    // hide the one under test. All are cleared before one is set.
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) environment.remove(name);
    environment.insert(c.variable, c.value);
    environment.insert("PLUMORA_TEST_SYSTEM_CANCEL", c.cancel);
    QProcess child;
    child.setProcessEnvironment(environment);
    // Starts this same test program, with the filter holding the child to this one test.
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=TranslationsTest.FollowsTheSystemLocale"});
    ASSERT_TRUE(child.waitForFinished(30000));
    // A failed expectation in the child reaches the parent only as an exit code, so the child's
    // output goes into the message.
    EXPECT_EQ(child.exitCode(), 0) << c.variable << "=" << c.value << "\n"
                                   << child.readAllStandardOutput().toStdString();
  }
}

TEST(TranslationsTest, OpeningInAnotherLanguageChangesNoByteOfTheWidget) {
  InLanguage language("de");
  for (const int button : {platform::IDCANCEL, platform::IDOK}) {
    CQuorvexExtension object;
    object.m_settings.m_nPreset = 0;
    const std::vector<std::uint8_t> before = ArchiveBytes(object);
    ModalScript()
        .Then([button](QWidget* modal) {
          platform::CPropertySheet* sheet = Sheet(modal);
          // Brings each page to the front before closing, so that a page that writes its controls
          // back has had them filled in German.
          for (int page = 0; page < sheet->GetPageCount(); ++page) sheet->SetActivePage(page);
          Click(sheet->Button(button));
        })
        .Run([&] { object.Properties(nullptr); });
    EXPECT_EQ(ArchiveBytes(object), before) << (button == platform::IDOK ? "OK" : "Cancel");
  }
}

// A text that a language leaves unfinished shows in English in the middle of that language's sheet.
TEST(TranslationsTest, EveryTextIsTranslatedInEveryLanguage) {
  const QDir folder(QStringLiteral(PLUMORA_TRANSLATIONS_DIR));
  const QStringList files = folder.entryList({QStringLiteral("plumora_*.ts")}, QDir::Files);
  // With no files the loop would pass without having checked anything.
  ASSERT_FALSE(files.isEmpty()) << folder.path().toStdString();
  for (const QString& name : files) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("source")) source = xml.readElementText();
      if (xml.name() != QLatin1String("translation")) continue;
      // The attributes must be read first, as readElementText moves the reader on from the start
      // element. The child elements are included because plural forms are nested in the
      // translation, and would otherwise be an error.
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) continue;
      EXPECT_TRUE(type != QLatin1String("unfinished") && !text.isEmpty())
          << name.toStdString() << ": " << source.toStdString();
    }
    // atEnd is also true after a parse error, so a broken file would end the loop early and
    // unnoticed.
    EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
  }
}

}  // namespace
