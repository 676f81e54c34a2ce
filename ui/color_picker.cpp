#include "ui/color_picker.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>  // std::max

#include "platform/dialogs/accessibility.h"
#include "ui/color_picker_accessible.h"
#include "ui/color_picker_table.h"
#include "ui/color_popup.h"

namespace {

// The colour value that stands for "no colour" and is shown as the button face.
constexpr ColorRef kNoColor = 0xFF000000;

QAccessibleInterface* CreateColorAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("CColorPicker")) {
    auto* picker = static_cast<CColorPicker*>(object);
    return new ColorPickerAccessible(picker, [picker] { return picker->GetColor(); });
  }
  if (className == QLatin1String("CColorGridPopup"))
    return new ColorPopupAccessible(static_cast<CColorGridPopup*>(object));
  return nullptr;
}

// Installs the interfaces of every picker and palette; idempotent.
void InstallColorPickerAccessibility() {
  static const bool installed = (QAccessible::installFactory(CreateColorAccessible), true);
  (void)installed;
}

}  // namespace

CColorPicker::CColorPicker(QWidget* parent)
    : QPushButton(parent), m_crColor(FromQColor(palette().color(QPalette::Button))), m_strMoreColors(MoreColorsText()) {
  // An owner-drawn button never takes the dialog's default: Enter on it presses OK, as on a combo box;
  // Space and a click open the palette.
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, &CColorPicker::OpenPopup);
  InstallColorPickerAccessibility();
  platform::ForgetAccessible(this);
}

CColorPicker::~CColorPicker() = default;

void CColorPicker::SetColor(ColorRef color) {
  m_crColor = color;
  repaint();
  // A screen reader reads the colour from the description.
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

QWidget* CColorPicker::Popup() const { return findChild<CColorGridPopup*>(QString(), Qt::FindDirectChildrenOnly); }

int CColorPicker::ArrowSide() const {
  const int thumb = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return std::max(5 * kEdge, thumb);
}

QSize CColorPicker::sizeHint() const {
  const int side = ArrowSide();
  return QSize(2 * (side + kEdge), side + 2 * kEdge);
}

bool CColorPicker::event(QEvent* event) {
  // Sizes itself once, before it is first shown, keeping the top-left corner the dialog gave it.
  if (event->type() == QEvent::Polish && !m_bSized) {
    m_bSized = true;
    const QSize hint = sizeHint();
    resize(std::max(width(), hint.width()), hint.height());
  }
  return QPushButton::event(event);
}

void CColorPicker::resizeEvent(QResizeEvent* event) {
  const int side = ArrowSide();
  m_rcArrow = QRect(width() - side - kEdge, kEdge, side, height() - 2 * kEdge);
  QPushButton::resizeEvent(event);
}

void CColorPicker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool selected = isDown() || m_bPopupActive;
  painter.fillRect(rect(), palette().color(QPalette::Button));
  if (m_theme.IsAppThemed())
    m_theme.DrawDropDownButton(painter, *this, m_rcArrow, selected);
  else
    m_theme.DrawClassicDownArrow(painter, *this, m_rcArrow, selected, !isEnabled());

  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));

  const QRect swatch = rect().adjusted(3, 3, -3 - m_rcArrow.width(), -3 + 1);
  const bool face = !isEnabled() || m_crColor == kNoColor;
  painter.fillRect(swatch, face ? palette().color(QPalette::Button) : ToQColor(m_crColor));

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = swatch.adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void CColorPicker::OpenPopup() {
  m_bPopupActive = true;
  auto* popup = new CColorGridPopup(this, mapToGlobal(QPoint(0, height())), m_crColor, m_strMoreColors);
  connect(popup, &CColorGridPopup::ColorPickChanged, this,
          [this](ColorRef color) { emit ColorPickChanged(color, m_nId); });
  connect(popup, &CColorGridPopup::ColorPickOk, this, [this](ColorRef color) { ClosePopup(color, true); });
  connect(popup, &CColorGridPopup::ColorPickCancel, this, [this](ColorRef color) { ClosePopup(color, false); });
  popup->show();
  popup->TakeFocus();
  update();
  emit ColorPickDropDown(m_crColor, m_nId);
}

void CColorPicker::ClosePopup(ColorRef color, bool ok) {
  m_bPopupActive = false;
  SetColor(color);
  // The keyboard comes back to the picker once the popup is gone, also where nothing else gives it
  // back (no window manager).
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (window()->isVisible()) setFocus(Qt::PopupFocusReason);
      },
      Qt::QueuedConnection);
  emit ColorPickCloseUp(color, m_nId);
  if (ok)
    emit ColorPickOk(color, m_nId);
  else
    emit ColorPickCancel(color, m_nId);
}
