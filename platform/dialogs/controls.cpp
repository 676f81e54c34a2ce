/*
 * Wraps Qt combo boxes, tree widgets and a pair of arrow buttons in handle classes whose calls
 * take row or item indexes, flag bits and wide strings. The handles keep no state beyond the
 * widget pointer they were attached to, so answers are read from the widget each time, and a
 * handle must be bound before its methods are called. Facts Qt has no field for, the control
 * identifier and the sorted mark, travel with the widget as dynamic properties. The up-down
 * control is a real widget: a button click or a filtered arrow key goes to Step, then SetPos,
 * which writes the number into the buddy edit.
 */
#include "platform/dialogs/controls.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>  // std::clamp

namespace platform {

namespace {

// Dynamic properties can be set on plain Qt widgets without subclassing; one that was not set
// reads back as 0 or false.
constexpr const char* kControlIdProperty = "controlId";
constexpr const char* kSortedProperty = "comboSorted";

}  // namespace

// Both sides hold UTF-16 units, so the cast needs no conversion. The length is passed along, so
// the text needs no terminating null, and QString copies the units.
QString ToQString(WideStringView text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

WideString FromQString(const QString& text) {
  return WideString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

int ControlId(const QWidget* widget) { return widget == nullptr ? 0 : widget->property(kControlIdProperty).toInt(); }

void SetControlId(QWidget& widget, int id) { widget.setProperty(kControlIdProperty, id); }

void SetComboSorted(QComboBox& combo, bool sorted) { combo.setProperty(kSortedProperty, sorted); }

bool IsComboSorted(const QComboBox& combo) { return combo.property(kSortedProperty).toBool(); }

int ComboAddString(QComboBox& combo, const QString& text) {
  int index = combo.count();
  if (IsComboSorted(combo)) {
    // Skips entries that compare less or equal, so equal names keep the order they were added in:
    // adding "b" to "A", "B", "c" gives index 2. The search relies on the entries already being in
    // order.
    index = 0;
    while (index < combo.count() && QString::compare(combo.itemText(index), text, Qt::CaseInsensitive) <= 0) ++index;
  }
  combo.insertItem(index, text);
  return index;
}

int CComboBox::AddString(const WideString& text) { return ComboAddString(*m_pWidget, ToQString(text)); }

int CComboBox::GetCurSel() const { return m_pWidget->currentIndex(); }

int CComboBox::SetCurSel(int index) {
  // An index of -1 passes this test and clears the selection below; its return value then equals
  // CB_ERR.
  if (index < -1 || index >= m_pWidget->count()) {
    m_pWidget->setCurrentIndex(-1);
    return CB_ERR;
  }
  m_pWidget->setCurrentIndex(index);
  return index;
}

WideString CComboBox::GetLBText(int index) const { return FromQString(m_pWidget->itemText(index)); }

int CComboBox::SelectString(int after, const WideString& text) {
  const QString prefix = ToQString(text);
  const int count = m_pWidget->count();
  for (int n = 1; n <= count; ++n) {
    // Wraps round the end, so the item at `after` is tried last: with 3 items and after = 1 the
    // order is 2, 0, 1. An empty combo never enters the loop, which keeps the remainder from
    // dividing by zero.
    int index = (after + n) % count;
    if (index < 0) index += count;
    if (m_pWidget->itemText(index).startsWith(prefix, Qt::CaseInsensitive)) {
      m_pWidget->setCurrentIndex(index);
      return index;
    }
  }
  return CB_ERR;
}

int CListCtrl::InsertColumn(int column, const WideString& heading, int format, int width) {
  QTreeWidget& list = *m_pWidget;
  const int count = list.columnCount();
  QTreeWidgetItem* header = list.headerItem();
  list.setColumnCount(count + 1);
  column = std::clamp(column, 0, count);
  // The tree grows only at its right end, so headings from the insertion point on move over by
  // one. Going down from the end keeps each from being overwritten before it is copied: inserting
  // at 1 among 3 copies 2 to 3, then 1 to 2.
  for (int i = count; i > column; --i) header->setText(i, header->text(i - 1));
  header->setText(column, ToQString(heading));
  header->setTextAlignment(column, (format == LVCFMT_LEFT ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
  // A zero-wide column is out of sight, as on the original platform; Qt would keep a minimum section.
  if (width <= 0)
    list.setColumnHidden(column, true);
  else
    list.setColumnWidth(column, width);
  return column;
}

int CListCtrl::InsertItem(int index, const WideString& text) {
  QTreeWidget& list = *m_pWidget;
  // An index past the end appends and a negative one goes to the top; the caller gets the row
  // actually used.
  index = std::clamp(index, 0, list.topLevelItemCount());
  auto* item = new QTreeWidgetItem;
  item->setText(0, ToQString(text));
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  list.insertTopLevelItem(index, item);
  return index;
}

bool CListCtrl::SetItemText(int index, int column, const WideString& text) {
  QTreeWidgetItem* item = m_pWidget->topLevelItem(index);
  if (item == nullptr) return false;
  item->setText(column, ToQString(text));
  return true;
}

WideString CListCtrl::GetItemText(int index, int column) const {
  QTreeWidgetItem* item = m_pWidget->topLevelItem(index);
  return item == nullptr ? WideString() : FromQString(item->text(column));
}

bool CListCtrl::DeleteItem(int index) {
  // Taking the item off the tree hands its ownership to this method, so it must be deleted here. A
  // row out of range yields null, which delete ignores.
  QTreeWidgetItem* item = m_pWidget->takeTopLevelItem(index);
  delete item;
  return item != nullptr;
}

bool CListCtrl::DeleteAllItems() {
  m_pWidget->clear();
  return true;
}

int CListCtrl::GetItemCount() const { return m_pWidget->topLevelItemCount(); }

int CListCtrl::GetNextItem(int start, unsigned flags) const {
  const int count = m_pWidget->topLevelItemCount();
  for (int i = start + 1; i < count; ++i) {
    QTreeWidgetItem* item = m_pWidget->topLevelItem(i);
    // Without the selected flag, the row after start is returned whatever its state.
    if ((flags & LVNI_SELECTED) == 0 || item->isSelected()) return i;
  }
  return -1;
}

bool CListCtrl::SetItemState(int index, unsigned state, unsigned mask) {
  QTreeWidgetItem* item = m_pWidget->topLevelItem(index);
  if (item == nullptr) return false;
  QItemSelectionModel* selection = m_pWidget->selectionModel();
  const QModelIndex row = m_pWidget->indexFromItem(item);
  // The mask says which bits of state count; a bit outside it leaves that part of the row as it
  // is.
  if (mask & LVIS_SELECTED)
    selection->select(row, ((state & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                               QItemSelectionModel::Rows);
  // NoUpdate moves the current row without touching the selection set just above.
  if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED)) selection->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
  return true;
}

std::uint32_t CListCtrl::GetExtendedStyle() const {
  return m_pWidget->selectionBehavior() == QAbstractItemView::SelectRows ? LVS_EX_FULLROWSELECT : 0;
}

void CListCtrl::SetExtendedStyle(std::uint32_t style) {
  // The view's own selection behaviour stores the style, and GetExtendedStyle reads it back; other
  // style bits are not kept.
  m_pWidget->setSelectionBehavior((style & LVS_EX_FULLROWSELECT) ? QAbstractItemView::SelectRows
                                                                 : QAbstractItemView::SelectItems);
  m_pWidget->setAllColumnsShowFocus((style & LVS_EX_FULLROWSELECT) != 0);
}

int CListCtrl::GetClientWidth() const { return m_pWidget->width() - 2 * m_pWidget->frameWidth(); }

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_pUp = new QToolButton(this);
  m_pDown = new QToolButton(this);
  for (QToolButton* button : {m_pUp, m_pDown}) {
    // A click on an arrow leaves the focus in the edit being stepped.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    // Ignoring the size hints lets the buttons shrink to fit a low edit and share its height.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(button);
  }
  m_pUp->setArrowType(Qt::UpArrow);
  m_pDown->setArrowType(Qt::DownArrow);
  m_pUp->setAccessibleName(QCoreApplication::translate("UpDownControl", "Up"));
  m_pDown->setAccessibleName(QCoreApplication::translate("UpDownControl", "Down"));
  // Inside an edit, the arrows point as arrows do, not as the edit's text cursor.
  setCursor(Qt::ArrowCursor);
  connect(m_pUp, &QToolButton::clicked, this, [this] { Step(1); });
  connect(m_pDown, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDownControl::SetBuddy(QLineEdit* buddy, bool arrowKeys) {
  // Lets go of the former buddy first, or its keys and text changes would still arrive here.
  if (m_pBuddy != nullptr) {
    m_pBuddy->removeEventFilter(this);
    disconnect(m_pBuddy, nullptr, this, nullptr);
  }
  m_pBuddy = buddy;
  if (m_pBuddy == nullptr) return;
  if (arrowKeys) m_pBuddy->installEventFilter(this);
  // Assistive technology hears the number change, whether typed or stepped.
  connect(m_pBuddy, &QLineEdit::textChanged, this, [this](const QString& text) {
    QAccessibleValueChangeEvent event(m_pBuddy, text.trimmed().toInt());
    QAccessible::updateAccessibility(&event);
  });
}

void UpDownControl::SetRange(int lower, int upper) {
  m_nLower = lower;
  m_nUpper = upper;
  // A range may be given upside down, but std::clamp needs its bounds in order. The buddy's text
  // is not rewritten here.
  m_nPos = std::clamp(m_nPos, std::min(lower, upper), std::max(lower, upper));
}

void UpDownControl::SetPos(int pos) {
  m_nPos = std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
  if (m_pBuddy != nullptr) m_pBuddy->setText(QString::number(m_nPos));
}

void UpDownControl::Step(int delta) {
  if (m_pBuddy != nullptr) {
    bool ok = false;
    const int typed = m_pBuddy->text().trimmed().toInt(&ok);
    // Typed text wins over the stored position; text that is no integer leaves the last position
    // as the start. With a range of 0 to 100, "7" steps up to 8, while "250" becomes 251 and
    // SetPos brings it to 100.
    if (ok) m_nPos = typed;
  }
  // A range given upside down turns the arrows round.
  if (m_nLower > m_nUpper) delta = -delta;
  SetPos(m_nPos + delta);
  if (m_pBuddy != nullptr) m_pBuddy->selectAll();
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pBuddy && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      // Swallows the key, so the edit doesn't act on it as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CSpinButtonCtrl::SetRange(int lower, int upper) { m_pWidget->SetRange(lower, upper); }

}  // namespace platform
