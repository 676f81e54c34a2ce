/*
 * Edits the visitor labels, the start volume and a few playback switches, and can fill the labels
 * with their texts in a chosen language. The setting table drives the exchange: a declaration tied
 * to the page names its control, and the value moves between that control and the settings. A fill
 * gathers the old and new texts and pushes one undo command, which writes them to the settings and
 * to whichever page holds the edit. The fill row and its undo stack are made in OnInitDialog, so
 * no fill can happen before it. Changes to the volume and the switches notify the preview, which
 * calls ReadPreviewValues.
 */
#include "ui/labels_page.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>  // std::find, std::max
#include <functional>
#include <initializer_list>
#include <utility>  // std::move
#include <vector>

#include "platform/ui_language.h"
#include "resources/resource_ids.h"
#include "settings/visitor_labels.h"
#include "ui/setting_controls.h"

using platform::CDataExchange;

namespace {

bool IsVisitorLabel(const SettingDecl& s) {
  // The prefix alone does not decide: the label table must have a text as well, so FillLabels can
  // use VisitorLabelText's result without a null test.
  return s.kind == SettingKind::kText && std::string_view(s.name).starts_with("m_strLabel") &&
         VisitorLabelText(s.name, 0) != nullptr;
}

// The visitors' language the page offers first: the one the editor speaks, else English.
int EditorLanguageIndex() {
  QString tag = QString::fromStdString(platform::UiLanguage());
  // The system's name comes with an underscore, as in "pt_BR", so it is rewritten with a hyphen
  // before it is compared with the tags.
  if (tag.isEmpty()) tag = QLocale::system().name();
  tag.replace(u'_', u'-');
  for (std::size_t i = 0; i < kVisitorLabelLanguages.size(); ++i) {
    const QString candidate = QString::fromUtf8(kVisitorLabelLanguages[i].tag.data(),
                                                static_cast<qsizetype>(kVisitorLabelLanguages[i].tag.size()));
    // The whole tag matches in any case, or its part before the first hyphen matches exactly:
    // "de-AT" finds an entry "de". The first match in table order wins.
    if (tag.compare(candidate, Qt::CaseInsensitive) == 0 || tag.section(u'-', 0, 0) == candidate)
      return static_cast<int>(i);
  }
  return 0;
}

// Puts one set of label values in place of another, and back.
class FillLabelsCommand : public QUndoCommand {
 public:
  using Apply = std::function<void(const std::vector<WideString>&)>;
  // Both vectors need one value per label, in the order apply expects, since apply pairs them by
  // position alone.
  FillLabelsCommand(const QString& text, std::vector<WideString> before, std::vector<WideString> after, Apply apply)
      : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)), m_apply(std::move(apply)) {}
  void undo() override { m_apply(m_before); }
  // QUndoStack::push calls this too, so pushing the command is what first writes the new texts.
  void redo() override { m_apply(m_after); }

 private:
  std::vector<WideString> m_before;
  std::vector<WideString> m_after;
  Apply m_apply;
};

}  // namespace

CLabelsPage::CLabelsPage(PlayerSettings& settings) : CHelpPage(IDD_LABELS_PAGE, u"labels"), m_settings(settings) {}

void CLabelsPage::DoDataExchange(CDataExchange* dx) {
  CHelpPage::DoDataExchange(dx);
  platform::DDX_Control(dx, IDC_DEFAULT_VOLUME_SPIN, m_spinDefaultVolume);
  ForEachControlOf(SettingPage::kLabels, [&](const SettingDecl& s, const SettingControlIds& c) {
    if (s.control == SettingControl::kText) platform::DDX_Text(dx, c.id, TextOf(s, m_settings));
    if (s.control == SettingControl::kCheck) platform::DDX_Check(dx, c.id, IntOf(s, m_settings));
    if (s.control != SettingControl::kNumber) return;
    platform::DDX_Text(dx, c.id, IntOf(s, m_settings));
    // Tests the value that the exchange above has just stored, so it has to follow it.
    if (s.validated) platform::DDV_MinMaxInt(dx, IntOf(s, m_settings), s.minimum, s.maximum);
  });
}

