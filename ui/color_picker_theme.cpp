#include "ui/color_picker_theme.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Qt's name for its classic look.
constexpr char kClassicStyle[] = "windows";

// Draws a button panel of the given kind into rect with a down arrow in it.
void DrawArrowButton(const QStyle& style, QStyle::PrimitiveElement panelKind, QPainter& painter, const QWidget& widget,
                     const QRect& rect, bool pushed, bool inactive) {
  QStyleOptionButton panel;
  panel.initFrom(&widget);
  panel.rect = rect;
  panel.state = pushed ? QStyle::State_Sunken : QStyle::State_Raised;
  if (!inactive) panel.state |= QStyle::State_Enabled;
  style.drawPrimitive(panelKind, &panel, &painter, &widget);
  QStyleOption arrow = panel;
  // A pushed arrow moves one pixel down and right, as pushed buttons show their text.
  if (pushed) arrow.rect.translate(1, 1);
  style.drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, &widget);
}

}  // namespace

bool CThemeApi::IsAppThemed() const {
  return QApplication::style()->name().compare(QLatin1String(kClassicStyle), Qt::CaseInsensitive) != 0;
}

void CThemeApi::DrawDropDownButton(QPainter& painter, const QWidget& widget, const QRect& rect, bool pressed) const {
  // A whole combo box drawn into the arrow's narrow rectangle would put its arrow part left of it;
  // its drop-down part is a button panel with the arrow in its middle.
  DrawArrowButton(*widget.style(), QStyle::PE_PanelButtonCommand, painter, widget, rect, pressed, !widget.isEnabled());
}

void CThemeApi::DrawClassicDownArrow(QPainter& painter, const QWidget& widget, const QRect& rect, bool pushed,
                                     bool inactive) const {
  // Made once per application object, which owns it: creating a style for every paint costs too much.
  static QPointer<QStyle> classic;
  if (classic.isNull()) {
    classic = QStyleFactory::create(QLatin1String(kClassicStyle));
    if (classic) classic->setParent(qApp);
  }
  QStyle* style = classic ? classic.data() : widget.style();
  DrawArrowButton(*style, QStyle::PE_PanelButtonBevel, painter, widget, rect, pushed, inactive);
}
