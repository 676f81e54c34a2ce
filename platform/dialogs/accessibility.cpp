/*
 * Describes two kinds of Qt widgets to assistive technology: a line edit with an UpDownControl as
 * a spin box, and a combo box with an accessible name. The two Create functions have the form of
 * QAccessible factories and return null for other objects, which leaves those to Qt's own
 * handling. The interfaces hold no copy of the value or text: each call reads or changes the
 * widget itself, and the spin box takes its range from the arrows.
 */
#include "platform/dialogs/accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>  // std::min, std::max

#include "platform/dialogs/controls.h"

namespace platform {

namespace {

// The control has no meta-object of its own, so findChild would take any child widget for it (a line
// edit's clear button among them).
UpDownControl* Arrows(const QLineEdit* edit) {
  // Only direct children are searched, so the arrows must have the edit itself as parent.
  for (QObject* child : edit->children())
    if (auto* arrows = dynamic_cast<UpDownControl*>(child)) return arrows;
  return nullptr;
}

}  // namespace

// Qt caches the interface it once made for an object. Dropping it makes the next query run the
// factories again, which is needed when something Create tests, such as the arrows or the
// accessible name, changes after the first query.
void ForgetAccessible(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  if (iface != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

SpinEditAccessible::SpinEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::SpinBox) {}

// Qt calls a factory with each class name up the object's inheritance chain, so an edit of a
// derived class is matched when the chain reaches "QLineEdit". Qt's cache takes ownership of the
// returned interface.
QAccessibleInterface* SpinEditAccessible::Create(const QString& className, QObject* object) {
  auto* edit = qobject_cast<QLineEdit*>(object);
  if (className != QLatin1String("QLineEdit") || edit == nullptr || Arrows(edit) == nullptr) return nullptr;
  return new SpinEditAccessible(edit);
}

QLineEdit* SpinEditAccessible::Edit() const { return static_cast<QLineEdit*>(widget()); }

// The result is a void pointer, so the cast to the exact base must happen here: the bases lie at
// different addresses within the object.
void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  switch (type) {
    case QAccessible::ValueInterface:
      return static_cast<QAccessibleValueInterface*>(this);
    case QAccessible::TextInterface:
      return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
      return static_cast<QAccessibleEditableTextInterface*>(this);
    default:
      return QAccessibleWidget::interface_cast(type);
  }
}

QAccessible::State SpinEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !Edit()->isReadOnly();
  state.readOnly = Edit()->isReadOnly();
  state.selectableText = true;
  return state;
}

QString SpinEditAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return Edit()->text();
  return QAccessibleWidget::text(t);
}

// Text that is not a whole number, such as an empty field, gives an invalid QVariant rather than
// 0; spaces around the number are ignored.
QVariant SpinEditAccessible::currentValue() const {
  bool ok = false;
  const int value = Edit()->text().trimmed().toInt(&ok);
  return ok ? QVariant(value) : QVariant();
}

void SpinEditAccessible::setCurrentValue(const QVariant& value) { Edit()->setText(QString::number(value.toInt())); }

// The arrows may run backwards: Lower 10 and Upper 0 still give a maximum of 10 and a minimum of
// 0.
QVariant SpinEditAccessible::maximumValue() const {
  const UpDownControl* arrows = Arrows(Edit());
  return arrows ? std::max(arrows->Lower(), arrows->Upper()) : 0;
}

QVariant SpinEditAccessible::minimumValue() const {
  const UpDownControl* arrows = Arrows(Edit());
  return arrows ? std::min(arrows->Lower(), arrows->Upper()) : 0;
}

void SpinEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // A line edit has at most one selection, index 0; anything else reports the empty range set
  // above.
  if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
  *startOffset = Edit()->selectionStart();
  *endOffset = *startOffset + Edit()->selectionLength();
}

int SpinEditAccessible::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

