/*
 * Builds a dialog's widgets from its template and moves data between them and the program's
 * variables. The constructor loads the template and its font units; CreateControls then makes one
 * widget per template entry at the rectangles ControlRects works out, and FinishControls links
 * buddies, labels, tab order and accessible names. The widget list and the template's control list
 * run in parallel, and nearly everything here relies on the same index meaning the same control in
 * both. UpdateData runs DoDataExchange in one direction or the other; a field that fails shows its
 * message, takes the focus and ends the exchange by an exception that UpdateData turns into false.
 */
#include "platform/dialogs/dialog_base.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>  // std::max, std::stable_sort
#include <charconv>   // std::from_chars
#include <map>
#include <string>

#include "platform/dialogs/accessibility.h"
#include "platform/dialogs/controls.h"
#include "platform/dialogs/dialog_text.h"
#include "platform/dialogs/list_view_accessible.h"

namespace platform {

namespace {

// Ends a data exchange that failed; caught by UpdateData.
struct DataExchangeFailure {};

QWidget* CreateControl(const DialogControl& c, QWidget* parent) {
  const QString caption = TemplateText(c.caption);
  if (c.className == "Button") {
    // The button type is one value held in the masked bits, not a set of flags, so it is compared
    // whole.
    switch (c.style & BS_TYPEMASK) {
      case BS_AUTOCHECKBOX:
        return new QCheckBox(caption, parent);
      case BS_GROUPBOX:
        return new QGroupBox(caption, parent);
      default: {
        auto* button = new QPushButton(caption, parent);
        if ((c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) button->setDefault(true);
        return button;
      }
    }
  }
  if (c.className == "Static") return new QLabel(caption, parent);
  if (c.className == "Edit") {
    auto* edit = new QLineEdit(caption, parent);
    edit->setFrame((c.style & WS_BORDER) != 0);
    return edit;
  }
  if (c.className == "ComboBox") {
    auto* combo = new QComboBox(parent);
    SetComboSorted(*combo, (c.style & CBS_SORT) != 0);
    return combo;
  }
  if (c.className == "SysListView32") {
    auto* list = new QTreeWidget(parent);
    list->setProperty(ListViewAccessible::kProperty, true);
    // Starts with no columns, so that the first InsertColumn makes column 0.
    list->setColumnCount(0);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSortingEnabled(false);
    list->setSelectionMode((c.style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                     : QAbstractItemView::ExtendedSelection);
    list->header()->setSectionsClickable((c.style & LVS_NOSORTHEADER) == 0);
    list->header()->setSectionsMovable(false);
    // Without stretching, the last column keeps the width InsertColumn gave it.
    list->header()->setStretchLastSection(false);
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->setFrameShape((c.style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    return list;
  }
  if (c.className == "msctls_updown32") return new UpDownControl(parent);
  // An unknown class still gets a widget, which keeps the widget list in step with the template.
  return new QWidget(parent);
}

bool IsGroupBox(const DialogControl& c) { return c.className == "Button" && (c.style & BS_TYPEMASK) == BS_GROUPBOX; }

// Controls that show no text of their own to say what they hold: the label before them says it.
bool ShowsNoText(const DialogControl& c) {
  if (c.className == "Edit" || c.className == "ComboBox" || c.className == "SysListView32") return true;
  return c.className == "Button" && (c.style & BS_TYPEMASK) == BS_OWNERDRAW;
}

// A caption as it shows: no mnemonic markers.
QString Shown(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// A label's text as a control's name: no mnemonic marker, no colon after it.
QString LabelName(QString text) {
  // Drops an ampersand unless another follows it, so a doubled one leaves one behind: "&Font
  // size:" ends as "Font size", and "A && B" as "A & B".
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  text = text.trimmed();
  if (text.endsWith(u':')) text.chop(1);
  return text.trimmed();
}

}  // namespace

BaseUnits DialogBaseUnits(const QFont& font) {
  QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The mean width of the 52 letters, rounded to the nearest pixel: a width of 338 gives 13, then
  // 14 / 2 = 7, where the true mean is 6.5.
  return {(width / 26 + 1) / 2, metrics.height()};
}

QFont DialogFont(const DialogTemplate& dialog) {
  QFont font(ToQString(dialog.fontName));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(dialog.fontSize > 0 ? dialog.fontSize : 8);
  return font;
}

QRect MapDialogRect(const BaseUnits& units, int x, int y, int width, int height) {
  // Scales the edges and subtracts, rather than scaling the width, so that controls touching in
  // the template still touch in pixels. With units.x = 7, x = 1 and width 1 run from 1 to 3, and a
  // neighbour at x = 2 starts at 3; the width scaled alone would be 1 and leave a gap.
  const int left = x * units.x / 4;
  const int top = y * units.y / 8;
  const int right = (x + width) * units.x / 4;
  const int bottom = (y + height) * units.y / 8;
  return QRect(left, top, right - left, bottom - top);
}

// The units are measured in the template's font, so m_template must be declared before m_units for
// it to be loaded by then.
CDialogBase::CDialogBase(int templateId)
    : m_nTemplateId(templateId),
      m_template(LoadDialogTemplate(templateId)),
      m_units(DialogBaseUnits(DialogFont(m_template))) {}

CDialogBase::~CDialogBase() = default;

// Exchanges nothing by itself; a dialog with data overrides it and calls the DDX and DDV functions
// for its fields.
void CDialogBase::DoDataExchange(CDataExchange* /*dx*/) {}

QSize CDialogBase::TemplateSize() const {
  // Called for its side effect: it sets m_nAddedWidth, which the next line reads.
  ControlRects();
  return MapDialogRect(m_units, 0, 0, m_template.width, m_template.height).size() + QSize(m_nAddedWidth, 0);
}

const std::vector<QRect>& CDialogBase::ControlRects() const {
  // A negative added width marks the layout as not worked out yet; from 0 up, the stored
  // rectangles are final.
  if (m_nAddedWidth >= 0) return m_rects;
  m_nAddedWidth = 0;
  m_rects.clear();
  for (const DialogControl& c : m_template.controls)
    m_rects.push_back(MapDialogRect(m_units, c.x, c.y, c.width, c.height));
  const QFontMetrics metrics(DialogFont(m_template));
  const QStyle* style = QApplication::style();
  // The width a control's caption needs, or 0 when the control shows none.
  auto needed = [&](const DialogControl& c) {
    const QString text = Shown(TemplateText(c.caption));
    if (text.isEmpty()) return 0;
    const int width = metrics.horizontalAdvance(text);
    if (c.className == "Static") return width;
    if (c.className != "Button") return 0;
    switch (c.style & BS_TYPEMASK) {
      case BS_AUTOCHECKBOX:
        return style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
               width + 2;
      case BS_GROUPBOX:
        return width + 2 * metrics.averageCharWidth();
      case BS_OWNERDRAW:
        return 0;
      default:
        return width +
               2 * (style->pixelMetric(QStyle::PM_ButtonMargin) + style->pixelMetric(QStyle::PM_DefaultFrameWidth));
    }
  };
  // Left to right, so that a control moved on is measured where it ends up.
  std::vector<size_t> order(m_rects.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [this](size_t a, size_t b) { return m_rects[a].right() < m_rects[b].right(); });
  for (size_t i : order) {
    // Uses the current width, as an earlier control in the order may already have widened this
    // one; it then grows only by what is still lacking.
    const int grow = needed(m_template.controls[i]) - m_rects[i].width();
    if (grow <= 0) continue;
    // A copy, since the loop below changes this very rectangle while still comparing against it.
    const QRect column = m_rects[i];
    const int edge = column.left() + column.width();
    for (QRect& rect : m_rects) {
      // Opens a gap of `grow` pixels at the edge across the whole dialog. If a label at 10, 40
      // wide, needs 52, an edit at 60 moves to 72, and a group box from 0 to 200 that encloses
      // both becomes 212 wide. The label itself is widened by the same-column test.
      if (rect.left() >= edge)
        rect.translate(grow, 0);
      else if (rect.left() + rect.width() > edge || (rect.left() == column.left() && rect.width() == column.width()))
        rect.setWidth(rect.width() + grow);  // spans the edge, or stands in the same column
    }
    // The dialog widens by as much as its controls moved, which keeps the right margin;
    // TemplateSize adds the sum.
    m_nAddedWidth += grow;
  }
  return m_rects;
}

void CDialogBase::CreateControls() {
  // Running the dialog a second time keeps its widgets instead of building another set.
  if (m_bControlsCreated) return;
  m_bControlsCreated = true;
  // A static initialiser runs once per process, so further dialogs don't install the factories
  // again. It comes before the first control is made.
  static const bool factories =
      (QAccessible::installFactory(SpinEditAccessible::Create), QAccessible::installFactory(ComboAccessible::Create),
       QAccessible::installFactory(ListViewAccessible::Create), true);
  (void)factories;
  QWidget* window = Window();
  const QFont font = DialogFont(m_template);
  window->setFont(font);
  m_controls.clear();
  const std::vector<QRect>& rects = ControlRects();
  for (const DialogControl& c : m_template.controls) {
    QWidget* widget = CreateControl(c, window);
    SetControlId(*widget, c.id);
    // The list's size is the index of the control being built, since each is appended at the end
    // of its turn.
    QRect rect = rects[m_controls.size()];
    if (c.className == "ComboBox") {
      // The template's height includes the open list; the closed box is as high as the font needs.
      auto* combo = static_cast<QComboBox*>(widget);
      const int boxHeight = combo->sizeHint().height();
      // What the template's height leaves below the box is divided into rows, with at least 5: a
      // height of 150 and a box of 22 give 128 / 16 = 8. The inner max keeps the divisor above
      // zero.
      combo->setMaxVisibleItems(std::max(5, (rect.height() - boxHeight) / std::max(1, boxHeight - 6)));
      rect.setHeight(boxHeight);
    }
    widget->setGeometry(rect);
    // Widgets that take no focus, such as labels, stay that way; the others lose only the Tab key
    // when the template gives them no tab stop.
    if (widget->focusPolicy() != Qt::NoFocus)
      widget->setFocusPolicy((c.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    widget->setEnabled((c.style & WS_DISABLED) == 0);
    widget->setVisible((c.style & WS_VISIBLE) != 0);
    m_controls.push_back(widget);
  }
  FinishControls();
}

// Runs after creation and again after each BindControl, so its steps must bear repeating: arrows
// that have a buddy are passed over, while label buddies and tab order are set afresh.
void CDialogBase::FinishControls() {
  QWidget* previous = nullptr;
  for (size_t i = 0; i < m_controls.size(); ++i) {
    QWidget* widget = m_controls[i];
    const DialogControl& c = m_template.controls[i];
    if (auto* upDown = dynamic_cast<UpDownControl*>(widget); upDown && upDown->Buddy() == nullptr) {
      // The buddy is the control just before the arrows in the template, and only if it is an
      // edit.
      auto* buddy = i > 0 && (c.style & UDS_AUTOBUDDY) ? dynamic_cast<QLineEdit*>(m_controls[i - 1]) : nullptr;
      if (buddy != nullptr) {
        upDown->SetBuddy(buddy, (c.style & UDS_ARROWKEYS) != 0);
        if (c.style & UDS_ALIGNRIGHT) {
          // The arrows sit inside the buddy's right end, so that the two are one spin box, on the
          // screen and to assistive technology alike.
          const int width = widget->width();
          const int frame = buddy->hasFrame() ? 1 : 0;
          widget->setParent(buddy);
          // Coordinates are now relative to the edit: 60 by 20 with a frame of 1 and arrows 12
          // wide puts them at x = 47, y = 1, 18 high. The arrows keep their place in m_controls,
          // so GetDlgItem still finds them.
          widget->setGeometry(buddy->width() - width - frame, frame, width, buddy->height() - 2 * frame);
          // Changing the parent hides a widget, so it has to be shown again.
          widget->show();
          // Keeps typed text from running beneath the arrows.
          buddy->setTextMargins(0, 0, width, 0);
          ForgetAccessible(buddy);
        }
      }
    }
    // A label belongs to the next control that takes the focus, unless another label or group comes
    // first; one with a mnemonic leads to it.
    if (auto* label = dynamic_cast<QLabel*>(widget)) {
      for (size_t j = i + 1; j < m_controls.size(); ++j) {
        const DialogControl& next = m_template.controls[j];
        if (next.className == "Static" || IsGroupBox(next)) break;
        if (next.style & WS_TABSTOP) {
          label->setBuddy(m_controls[j]);
          break;
        }
      }
    }
    // Chains the tab stops in template order, each after the one before it.
    if ((c.style & WS_TABSTOP) && widget->focusPolicy() != Qt::NoFocus) {
      if (previous != nullptr) QWidget::setTabOrder(previous, widget);
      previous = widget;
    }
  }
  NameControls();
}

// Works in two passes, because whether a name needs its group's title in front is known only when
// all names have been counted.
void CDialogBase::NameControls() {
  std::vector<QString> names(m_controls.size());
  std::map<QString, int> uses;
  for (size_t i = 0; i < m_controls.size(); ++i) {
    if (!ShowsNoText(m_template.controls[i])) continue;
    // Walks back from the control to the nearest captioned label; testing before decrementing lets
    // the unsigned index stop at 0. A group box ends the search, so a label outside the group
    // doesn't name a control inside it.
    for (size_t j = i; j-- > 0;) {
      const DialogControl& before = m_template.controls[j];
      if (IsGroupBox(before)) break;
      if (before.className == "Static" && !before.caption.empty()) {
        names[i] = LabelName(TemplateText(before.caption));
        ++uses[names[i]];
        break;
      }
    }
  }
  for (size_t i = 0; i < m_controls.size(); ++i) {
    // A name already there stays. On a later run this passes over the controls named before, which
    // also keeps a combo's signal from being connected twice.
    if (names[i].isEmpty() || !m_controls[i]->accessibleName().isEmpty()) continue;
    QString name = names[i];
    if (uses[name] > 1) {
      const QString group = GroupTitle(i);
      // Two controls labelled "Size:" in the groups "Header" and "Footer" become "Header size" and
      // "Footer size".
      if (!group.isEmpty()) name = group + u' ' + name.left(1).toLower() + name.mid(1);
    }
    m_controls[i]->setAccessibleName(name);
    // The interface made before the name decided which kind it is.
    ForgetAccessible(m_controls[i]);
    if (auto* combo = qobject_cast<QComboBox*>(m_controls[i])) {
      QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
        QAccessibleEvent event(combo, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
      });
    }
  }
}

// Compares in template units, so widened pixel rectangles don't matter. Only the control's top
// left corner has to lie in the group, and the group must come before it in the template; the
// nearest such one wins.
QString CDialogBase::GroupTitle(size_t index) const {
  const DialogControl& c = m_template.controls[index];
  const QRect area(c.x, c.y, c.width, c.height);
  for (size_t j = index; j-- > 0;) {
    const DialogControl& group = m_template.controls[j];
    if (IsGroupBox(group) && QRect(group.x, group.y, group.width, group.height).contains(area.topLeft()))
      return LabelName(TemplateText(group.caption));
  }
  return QString();
}

// Puts the caller's widget in the place of the one built from the template, copying its state
// before deleting it. Needs CreateControls first: with no controls, or an unknown identifier, it
// returns false.
bool CDialogBase::BindControl(int id, QWidget& control) {
  for (size_t i = 0; i < m_controls.size(); ++i) {
    if (m_template.controls[i].id != id) continue;
    QWidget* placeholder = m_controls[i];
    // Already bound; going on would delete the caller's own widget.
    if (placeholder == &control) return false;
    control.setParent(placeholder->parentWidget());
    control.setGeometry(placeholder->geometry());
    SetControlId(control, id);
    control.setFocusPolicy(placeholder->focusPolicy());
    control.setEnabled(placeholder->isEnabled());
    if (auto* button = dynamic_cast<QAbstractButton*>(&control))
      button->setText(TemplateText(m_template.controls[i].caption));
    if (auto* combo = dynamic_cast<QComboBox*>(&control)) {
      // A combo may be bound only where the template has a combo too, as the cast takes that for
      // granted.
      auto* old = static_cast<QComboBox*>(placeholder);
      SetComboSorted(*combo, IsComboSorted(*old));
      combo->setMaxVisibleItems(old->maxVisibleItems());
    }
    // Asks isHidden, not isVisible: until the dialog is on the screen, isVisible is false for its
    // children, and the new control would be hidden for good.
    control.setVisible(!placeholder->isHidden());
    control.stackUnder(placeholder);
    // The list must point to the new widget before the old one goes, as FinishControls walks it
    // next.
    m_controls[i] = &control;
    delete placeholder;
    // Label buddies, tab order and the accessible name belonged to the deleted widget and have to
    // be made again for the new one.
    FinishControls();
    return true;
  }
  return false;
}

// Returns the first control in template order when several share an identifier, and null when none
// has it.
QWidget* CDialogBase::GetDlgItem(int id) const {
  for (size_t i = 0; i < m_controls.size(); ++i)
    if (m_template.controls[i].id == id) return m_controls[i];
  return nullptr;
}

void CDialogBase::SetDlgItemText(int id, const WideString& text) {
  QWidget* widget = GetDlgItem(id);
  // An unknown identifier gives null, which fails each cast, so the call does nothing; so does a
  // control of another kind, such as a list.
  if (auto* button = dynamic_cast<QAbstractButton*>(widget))
    button->setText(ToQString(text));
  else if (auto* edit = dynamic_cast<QLineEdit*>(widget))
    edit->setText(ToQString(text));
  else if (auto* label = dynamic_cast<QLabel*>(widget))
    label->setText(ToQString(text));
  else if (auto* group = dynamic_cast<QGroupBox*>(widget))
    group->setTitle(ToQString(text));
}

void CDialogBase::SetAccessibleName(int id, const WideString& name) {
  // Replaces the name NameControls took from a label.
  if (QWidget* widget = GetDlgItem(id)) widget->setAccessibleName(ToQString(name));
}

void CDialogBase::FocusFirstControl() {
  for (size_t i = 0; i < m_controls.size(); ++i) {
    QWidget* widget = m_controls[i];
    if ((m_template.controls[i].style & WS_TABSTOP) && widget->isEnabled() && !widget->isHidden()) {
      widget->setFocus(Qt::TabFocusReason);
      // With the text selected, typing replaces the old value.
      if (auto* edit = dynamic_cast<QLineEdit*>(widget)) edit->selectAll();
      return;
    }
  }
}

bool CDialogBase::UpdateData(bool saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    // Values are stored as the exchange goes along, so those saved before a failing field keep
    // their new contents even when this returns false.
    DoDataExchange(&dx);
  } catch (const DataExchangeFailure&) {
    return false;
  }
  return true;
}

QWidget* CDataExchange::PrepareCtrl(int id) {
  m_pLastControl = m_pDlgWnd->GetDlgItem(id);
  m_bEditLastControl = false;
  return m_pLastControl;
}

QWidget* CDataExchange::PrepareEditCtrl(int id) {
  PrepareCtrl(id);
  // Set after PrepareCtrl, which clears it; it tells Fail to select the text as well as move the
  // focus.
  m_bEditLastControl = true;
  return m_pLastControl;
}

void CDataExchange::Fail() {
  if (m_pLastControl != nullptr) {
    m_pLastControl->setFocus(Qt::OtherFocusReason);
    if (auto* edit = dynamic_cast<QLineEdit*>(m_pLastControl); edit && m_bEditLastControl) edit->selectAll();
  }
  // Doesn't return to its caller: the exception leaves DoDataExchange and skips the fields after
  // this one. Call it only inside UpdateData, which catches it.
  throw DataExchangeFailure{};
}

void DDX_Text(CDataExchange* dx, int id, WideString& value) {
  auto* edit = dynamic_cast<QLineEdit*>(dx->PrepareEditCtrl(id));
  // With no edit under this identifier the variable stays as it was, in both directions.
  if (edit == nullptr) return;
  if (dx->m_bSaveAndValidate)
    value = FromQString(edit->text());
  else
    edit->setText(ToQString(value));
}

bool ParseDialogInteger(const QString& text, int& value) {
  const std::string digits = text.trimmed().toStdString();
  const char* begin = digits.data();
  // std::from_chars reads a minus sign but not a plus, so the plus is stepped over.
  if (!digits.empty() && digits[0] == '+') ++begin;
  int parsed = 0;
  auto [end, ec] = std::from_chars(begin, digits.data() + digits.size(), parsed);
  // The whole text must be one number that fits: " +12 " gives 12, while "12a" stops early,
  // "99999999999" is out of range and an empty text has no digits. On failure the caller's value
  // is untouched.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return false;
  value = parsed;
  return true;
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  auto* edit = dynamic_cast<QLineEdit*>(dx->PrepareEditCtrl(id));
  if (edit == nullptr) return;
  if (!dx->m_bSaveAndValidate) {
    edit->setText(QString::number(value));
    return;
  }
  if (!ParseDialogInteger(edit->text(), value)) {
    // The message comes before Fail, so that the focus is set on the edit after the box has
    // closed.
    AfxMessageBox(edit, FromQString(QCoreApplication::translate("CDataExchange", "Please enter an integer.")));
    dx->Fail();
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  auto* check = dynamic_cast<QCheckBox*>(dx->PrepareCtrl(id));
  if (check == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    const Qt::CheckState state = check->checkState();
    value = state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
  } else {
    // 2 means partly checked, and any other value but 0 means checked, so a 5 loaded here is saved
    // back as 1.
    check->setCheckState(value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked);
  }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int min, int max) {
  // Both bounds are allowed. Call this straight after the DDX_Text of the same field, since Fail
  // puts the focus on the last control prepared.
  if (!dx->m_bSaveAndValidate || (value >= min && value <= max)) return;
  const QString text =
      QCoreApplication::translate("CDataExchange", "Please enter an integer between %1 and %2.").arg(min).arg(max);
  AfxMessageBox(dx->m_pDlgWnd->Window(), FromQString(text));
  dx->Fail();
}

void AfxMessageBox(QWidget* owner, const WideString& text) {
  // Any widget in the dialog will do as owner: the box belongs to its top-level window and borrows
  // that window's title. With none it has no parent and a fixed title.
  QWidget* window = owner != nullptr ? owner->window() : nullptr;
  QMessageBox box(QMessageBox::Warning, window != nullptr ? window->windowTitle() : QStringLiteral("Plumora"),
                  ToQString(text), QMessageBox::Ok, window);
  // The platform's own button, in the language of its other dialogs.
  box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("CPropertySheet", "OK"));
  box.exec();
}

}  // namespace platform
