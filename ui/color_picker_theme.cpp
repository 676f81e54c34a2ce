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

}  // namespace

bool CThemeApi::IsAppThemed() const {
  return QApplication::style()->name().compare(QLatin1String(kClassicStyle), Qt::CaseInsensitive) != 0;
}

void CThemeApi::DrawDropDownButton(QPainter& painter, const QWidget& widget, const QRect& rect, bool pressed) const {
  QStyleOptionComboBox option;
  option.initFrom(&widget);
  option.rect = rect;
  option.subControls = QStyle::SC_ComboBoxArrow;
  option.activeSubControls = pressed ? QStyle::SC_ComboBoxArrow : QStyle::SC_None;
  if (pressed) option.state |= QStyle::State_Sunken | QStyle::State_On;
  widget.style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, &widget);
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
  QStyleOptionButton panel;
  panel.initFrom(&widget);
  panel.rect = rect;
  panel.state = pushed ? QStyle::State_Sunken : QStyle::State_Raised;
  if (!inactive) panel.state |= QStyle::State_Enabled;
  style->drawPrimitive(QStyle::PE_PanelButtonBevel, &panel, &painter, &widget);
  QStyleOption arrow = panel;
  // A pushed arrow moves one pixel down and right, as the classic buttons do.
  if (pushed) arrow.rect.translate(1, 1);
  style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, &widget);
}
