/*
 * Describes the colour picker and its palette to screen readers. The button offers its colour as
 * text and the open popup as its one child; the popup is a list whose items have no widgets of
 * their own. Those items are made when first asked for and kept until the list goes, but they
 * store no colour or state: names, places and states are looked up at each question.
 */
#include "ui/color_picker_accessible.h"

#include <QWindow>

#include "platform/dialogs/controls.h"
#include "settings/value_format.h"
#include "ui/color_picker_table.h"
#include "ui/color_popup.h"

namespace {

// Also the index of the "More Colors..." entry, so valid indexes run from 0 to kCells inclusive.
constexpr int kCells = static_cast<int>(NamedColorTable.size());

// One item of the palette: a named colour cell, or the "More Colors..." entry after the last cell.
class ColorCellAccessible : public QAccessibleInterface {
 public:
  // index must lie within 0 to kCells, as text() uses it on the table unchecked; the list's
  // child() sees to that. The list is not owned: it deletes its cells itself.
  ColorCellAccessible(const ColorPopupAccessible* list, int index) : m_list(list), m_index(index) {}

  bool isValid() const override { return m_list->isValid(); }
  // No QObject stands behind a cell, so Qt can find it only by the id that the list registers.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_list->window(); }
  QAccessibleInterface* parent() const override { return const_cast<ColorPopupAccessible*>(m_list); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    const bool entry = m_index == kCells;
    if (t == QAccessible::Name) return entry ? MoreColorsText() : ColorName(NamedColorTable[m_index]);
    if (t == QAccessible::Description && !entry)
      return platform::ToQString(FormatHexColor(NamedColorTable[m_index].color));
    return QString();
  }

  QRect rect() const override {
    const CColorGridPopup* popup = m_list->Popup();
    // The popup gives its own coordinates, but Qt expects those of the screen.
    const QRect local = m_index == kCells ? popup->MoreColorsRect() : popup->CellRect(m_index);
    return QRect(popup->mapToGlobal(local.topLeft()), local.size());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    const CColorGridPopup* popup = m_list->Popup();
    // A cell has no widget to take the keyboard focus, so the popup's hot item is reported as
    // focused and selected.
    const bool hot = CColorGridPopup::ItemIndex(popup->HotItem()) == m_index;
    state.focusable = true;
    state.selectable = true;
    state.focused = hot && popup->isVisible();
    state.selected = hot;
    state.invisible = !popup->isVisible();
    return state;
  }

 private:
  const ColorPopupAccessible* m_list;
  int m_index;
};

}  // namespace

// A colour from the table reads as its name and hex value, another as the hex value alone. The
// first match wins.
QString AccessibleColorText(ColorRef color) {
  const QString hex = platform::ToQString(FormatHexColor(color));
  for (const NamedColor& named : NamedColorTable)
    if (named.color == color) return ColorName(named) + u' ' + hex;
  return hex;
}

// The colour comes through a function called at each question, so the text follows the picker
// without being told.
ColorPickerAccessible::ColorPickerAccessible(QWidget* picker, std::function<ColorRef()> color)
    : QAccessibleWidget(picker, QAccessible::Button), m_fnColor(std::move(color)) {
  addControllingSignal(QStringLiteral("clicked(bool)"));
}

// The popup counts as open for as long as it exists as a direct child; child, childCount and state
// all go by this.
QWidget* ColorPickerAccessible::Popup() const {
  return widget()->findChild<CColorGridPopup*>(QString(), Qt::FindDirectChildrenOnly);
}

int ColorPickerAccessible::childCount() const { return Popup() != nullptr ? 1 : 0; }

QAccessibleInterface* ColorPickerAccessible::child(int index) const {
  QWidget* popup = Popup();
  return index == 0 && popup != nullptr ? QAccessible::queryAccessibleInterface(popup) : nullptr;
}

int ColorPickerAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // The check for a null object matters: a palette cell has none, and with the popup closed it
  // would equal the null Popup() and be reported as child 0.
  return child != nullptr && child->object() != nullptr && child->object() == Popup() ? 0 : -1;
}

QString ColorPickerAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value || t == QAccessible::Description) return AccessibleColorText(m_fnColor());
  return QAccessibleWidget::text(t);
}

QAccessible::State ColorPickerAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.hasPopup = true;
  state.pressed = Popup() != nullptr;
  return state;
}

ColorPopupAccessible::ColorPopupAccessible(CColorGridPopup* popup) : QAccessibleWidget(popup, QAccessible::List) {}

ColorPopupAccessible::~ColorPopupAccessible() {
  // Registered interfaces stay with Qt until deleted by id, and the cells point back to this list.
  // An id of 0 marks a cell not yet asked for.
  for (QAccessible::Id id : m_children)
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

CColorGridPopup* ColorPopupAccessible::Popup() const { return static_cast<CColorGridPopup*>(widget()); }

// The picker, which in turn names this popup as its child.
QAccessibleInterface* ColorPopupAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(Popup()->parentWidget());
}

int ColorPopupAccessible::childCount() const { return kCells + 1; }

QAccessibleInterface* ColorPopupAccessible::child(int index) const {
  if (index < 0 || index > kCells) return nullptr;
  // The vector gets its full size once, so the reference into it stays good while the cell is
  // registered. Asking again for an index gives the same object, which indexOfChild needs for its
  // pointer comparison.
  if (m_children.empty()) m_children.assign(kCells + 1, 0);
  QAccessible::Id& id = m_children[static_cast<size_t>(index)];
  if (id == 0) id = QAccessible::registerAccessibleInterface(new ColorCellAccessible(this, index));
  return QAccessible::accessibleInterface(id);
}

int ColorPopupAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (size_t i = 0; i < m_children.size(); ++i)
    if (m_children[i] != 0 && QAccessible::accessibleInterface(m_children[i]) == child) return static_cast<int>(i);
  return -1;
}

QAccessibleInterface* ColorPopupAccessible::focusChild() const {
  return child(CColorGridPopup::ItemIndex(Popup()->HotItem()));
}

QString ColorPopupAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return QCoreApplication::translate("CColorGridPopup", "Colors");
  return QAccessibleWidget::text(t);
}