bool CLabelsPage::OnInitDialog() {
  CHelpPage::OnInitDialog();
  // The spin takes its limits from the same declaration that DoDataExchange checks against, so the
  // two agree. The result is used directly: the setting must stay in the table under this name.
  const SettingDecl& volume = *FindSetting("m_nDefaultVolume");
  m_spinDefaultVolume.SetRange(volume.minimum, volume.maximum);
  if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_DEFAULT_VOLUME)))
    connect(edit, &QLineEdit::textChanged, PreviewReceiver(), [this] { PreviewChanged(); });
  for (int id : {IDC_WAVEFORM_PROGRESS, IDC_SHOW_CHAPTERS, IDC_SHOW_LYRICS})
    if (auto* check = dynamic_cast<QCheckBox*>(GetDlgItem(id)))
      connect(check, &QCheckBox::stateChanged, PreviewReceiver(), [this] { PreviewChanged(); });
  AddFillRow();
  return true;
}

// Builds the row in code, fits it into the reading and tab order, and makes the undo stack that
// FillLabels requires.
void CLabelsPage::AddFillRow() {
  // Between the Playback group and the labels below it, in the page's dialog units.
  const QRect row = platform::MapDialogRect(Units(), 14, 259, 320, 14);
  auto* label = new QLabel(QCoreApplication::translate("CLabelsPage", "Fill in labels for:"), this);
  m_pLabelLanguage = new QComboBox(this);
  m_pLabelLanguage->setObjectName(QStringLiteral("LabelLanguage"));
  // Items are added in table order, so the combo box's index is the language index that FillLabels
  // takes.
  for (const VisitorLabelLanguage& language : kVisitorLabelLanguages)
    m_pLabelLanguage->addItem(platform::ToQString(language.name));
  m_pLabelLanguage->setCurrentIndex(EditorLanguageIndex());
  label->setBuddy(m_pLabelLanguage);
  m_pLabelLanguage->setAccessibleName(QCoreApplication::translate("CLabelsPage", "Visitors' language"));
  m_pFillLabels = new QPushButton(QCoreApplication::translate("CLabelsPage", "&Fill In"), this);
  m_pFillLabels->setAccessibleDescription(
      QCoreApplication::translate("CLabelsPage", "Sets every visitor label to its text in the language chosen"));
  // Qt makes push buttons in a dialog candidates for its default button; without this, Enter could
  // fill in the labels.
  m_pFillLabels->setAutoDefault(false);
  const int gap = platform::MapDialogRect(Units(), 0, 0, 6, 0).width();
  // The dialog units give a least width and the size hint widens it for a longer translation: 105
  // pixels against a hint of 130 gives 130.
  const int labelWidth = std::max(platform::MapDialogRect(Units(), 0, 0, 70, 0).width(), label->sizeHint().width());
  const int height = std::max(m_pLabelLanguage->sizeHint().height(), m_pFillLabels->sizeHint().height());
  label->setGeometry(row.x(), row.y(), labelWidth, height);
  // QRect::right() is the last pixel inside, hence the + 1: a label at 20 that is 100 wide ends at
  // 119, and with a gap of 9 the box starts at 129.
  m_pLabelLanguage->setGeometry(label->geometry().right() + 1 + gap, row.y(), m_pLabelLanguage->sizeHint().width(),
                                height);
  m_pFillLabels->setGeometry(
      m_pLabelLanguage->geometry().right() + 1 + gap, row.y(),
      std::max(platform::MapDialogRect(Units(), 0, 0, 50, 0).width(), m_pFillLabels->sizeHint().width()), height);
  const std::initializer_list<QWidget*> added = {label, m_pLabelLanguage, m_pFillLabels};
  // Screen readers read the page's children in their order: the row goes before what stands below it.
  QWidget* below = nullptr;
  // Takes the first child in child order that stands lower than the row, leaving out the row's own
  // widgets. When there is none, the row stays last.
  for (QObject* child : children())
    if (auto* widget = qobject_cast<QWidget*>(child);
        widget != nullptr && std::find(added.begin(), added.end(), widget) == added.end() && widget->y() > row.y()) {
      below = widget;
      break;
    }
  for (QWidget* widget : added) {
    // Each widget goes directly before the one below, so label, box and button end up in that
    // sequence.
    if (below != nullptr) widget->stackUnder(below);
    // A widget added to a parent that is already visible stays hidden until it is shown.
    widget->show();
  }
  // The tab order is a chain of its own, which stacking does not change.
  if (QWidget* last = GetDlgItem(IDC_SHOW_LYRICS)) QWidget::setTabOrder(last, m_pLabelLanguage);
  QWidget::setTabOrder(m_pLabelLanguage, m_pFillLabels);
  connect(m_pFillLabels, &QPushButton::clicked, this, [this] { FillLabels(m_pLabelLanguage->currentIndex()); });

  // Undo and Redo reach the page from wherever the focus is but in an edit, which keeps its own.
  m_pHistory = new QUndoStack(this);
  QAction* undo = m_pHistory->createUndoAction(this, QCoreApplication::translate("CLabelsPage", "&Undo"));
  QAction* redo = m_pHistory->createRedoAction(this, QCoreApplication::translate("CLabelsPage", "&Redo"));
  undo->setShortcut(QKeySequence::Undo);
  redo->setShortcut(QKeySequence::Redo);
  for (QAction* action : {undo, redo}) {
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut works only through a widget that holds its action, so the page has to hold both.
    addAction(action);
  }
}

