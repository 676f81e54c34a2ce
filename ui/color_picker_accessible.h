#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <functional>
#include <vector>

#include "platform/win_types.h"

class CColorGridPopup;

// The colour as a screen reader says it: the palette's name when it has one, and #RRGGBB.
QString AccessibleColorText(ColorRef color);

// A picker to assistive technology: a button named by its label whose value and description are its
// colour; while its palette is open, the palette is its one child.
class ColorPickerAccessible : public QAccessibleWidget {
 public:
  // color answers the picker's colour.
  ColorPickerAccessible(QWidget* picker, std::function<ColorRef()> color);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

 private:
  // The open palette, or nullptr.
  QWidget* Popup() const;

  std::function<ColorRef()> m_fnColor;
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

 private:
  mutable std::vector<QAccessible::Id> m_children;
};
