/*
 * Takes the editor through its pages, menu, palette, dialogs and messages in a given language and
 * collects texts that escaped translation and captions wider than their controls. VisitEveryWindow
 * runs a fixed script in which each step receives the modal window then in front, so the steps
 * must keep the order in which the clicks open and close windows. Inspect reads one window at a
 * time into a shared Findings. The pseudo-language run judges both collections, the real languages
 * only the clipped captions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>
#include <set>
#include <string>

#include "platform/dialogs/property_sheet.h"
#include "platform/ui_language.h"
#include "resources/resource_ids.h"
#include "tests/ui/sheet_driver.h"
#include "ui/color_popup.h"
#include "ui/help_page.h"

namespace {

// Whether a text came through the pseudo-translation: whatever is left outside its bracketed pieces
// holds no letter ("[Ŝĥåðöŵ !!!] [öƒƒšéţ ẋ !!!]", "[Ṽöļûɱé !!!]:", "[%1 × %2 þẋ !!!] 75").
bool IsPseudo(const QString& text) {
  // Matches a bracket pair with no bracket inside it, so in nested text only the innermost piece
  // goes in each pass.
  static const QRegularExpression pieces(QStringLiteral("\\[[^\\[\\]]*\\]"));
  static const QRegularExpression letter(QStringLiteral("\\p{L}"));
  QString rest = text;
  // Innermost first: a translated text may hold another ("[Ţĥé [Ţîţļé !!!] ƒîéļð ... !!!]").
  for (qsizetype length = -1; length != rest.size();) {
    // The start value of -1 forces a first pass, and the loop ends once a pass removes nothing.
    // "[A [B !!!] C !!!]" becomes "[A  C !!!]" and then an empty string.
    length = rest.size();
    rest.remove(pieces);
  }
  // Text without letters, such as "75" or ":", counts as translated; one letter outside the
  // brackets is enough to fail.
  return !rest.contains(letter);
}

// The text as it shows: mnemonic markers gone.
QString Shown(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// What the walk over the windows found: texts that the pseudo-translation did not reach, and controls
// too narrow for their caption, each as "where: text".
struct Findings {
  // Sets keep a finding once, though the same widget may be inspected again on several pages.
  std::set<std::string> untranslated;
  std::set<std::string> clipped;
  // Counts every non-empty text read, repeats included, so the tests can tell that the walk really
  // reached the windows.
  int texts = 0;

  void Text(const QString& where, const QString& text) {
    if (text.isEmpty()) return;
    ++texts;
    if (!IsPseudo(text)) untranslated.insert((where + ": " + text).toStdString());
  }
  // A caption that fills its control exactly still fits. With 81 needed and 80 available the entry
  // ends in "(81 > 80)".
  void Fits(const QString& where, const QString& text, int needed, int available) {
    if (needed > available)
      clipped.insert((where + ": " + text + " (" + QString::number(needed) + " > " + QString::number(available) + ")")
                         .toStdString());
  }
};

// Names a widget by its class, followed by its control number if that is not zero, as in
// "QLabel#7".
QString Where(const QWidget* widget) {
  QString where = QString::fromLatin1(widget->metaObject()->className());
  if (const int id = platform::ControlId(widget)) where += QStringLiteral("#") + QString::number(id);
  return where;
}

// The user's data, not the editor's words: track rows, typed texts, font names and sizes; and the
// visitors' languages, each under its own name.
bool HoldsData(const QWidget* widget) {
  const int id = platform::ControlId(widget);
  return id == IDC_FONT_NAME || id == IDC_FONT_SIZE || qobject_cast<const QLineEdit*>(widget) != nullptr ||
         widget->objectName() == QLatin1String("LabelLanguage");
}

void Inspect(QWidget* window, Findings& found) {
  found.Text(QStringLiteral("window title"), window->windowTitle());
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  // findChildren leaves out the window itself. It has to be added because a menu or palette passed
  // in here is the very widget whose entries are read.
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    // Pages that are not in front are hidden and skipped, which is why the caller activates each
    // page before inspecting the sheet.
    if (!widget->isVisible()) continue;
    const QString where = Where(widget);
    found.Text(where + QStringLiteral(" tooltip"), widget->toolTip());
    found.Text(where + QStringLiteral(" accessible name"), widget->accessibleName());
    found.Text(where + QStringLiteral(" accessible description"), widget->accessibleDescription());
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) {
      found.Text(where, label->text());
      // A wrapping label can continue on another line, so the width of its whole text says nothing
      // about clipping.
      if (!label->wordWrap())
        found.Fits(where, label->text(), metrics.horizontalAdvance(Shown(label->text())),
                   label->contentsRect().width());
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      found.Text(where, check->text());
      // The indicator and the gap after it share the check box's width with the caption: 14 + 6
      // pixels and a text of 80 need 100.
      const int box = widget->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
                      widget->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
      found.Fits(where, check->text(), box + metrics.horizontalAdvance(Shown(check->text())), check->width());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      // QCheckBox is a QAbstractButton too, so its branch must stay ahead of this one or the
      // indicator would not be counted.
      found.Text(where, button->text());
      if (!button->text().isEmpty())
        found.Fits(where, button->text(), metrics.horizontalAdvance(Shown(button->text())) + 4, button->width());
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      found.Text(where, group->title());
      found.Fits(where, group->title(), metrics.horizontalAdvance(Shown(group->title())) + 8, group->width());
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) {
        found.Text(where, tabs->tabText(i));
        found.Fits(where, tabs->tabText(i), metrics.horizontalAdvance(Shown(tabs->tabText(i))),
                   tabs->tabRect(i).width());
      }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !HoldsData(combo)) {
      // All entries are read, not just the current one, but their widths are not checked.
      for (int i = 0; i < combo->count(); ++i) found.Text(where, combo->itemText(i));
    } else if (auto* list = qobject_cast<QTreeWidget*>(widget)) {
      for (int i = 0; i < list->columnCount(); ++i) {
        // A hidden column or one of zero width shows no heading to the user, so its text is not
        // held against the translation.
        if (list->header()->isSectionHidden(i) || list->header()->sectionSize(i) == 0) continue;
        found.Text(where + QStringLiteral(" heading"), list->headerItem()->text(i));
      }
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
      // Separators normally have no text, and Text passes over empty strings.
      for (QAction* action : menu->actions()) found.Text(where, action->text());
    } else if (auto* popup = qobject_cast<CColorGridPopup*>(widget)) {
      // The palette draws its cells itself; they are items to assistive technology only.
      QAccessibleInterface* palette = QAccessible::queryAccessibleInterface(popup);
      // The null test sits in the loop condition, so a popup without an accessible interface
      // simply yields no items.
      for (int i = 0; palette != nullptr && i < palette->childCount(); ++i)
        found.Text(where + QStringLiteral(" item"), palette->child(i)->text(QAccessible::Name));
    }
  }
}

// Puts each finding on its own indented line for the failure message; an empty set gives an empty
// string.
std::string Listed(const std::set<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// Opens every page, dialog, menu, palette and message of the editor in the language and reads them.
Findings VisitEveryWindow(const char* language) {
  // The language belongs to the whole process, so it is remembered here, switched before the
  // object and its sheet are created, and put back at the end.
  const std::string previous = platform::UiLanguage();
  platform::SetUiLanguage(language);
  // A path with no file behind it makes the Help button bring up a message, which the script's
  // second-last step waits for.
  SetHelpFileForTesting(u"/nonexistent/plumora.pdf");
  CQuorvexExtension object;
  Findings found;
  ModalScript()
      .Then([&](QWidget* modal) {
        platform::CPropertySheet* sheet = Sheet(modal);
        ASSERT_NE(sheet, nullptr);
        // At the smallest size the sheet lets the user give it, where captions are tightest.
        sheet->resize(sheet->minimumSize());
        // Gives the layout time to settle at the new size before widths are measured.
        QTest::qWait(10);
        for (int page = 0; page < sheet->GetPageCount(); ++page) {
          sheet->SetActivePage(page);
          QTest::qWait(10);
          Inspect(modal, found);
        }
        sheet->SetActivePage(0);
        // The list's menu, with its sort menu open.
        auto* list = Control<QTreeWidget>(modal, IDC_TRACK_LIST);
        ASSERT_NE(list, nullptr);
        list->setCurrentItem(list->topLevelItem(0));
        // The timer is set before the event is sent: a menu run in its own event loop holds up the
        // sender until it closes, so the reading and closing must already be scheduled.
        QTimer::singleShot(20, [&] {
          if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            Inspect(menu, found);
            for (QAction* action : menu->actions())
              if (action->menu() != nullptr) Inspect(action->menu(), found);
            menu->close();
          }
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                    list->viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(list->viewport(), &menuEvent);
        // The track dialog, whose check of a "|" shows a message.
        Click(Control(modal, IDC_EDIT_TRACK));
      })
      .Then([&](QWidget* dialog) {
        Inspect(dialog, found);
        // The message about this title comes up over the dialog. Once it is closed, the next step
        // gets the dialog again and cancels it.
        Control<QLineEdit>(dialog, IDC_TRACK_TITLE)->setText(QStringLiteral("a|b"));
        Click(Control(dialog, platform::IDOK));
      })
      .Then([&](QWidget* message) {
        Inspect(message, found);
        message->close();
      })
      .Then([&](QWidget* dialog) { Click(Control(dialog, platform::IDCANCEL)); })
      .Then([&](QWidget* modal) {
        // The colour palette, then a number that is none and the message it brings.
        platform::CPropertySheet* sheet = Sheet(modal);
        sheet->SetActivePage(1);
        Click(Control(modal, IDC_BACKGROUND_COLOR));
        QTest::qWait(10);
        // A missing palette is recorded without leaving the step, because the following steps need
        // the message that OK brings up further down.
        if (QWidget* popup = QApplication::activePopupWidget()) {
          Inspect(popup, found);
          // Escape closes the palette so that it is out of the way before the page changes and OK
          // is clicked.
          QTest::keyClick(popup, Qt::Key_Escape);
        } else {
          ADD_FAILURE() << "no colour palette came up";
        }
        sheet->SetActivePage(2);
        Control<QLineEdit>(modal, IDC_DEFAULT_VOLUME)->setText(QStringLiteral("x"));
        Click(sheet->Button(platform::IDOK));
      })
      .Then([&](QWidget* message) {
        Inspect(message, found);
        message->close();
      })
      .Then([&](QWidget* modal) {
        // Unlike "x" this is a number, yet it brings up a message too, so the next step covers a
        // second text for the same field.
        Control<QLineEdit>(modal, IDC_DEFAULT_VOLUME)->setText(QStringLiteral("150"));
        Click(Sheet(modal)->Button(platform::IDOK));
      })
      .Then([&](QWidget* message) {
        Inspect(message, found);
        message->close();
      })
      .Then([&](QWidget* modal) {
        // Help without a manual says so.
        Click(Sheet(modal)->Button(platform::CPropertySheet::kIdHelp));
      })
      .Then([&](QWidget* message) {
        Inspect(message, found);
        message->close();
      })
      .Then([&](QWidget* modal) { Click(Sheet(modal)->Button(platform::IDCANCEL)); })
      .Run([&] { object.Properties(nullptr); });
  // Both process-wide values are reset only after Run has returned, when the windows that use them
  // are closed.
  SetHelpFileForTesting({});
  platform::SetUiLanguage(previous);
  return found;
}

TEST(PseudoTranslationTest, EveryWindowShowsOnlyTranslatedTextAndNoCaptionIsCut) {
  const Findings found = VisitEveryWindow("qps-ploc");
  // Without a lower bound, a walk that reached almost nothing would pass with two empty sets.
  EXPECT_GT(found.texts, 150);
  EXPECT_TRUE(found.untranslated.empty())
      << "texts that do not go through the translations (tr(), or scripts/update-translations not run):"
      << Listed(found.untranslated);
  EXPECT_TRUE(found.clipped.empty()) << "controls too narrow for their caption:" << Listed(found.clipped);
}

// Each language's own captions fit too, at the sheet's smallest size.
class LanguageLayoutTest : public testing::TestWithParam<const char*> {};

// The untranslated set is ignored here: ordinary words have letters outside brackets, so IsPseudo
// rejects them in each of these languages.
TEST_P(LanguageLayoutTest, NoCaptionIsCut) {
  const Findings found = VisitEveryWindow(GetParam());
  EXPECT_GT(found.texts, 150);
  EXPECT_TRUE(found.clipped.empty()) << "controls too narrow for their caption:" << Listed(found.clipped);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageLayoutTest, testing::Values("en", "de", "fr", "es", "ja", "pt-BR"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the hyphen is dropped and "pt-BR" becomes "ptBR".
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
