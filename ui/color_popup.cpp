/*
 * Shows a grid of colour cells with a dialog entry below it, follows the pointer and the arrow
 * keys, and tells the picker the outcome through signals. The constructor settles the screen and
 * its scale first, because layout, painting and hit testing all rest on the box size and margin
 * derived from them. Pointer moves and arrow keys both go through SetHot, which changes the hot
 * item, announces it and previews its colour. Mouse releases, confirming or cancelling keys and
 * closing meet in EndSelection, which runs the colour dialog if needed, sends one final signal and
 * closes the popup.
 */
#include "ui/color_popup.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <algorithm>  // std::max

#include "platform/dialogs/accessibility.h"
#include "ui/color_picker_table.h"
#include "ui/color_picker_theme.h"

namespace {

const QColor kHotFill(0xFC, 0xF1, 0xC2);
const QColor kHotFrame(0xF2, 0x95, 0x36);

// Right and bottom are exclusive: edges 2 and 254 give a width of 252.
QRect Ltrb(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

// Frames the inside of rect one pixel wide.
void FrameRect(QPainter& painter, const QRect& rect, const QColor& color) {
  painter.save();
  painter.setPen(color);
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws the right and bottom lines just past the rectangle's size, so it is
  // shrunk by one to keep them inside rect.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace

CColorGridPopup::CColorGridPopup(QWidget* picker, QPoint at, ColorRef color, const QString& moreColors)
    : QWidget(picker, Qt::Popup),
      m_strMoreColors(moreColors),
      m_font(QApplication::font("QMessageBox")),
      m_crInitial(color),
      m_crResult(color),
      m_pPicker(picker) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Without tracking, moves arrive only while a button is held, and hovering would make no item
  // hot.
  setMouseTracking(true);
  // The screen must be set before any scaling and before Layout, which reads screen(). A point
  // outside every screen gives null, so the picker's own screen steps in.
  QScreen* screen = QGuiApplication::screenAt(at);
  if (screen == nullptr) screen = picker->screen();
  setScreen(screen);
  m_nDpi = qRound(screen->logicalDotsPerInchX());

  m_nBoxSize = ScaleForDpi(18);
  m_nMargin = ScaleForDpi(kColorPickerEdge);
  // Keeps room for a swatch of five scaled pixels between the margins. At 96 dpi, 18 - 4 - 2 = 12
  // is well above 5 and the box stays 18.
  if (m_nBoxSize - 2 * m_nMargin - ScaleForDpi(2) < ScaleForDpi(5))
    m_nBoxSize = ScaleForDpi(5) + ScaleForDpi(2) + 2 * m_nMargin;

  Layout(at, picker->height());
  // The first match wins if two names share a colour. A colour that the palette lacks marks the
  // "More Colors..." entry instead, so some item is marked from the start.
  for (int i = 0; i < m_nColors; ++i) {
    if (NamedColorTable[i].color == m_crInitial) {
      m_nChosen = i;
      break;
    }
  }
  if (m_nChosen == kNoItem) m_nChosen = kMoreColorsItem;
  setFocusPolicy(Qt::StrongFocus);
  platform::ForgetAccessible(this);
}

// Cells keep their number, kMoreColorsItem (-2) becomes 140, and anything else, such as kNoItem or
// 140 itself, becomes -1.
int CColorGridPopup::ItemIndex(int item) {
  const int cells = static_cast<int>(NamedColorTable.size());
  if (item == kMoreColorsItem) return cells;
  return item >= 0 && item < cells ? item : -1;
}

void CColorGridPopup::TakeFocus() {
  setFocus(Qt::PopupFocusReason);
  AnnounceFocus(m_nHot != kNoItem ? m_nHot : m_nChosen);
}

// The event names this widget and the item's child index, so the index must follow the same order
// as the children of the accessible list.
void CColorGridPopup::AnnounceFocus(int item) {
  const int index = ItemIndex(item);
  if (index < 0) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

CColorGridPopup::~CColorGridPopup() = default;

int CColorGridPopup::ScaleForDpi(int value) const {
  if (m_nDpi == 96) return value;
  double f = m_nDpi / 96.0;
  if (f < 1.1) f = 1.0;
  return static_cast<int>(value * f + 0.5);
}

// Needs the font, box size, margin and screen to be set already. At 96 dpi the grid takes 14 * 18
// + 4 = 256 by 10 * 18 + 4 = 184 pixels; a longer entry text widens the window, not the cells.
void CColorGridPopup::Layout(QPoint at, int pickerHeight) {
  const QFontMetrics metrics(m_font, this);
  const int textWidth = metrics.horizontalAdvance(m_strMoreColors) + 2 * m_nMargin;
  const int boxHeight = metrics.height() + 4 * m_nMargin + ScaleForDpi(2);
  const int width = std::max(m_nColumns * m_nBoxSize + 2 * m_nMargin, textWidth);
  const int grid = m_nRows * m_nBoxSize + 2 * m_nMargin;
  m_rcMoreColors = Ltrb(m_nMargin, grid, width - m_nMargin, grid + m_nMargin + boxHeight);

  QRect window(at, QSize(width, grid + 3 * m_nMargin + boxHeight));
  const QRect bounds = screen()->geometry();
  // The right edge is corrected before the left, so a window wider than the screen ends up showing
  // its left side.
  if (window.x() + window.width() > bounds.x() + bounds.width())
    window.moveLeft(bounds.x() + bounds.width() - window.width());
  if (window.x() < bounds.x()) window.moveLeft(bounds.x());
  // Not enough room below: sit directly above the picker instead.
  if (window.y() + window.height() > bounds.y() + bounds.height())
    window.moveTop(window.y() - window.height() - pickerHeight);
  m_rcWindow = window;
  setGeometry(window);
}

// At 96 dpi cell 16 is row 1, column 2, and starts at x = 2 * 18 + 2 = 38, y = 1 * 18 + 2 = 20.
QRect CColorGridPopup::CellRect(int i) const {
  const int row = i / m_nColumns;
  const int column = i % m_nColumns;
  return QRect(column * m_nBoxSize + m_nMargin, row * m_nBoxSize + m_nMargin, m_nBoxSize, m_nBoxSize);
}

// Gives an empty rectangle for kNoItem, which lets SetHot ask for a repaint when nothing was hot
// before.
QRect CColorGridPopup::ItemRect(int item) const {
  if (item == kMoreColorsItem) return m_rcMoreColors;
  if (item >= 0 && item < m_nColors) return CellRect(item);
  return QRect();
}

bool CColorGridPopup::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    for (int i = 0; i < m_nColors; ++i) {
      if (CellRect(i).contains(help->pos())) {
        // Passing the cell's rectangle makes the tip vanish once the pointer leaves that cell.
        QToolTip::showText(help->globalPos(), ColorName(NamedColorTable[i]), this, CellRect(i));
        return true;
      }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  return QWidget::event(event);
}

void CColorGridPopup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  for (int i = 0; i < m_nColors; ++i) DrawCell(painter, i);
  DrawMoreColors(painter);
  FrameRect(painter, rect(), palette().color(QPalette::Dark));
}

void CColorGridPopup::DrawCell(QPainter& painter, int i) const {
  const QRect cell = CellRect(i);
  // The opening colour's item keeps its highlight while another is hot, so two items can be lit at
  // once.
  if (i == m_nHot || i == m_nChosen) {
    painter.fillRect(cell, kHotFill);
    FrameRect(painter, cell, kHotFrame);
  } else {
    painter.fillRect(cell, palette().color(QPalette::Base));
  }
  // One pixel more than the margin leaves highlight visible between the two frames: an 18-pixel
  // box holds a 12-pixel swatch.
  const int inset = m_nMargin + 1;
  const QRect swatch = cell.adjusted(inset, inset, -inset, -inset);
  painter.fillRect(swatch, ToQColor(NamedColorTable[i].color));
  FrameRect(painter, swatch, palette().color(QPalette::Dark));
}

void CColorGridPopup::DrawMoreColors(QPainter& painter) const {
  QRect box = m_rcMoreColors.adjusted(0, 2 * m_nMargin, 0, 0);
  painter.fillRect(box, palette().color(QPalette::Base));
  const int left = m_rcMoreColors.left() + 2 * m_nMargin;
  const int width = m_rcMoreColors.width() - 4 * m_nMargin;
  painter.fillRect(left, m_rcMoreColors.top(), width, 1, palette().color(QPalette::Dark));
  painter.fillRect(left, m_rcMoreColors.top() + 1, width, 1, palette().color(QPalette::Light));
  box.adjust(1, 1, -1, -1);
  if (m_nHot == kMoreColorsItem || m_nChosen == kMoreColorsItem) {
    painter.fillRect(box, kHotFill);
    FrameRect(painter, box, kHotFrame);
  } else {
    painter.fillRect(box, palette().color(QPalette::Base));
  }
  painter.setFont(m_font);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, m_strMoreColors);
}

// Takes a cell index or kMoreColorsItem, never kNoItem, which would index the table at -1. Callers
// filter that out.
void CColorGridPopup::SetHot(int item) {
  // Only the two items that change are painted again.
  update(ItemRect(m_nHot));
  // Must change between the two updates: the first needs the old item's area, the second the new
  // one's.
  m_nHot = item;
  update(ItemRect(m_nHot));
  AnnounceFocus(item);
  if (item == kMoreColorsItem) {
    // The entry has no colour of its own, so the preview returns to the opening one; m_crResult is
    // left for EndSelection to settle.
    emit ColorPickChanged(m_crInitial);
  } else {
    m_crResult = NamedColorTable[item].color;
    emit ColorPickChanged(m_crResult);
  }
}

void CColorGridPopup::mouseMoveEvent(QMouseEvent* event) {
  // Taking off the margin lets plain division find the cell: at 96 dpi (45, 25) becomes (43, 23),
  // which is row 1, column 2, item 16.
  const QPoint point = event->position().toPoint() - QPoint(m_nMargin, m_nMargin);
  int item = kNoItem;
  if (m_rcMoreColors.contains(point)) {
    item = kMoreColorsItem;
  } else {
    // Truncating division, so the margin left of and above the grid still counts as row or column 0.
    const int row = point.y() / m_nBoxSize;
    const int column = point.x() / m_nBoxSize;
    if (row >= 0 && row < m_nRows && column >= 0 && column < m_nColumns && row * m_nColumns + column < m_nColors)
      item = row * m_nColumns + column;
  }
  if (item != kNoItem && item != m_nHot) SetHot(item);
}

void CColorGridPopup::mousePressEvent(QMouseEvent* event) {
  // A press anywhere keeps the popup open: the release decides.
  event->accept();
}

void CColorGridPopup::mouseReleaseEvent(QMouseEvent* event) {
  // m_rcWindow is in screen coordinates, hence the global position. A release inside before any
  // item is hot confirms the opening colour.
  EndSelection(m_rcWindow.contains(event->globalPosition().toPoint()));
}

void CColorGridPopup::keyPressEvent(QKeyEvent* event) {
  const int last = m_nColors - 1;
  const int key = event->key();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      EndSelection(true);
      return;
    case Qt::Key_Escape:
      m_crResult = m_crInitial;
      EndSelection(false);
      return;
    case Qt::Key_Right:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Up:
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // Stays in force when nothing is hot yet, so the first arrow key lands on the entry. From there
  // Right or Down goes to cell 0, Left or Up to cell 139.
  int next = kMoreColorsItem;
  if (m_nHot == kMoreColorsItem) {
    next = (key == Qt::Key_Right || key == Qt::Key_Down) ? 0 : last;
  } else if (m_nHot >= 0) {
    const int row = m_nHot / m_nColumns;
    const int column = m_nHot % m_nColumns;
    switch (key) {
      case Qt::Key_Right:
        // Right and Left run on across row ends, from 13 to 14. Down and Up keep the column and
        // leave the grid for the entry: Down from 130 and Up from 5 both reach it.
        next = m_nHot == last ? kMoreColorsItem : m_nHot + 1;
        break;
      case Qt::Key_Left:
        next = m_nHot == 0 ? kMoreColorsItem : m_nHot - 1;
        break;
      case Qt::Key_Down:
        next = row == m_nRows - 1 ? kMoreColorsItem : m_nHot + m_nColumns;
        break;
      default:
        next = row == 0 ? kMoreColorsItem : (row - 1) * m_nColumns + column;
        break;
    }
  }
  SetHot(next);
}

void CColorGridPopup::closeEvent(QCloseEvent* event) {
  // The colour dialog's answer ends the selection; the popup stays until then.
  if (m_bDialogOpen) {
    event->ignore();
    return;
  }
  // Qt closes popups on its own too, when the application loses the focus for one.
  if (!m_bEnded) EndSelection(false);
  QWidget::closeEvent(event);
}

// Does nothing once ended or while the dialog runs, so events arriving in the dialog's own event
// loop cannot finish the selection a second time.
void CColorGridPopup::EndSelection(bool ok) {
  if (m_bEnded || m_bDialogOpen) return;
  if (ok && m_nHot == kMoreColorsItem) {
    // Set before hide() and exec(), so that a close request meanwhile is refused by closeEvent;
    // closing would delete this object under the running dialog.
    m_bDialogOpen = true;
    // A visible popup would keep the pointer and the keys from the dialog.
    hide();
    QPointer<QColorDialog> dialog = new QColorDialog(ToQColor(m_crInitial), m_pPicker ? m_pPicker->window() : nullptr);
    dialog->setWindowModality(Qt::ApplicationModal);
    ok = dialog->exec() == QDialog::Accepted && dialog;
    if (ok) m_crResult = FromQColor(dialog->selectedColor());
    delete dialog;
    m_bDialogOpen = false;
  }
  // Drops the colour of the last hot cell, which SetHot had already stored.
  if (!ok) m_crResult = m_crInitial;
  // Set ahead of the signals and close(), so closeEvent does not report a cancellation after the
  // result.
  m_bEnded = true;
  if (ok)
    emit ColorPickOk(m_crResult);
  else
    emit ColorPickCancel(m_crResult);
  close();
}
