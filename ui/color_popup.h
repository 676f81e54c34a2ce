#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/win_types.h"

// The palette that a colour picker opens under itself: 140 named colours in a 14 by 10 grid and a
// "More Colors..." entry for the colour dialog. It reports to its picker and deletes itself when the
// selection ends.
class CColorGridPopup : public QWidget {
  Q_OBJECT

 public:
  // The item codes besides the cell indexes 0..139.
  static constexpr int kNoItem = -1;
  static constexpr int kMoreColorsItem = -2;

  // Opens at the screen point `at` (the picker's bottom-left corner) on `color`, as a child of picker.
  CColorGridPopup(QWidget* picker, QPoint at, ColorRef color, const QString& moreColors);

  // The position of an item code among the palette's items as assistive technology counts them: the
  // cells in order, then the "More Colors..." entry; -1 for no item.
  static int ItemIndex(int item);
  ~CColorGridPopup() override;

  int HotItem() const { return m_nHot; }
  // Gives the popup the keyboard and tells assistive technology which item is current: the hot one,
  // or at first the one of the opening colour.
  void TakeFocus();
  int ChosenItem() const { return m_nChosen; }
  int BoxSize() const { return m_nBoxSize; }
  int Margin() const { return m_nMargin; }
  int Dpi() const { return m_nDpi; }
  // Returns cell i's area in client coordinates.
  QRect CellRect(int i) const;
  QRect MoreColorsRect() const { return m_rcMoreColors; }

 signals:
  // A new item became hot: a cell with its colour, the entry with the opening colour.
  void ColorPickChanged(ColorRef color);
  void ColorPickOk(ColorRef color);
  // The selection was cancelled; the colour is the one the popup opened with.
  void ColorPickCancel(ColorRef color);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int ScaleForDpi(int value) const;
  void Layout(QPoint at, int pickerHeight);
  QRect ItemRect(int item) const;
  void DrawCell(QPainter& painter, int i) const;
  void DrawMoreColors(QPainter& painter) const;
  void SetHot(int item);
  void AnnounceFocus(int item);
  void EndSelection(bool ok);

  int m_nColors = 140;
  int m_nColumns = 14;
  int m_nRows = 10;
  int m_nBoxSize = 0;
  int m_nMargin = 0;
  int m_nHot = kNoItem;
  int m_nChosen = kNoItem;
  QString m_strMoreColors;
  QRect m_rcMoreColors;
  QRect m_rcWindow;
  QFont m_font;
  ColorRef m_crInitial = 0;
  ColorRef m_crResult = 0;
  QPointer<QWidget> m_pPicker;
  bool m_bDialogOpen = false;
  bool m_bEnded = false;
  int m_nDpi = 96;
};