// Looks up the label's control by name, on this page or the other one. Null means that the page is
// unknown, has no controls yet or has no line edit there; the callers then make do with the
// settings.
QLineEdit* CLabelsPage::LabelEdit(const SettingDecl& label) const {
  for (const SettingControlIds& c : kSettingControls) {
    if (c.name != label.name) continue;
    const platform::CDialogBase* page = label.page == SettingPage::kLabels ? this : m_pOtherLabels;
    if (page != nullptr && page->HasControls()) return dynamic_cast<QLineEdit*>(page->GetDlgItem(c.id));
  }
  return nullptr;
}

WideString CLabelsPage::LabelValue(const SettingDecl& label) const {
  // The edit comes first because text typed since the last exchange is not in the settings yet.
  if (QLineEdit* edit = LabelEdit(label)) return platform::FromQString(edit->text());
  return TextOf(label, m_settings);
}

void CLabelsPage::SetLabelValue(const SettingDecl& label, const WideString& value) {
  // The settings too: OK takes the values of the page in front alone, and a field of the other page
  // stays as it was when that page was left.
  TextOf(label, m_settings) = value;
  if (QLineEdit* edit = LabelEdit(label)) edit->setText(platform::ToQString(value));
}

void CLabelsPage::FillLabels(int language) {
  // An empty combo box reports -1, and the stack is null until AddFillRow has run; both leave the
  // labels alone.
  if (language < 0 || language >= static_cast<int>(kVisitorLabelLanguages.size()) || m_pHistory == nullptr) return;
  std::vector<const SettingDecl*> labels;
  std::vector<WideString> before;
  std::vector<WideString> after;
  for (const SettingDecl& s : kSettings) {
    if (!IsVisitorLabel(s)) continue;
    labels.push_back(&s);
    before.push_back(LabelValue(s));
    after.push_back(VisitorLabelText(s.name, static_cast<std::size_t>(language)));
  }
  // Filling in the same language twice adds no undo step without effect.
  if (before == after) return;
  // The stack takes ownership of the command. It is a child of the page, so the command cannot
  // outlast the page captured in its lambda.
  m_pHistory->push(new FillLabelsCommand(QCoreApplication::translate("CLabelsPage", "Fill In Labels"),
                                         std::move(before), std::move(after),
                                         [this, labels](const std::vector<WideString>& values) {
                                           for (std::size_t i = 0; i < labels.size(); ++i)
                                             SetLabelValue(*labels[i], values[i]);
                                         }));
}

void CLabelsPage::ReadPreviewValues(PlayerSettings& settings) const {
  // Without controls there is nothing newer to read, and the caller's values stand.
  if (!HasControls()) return;
  if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_DEFAULT_VOLUME)))
    platform::ParseDialogInteger(edit->text(), settings.m_nDefaultVolume);
  if (auto* check = dynamic_cast<QCheckBox*>(GetDlgItem(IDC_WAVEFORM_PROGRESS)))
    settings.m_bWaveformProgress = check->isChecked() ? 1 : 0;
  // The published view shows the chapters and lyrics.
  if (auto* check = dynamic_cast<QCheckBox*>(GetDlgItem(IDC_SHOW_CHAPTERS)))
    settings.m_bShowChapters = check->isChecked() ? 1 : 0;
  if (auto* check = dynamic_cast<QCheckBox*>(GetDlgItem(IDC_SHOW_LYRICS)))
    settings.m_bShowLyrics = check->isChecked() ? 1 : 0;
}
