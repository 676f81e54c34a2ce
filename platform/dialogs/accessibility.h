#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/platform_export.h"

class QComboBox;
class QLineEdit;
class QObject;

namespace platform {

// Drops the accessibility interface that Qt made for the object so far, if any, so that the next
// query asks the factories again: one made while the object was still being built answers for a
// base class, or for the object before its parts were put together.
PLATFORM_API void ForgetAccessible(QObject* object);

// What assistive technology reads of an edit whose up-down arrows sit inside it: one spin box with a
// value, a minimum and a maximum, its text readable and editable as the edit's. The arrows are part
// of it, not controls of their own.
class PLATFORM_API SpinEditAccessible : public QAccessibleWidget,
                                        public QAccessibleValueInterface,
                                        public QAccessibleTextInterface,
                                        public QAccessibleEditableTextInterface {
 public:
  explicit SpinEditAccessible(QLineEdit* edit);

  // The factory behind it: an edit with an up-down control inside gets one.
  static QAccessibleInterface* Create(const QString& className, QObject* object);

  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;

  // Value.
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override { return 1; }

  // Text.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // Editable text.
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  QLineEdit* Edit() const;
};

// A drop-down list named by its label, with its current item as its value and description and the
// list as its one child. Qt names such a box by its current item on this system, which leaves a screen reader
// saying "12" for "Font size".
class PLATFORM_API ComboAccessible : public QAccessibleWidget {
 public:
  explicit ComboAccessible(QComboBox* combo);

  // The factory behind it: a combo box that was given a name gets one.
  static QAccessibleInterface* Create(const QString& className, QObject* object);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QComboBox* Combo() const;
};

}  // namespace platform
