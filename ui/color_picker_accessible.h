#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <vector>

#include "platform/win_types.h"

class CColorGridPopup;
class CColorPicker;

// The colour as a screen reader says it: the palette's name when it has one, and #RRGGBB.
QString AccessibleColorText(ColorRef color);

// Installs the interfaces below for every picker and palette; idempotent.
void InstallColorPickerAccessibility();

// A picker to assistive technology: a button named by its label whose value and description are its
// colour; while its palette is open, the palette is its one child.
class ColorPickerAccessible : public QAccessibleWidget {
 public:
  explicit ColorPickerAccessible(CColorPicker* picker);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

 private:
  CColorPicker* Picker() const;
};

// The open palette: a list of the 140 named colours and the "More Colors..." entry, in grid order,
// whose focused item is the hot one.
class ColorPopupAccessible : public QAccessibleWidget {
 public:
  explicit ColorPopupAccessible(CColorGridPopup* popup);
  ~ColorPopupAccessible() override;

  QAccessibleInterface* parent() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

  CColorGridPopup* Popup() const;
  // The child index of a popup item code (a cell index or the entry's code).
  static int IndexOfItem(int item);

 private:
  mutable std::vector<QAccessible::Id> m_children;
};