// With room for one selection only, adding one replaces the current one.
void SpinEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void SpinEditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Edit()->deselect();
}

void SpinEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // QLineEdit wants a start and a length, so offsets 2 to 5 become start 2, length 3.
  if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
}

int SpinEditAccessible::cursorPosition() const { return Edit()->cursorPosition(); }

void SpinEditAccessible::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

QString SpinEditAccessible::text(int startOffset, int endOffset) const {
  return Edit()->text().mid(startOffset, endOffset - startOffset);
}

int SpinEditAccessible::characterCount() const { return static_cast<int>(Edit()->text().size()); }

// Adds the width of the text before offset to the left margin, then maps the result to screen
// coordinates, which accessibility clients expect. An offset outside the text gives an empty
// rectangle.
QRect SpinEditAccessible::characterRect(int offset) const {
  const QString text = Edit()->text();
  if (offset < 0 || offset >= text.size()) return QRect();
  const QFontMetrics metrics(Edit()->font());
  const QRect contents = Edit()->contentsRect();
  const int left = contents.left() + Edit()->textMargins().left() + metrics.horizontalAdvance(text.left(offset));
  const QRect local(left, contents.top(), metrics.horizontalAdvance(text.at(offset)), contents.height());
  return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

// The point comes in screen coordinates, so it is mapped into the edit first.
int SpinEditAccessible::offsetAtPoint(const QPoint& point) const {
  return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

QString SpinEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return QString();
}

void SpinEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void SpinEditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

// Deleting and inserting both end here, with an empty text or an empty range. endOffset is
// exclusive: replacing 1 to 3 of "12345" by "9" gives "1945". setText also moves the cursor to the
// end and clears the undo history.
void SpinEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  QString value = Edit()->text();
  value.replace(startOffset, endOffset - startOffset, text);
  Edit()->setText(value);
}

ComboAccessible::ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

// A combo box without an accessible name is declined, so the name has to be set before the first
// query, or ForgetAccessible called after it.
QAccessibleInterface* ComboAccessible::Create(const QString& className, QObject* object) {
  auto* combo = qobject_cast<QComboBox*>(object);
  if (className != QLatin1String("QComboBox") || combo == nullptr || combo->accessibleName().isEmpty()) return nullptr;
  return new ComboAccessible(combo);
}

QComboBox* ComboAccessible::Combo() const { return static_cast<QComboBox*>(widget()); }

int ComboAccessible::childCount() const { return Combo()->view() != nullptr ? 1 : 0; }

// The list view is the only child, at index 0; childCount and indexOfChild must agree with this.
QAccessibleInterface* ComboAccessible::child(int index) const {
  if (index != 0 || Combo()->view() == nullptr) return nullptr;
  return QAccessible::queryAccessibleInterface(Combo()->view());
}

int ComboAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && Combo()->view() != nullptr && child->object() == Combo()->view() ? 0 : -1;
}

// A description set on the widget takes precedence over the current text, whereas Value gives the
// current text in either case.
QString ComboAccessible::text(QAccessible::Text t) const {
  // The bridge of this system passes no value text on for a combo box: the description carries it.
  if (t == QAccessible::Value || (t == QAccessible::Description && Combo()->accessibleDescription().isEmpty()))
    return Combo()->currentText();
  return QAccessibleWidget::text(t);
}

QAccessible::State ComboAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.hasPopup = true;
  state.expandable = true;
  state.expanded = Combo()->view() != nullptr && Combo()->view()->isVisible();
  // Kept the exact opposite of expanded, so that a client never sees both or neither.
  state.collapsed = !state.expanded;
  return state;
}

QStringList ComboAccessible::actionNames() const { return {showMenuAction(), pressAction()}; }

// Both actions open the list, and other names are ignored.
void ComboAccessible::doAction(const QString& actionName) {
  if (actionName == showMenuAction() || actionName == pressAction()) Combo()->showPopup();
}

}  // namespace platform
