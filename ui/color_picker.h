#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>

#include "platform/win_types.h"
#include "ui/color_picker_theme.h"

// A push button that shows a colour swatch with a drop-down arrow and opens the palette popup on a
// click. It tells its parent about every step with the signals below, in this order: ColorPickDropDown
// on opening, ColorPickChanged for each new hot item, then ColorPickCloseUp followed by ColorPickOk or
// ColorPickCancel. Each carries the colour and the picker's control identifier.
class CColorPicker : public QPushButton {
  Q_OBJECT

 public:
  static constexpr int kEdge = kColorPickerEdge;

  Q_INVOKABLE explicit CColorPicker(QWidget* parent = nullptr);
  ~CColorPicker() override;

  ColorRef GetColor() const { return m_crColor; }
  // Stores the colour and repaints at once; sends nothing.
  void SetColor(ColorRef color);

  int GetDlgCtrlID() const { return m_nId; }
  void SetDlgCtrlID(int id) { m_nId = id; }

  // Returns the open popup, or nullptr when there is none.
  QWidget* Popup() const;

  QSize sizeHint() const override;

 signals:
  void ColorPickChanged(ColorRef color, int id);
  void ColorPickDropDown(ColorRef color, int id);
  void ColorPickCloseUp(ColorRef color, int id);
  void ColorPickOk(ColorRef color, int id);
  void ColorPickCancel(ColorRef color, int id);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int ArrowSide() const;
  void OpenPopup();
  void ClosePopup(ColorRef color, bool ok);

  ColorRef m_crColor;
  bool m_bPopupActive = false;
  QRect m_rcArrow;
  QString m_strMoreColors;
  CThemeApi m_theme;
  int m_nId = 0;
  bool m_bSized = false;
};
