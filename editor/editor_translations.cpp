#include "editor/editor_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <string>

#include "platform/ui_language.h"

namespace {

// What was installed last, on which application object and for which choice.
struct Installed {
  QPointer<QCoreApplication> application;
  std::string language;
  QPointer<QTranslator> editor;
  QPointer<QTranslator> qt;
} g_installed;

// The languages to look for, best first: the one chosen, else the system's.
QStringList WantedLanguages() {
  const std::string& chosen = platform::UiLanguage();
  if (!chosen.empty()) return {QString::fromStdString(chosen)};
  return QLocale::system().uiLanguages();
}

}  // namespace

void InstallEditorTranslations() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return;
  const std::string& language = platform::UiLanguage();
  if (g_installed.application == application && g_installed.language == language) return;
  for (QTranslator* old : {g_installed.editor.data(), g_installed.qt.data()}) {
    if (old == nullptr) continue;
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  g_installed = {application, language, nullptr, nullptr};
  for (QString tag : WantedLanguages()) {
    tag.replace(u'-', u'_');
    // English is what the texts are written in; a language after it in the list is not wanted.
    if (tag == QLatin1String("en") || tag.startsWith(QLatin1String("en_"))) return;
    // The pseudo-language has no locale of its own; for the others the locale fills in the territory
    // a language is written in most ("pt" is "pt_BR").
    const QString name = tag.compare(QLatin1String("qps_ploc"), Qt::CaseInsensitive) == 0 ? QStringLiteral("qps_ploc")
                                                                                          : QLocale(tag).name();
    auto* editor = new QTranslator(application);
    // Loads plumora_de_DE, else plumora_de.
    if (!editor->load(QStringLiteral("plumora_") + name, QStringLiteral(":/i18n"))) {
      delete editor;
      continue;
    }
    QCoreApplication::installTranslator(editor);
    g_installed.editor = editor;
    auto* qt = new QTranslator(application);
    if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt);
      g_installed.qt = qt;
    } else {
      delete qt;
    }
    return;
  }
}
