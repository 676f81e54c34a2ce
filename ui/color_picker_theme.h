#pragma once

// The width and height of a 3-D edge in pixels, the unit of the picker's and the palette's margins.
inline constexpr int kColorPickerEdge = 2;

class QPainter;
class QRect;
class QWidget;

// Draws the colour picker's drop-down arrow through the application's style: a combo box's
// drop-down button when the style has a look of its own, the classic scroll-bar arrow otherwise.
class CThemeApi {
 public:
  // Answers whether the application runs with a themed style, that is anything but the classic one.
  bool IsAppThemed() const;

  // Draws a combo box's drop-down button into rect, pressed or normal.
  void DrawDropDownButton(QPainter& painter, const QWidget& widget, const QRect& rect, bool pressed) const;

  // Draws the classic look's down-arrow button into rect, pushed or raised, greyed when inactive.
  void DrawClassicDownArrow(QPainter& painter, const QWidget& widget, const QRect& rect, bool pushed,
                            bool inactive) const;
};
