#include "ui/track_row_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>  // std::max, std::max_element
#include <optional>

#include "platform/dialogs/controls.h"
#include "settings/track_analysis.h"
#include "ui/playlist_rows.h"

TrackRowDelegate::TrackRowDelegate(int audioColumn, int iconSize, QObject* parent)
    : QStyledItemDelegate(parent), m_nAudioColumn(audioColumn), m_nIconSize(iconSize) {}

QString TrackRowDelegate::FileName(const QString& path) {
  // Stored lists may come from Windows, with its separator.
  const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return slash < 0 || slash + 1 == path.size() ? path : path.mid(slash + 1);
}

void TrackRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (index.column() == m_nSoundColumn) option->text = index.data(Qt::AccessibleTextRole).toString();
  if (index.column() != m_nAudioColumn) {
    // Another column's picture (the text a track carries) follows its text, so that texts line up.
    option->decorationPosition = QStyleOptionViewItem::Right;
    return;
  }
  // The room for a cover is kept on every row, so that names line up; the list takes every row's height
  // from its first one, which is thus as high as a row with a picture.
  option->features |= QStyleOptionViewItem::HasDecoration;
  option->decorationSize = QSize(m_nIconSize, m_nIconSize);
  option->text = FileName(option->text);
  option->textElideMode = Qt::ElideMiddle;
}

void TrackRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (index.column() != m_nSoundColumn) return QStyledItemDelegate::paint(painter, option, index);
  // The style draws the cell's background, selection and focus; the waveform and the text go on it.
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  const QString text = cell.text;
  cell.text.clear();
  const QWidget* widget = cell.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
  const bool selected = cell.state.testFlag(QStyle::State_Selected);
  const QPalette::ColorGroup group = cell.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  const QColor ink = cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
  QRect room = cell.rect.adjusted(3, 3, -3, -3);
  painter->save();
  const QStringList fields = index.data(kSoundFieldsRole).toStringList();
  if (const auto points = fields.isEmpty() ? std::nullopt : ParseWaveformField(platform::FromQString(fields[0]))) {
    // One bar of a pixel for every two, each the highest peak of its share of the points, mirrored
    // about the middle as a waveform is drawn; scaled to the track's own highest, since the loudness
    // beside it tells the level and a quiet track's shape would otherwise be a line.
    const int bars = kWaveformWidth / 2;
    const qreal middle = room.top() + room.height() / 2.0;
    const qreal half = room.height() / 2.0;
    const int highest = std::max<int>(1, *std::max_element(points->begin(), points->end()));
    painter->setPen(Qt::NoPen);
    painter->setBrush(ink);
    for (int bar = 0; bar < bars; ++bar) {
      const auto from = points->begin() + bar * kWaveformPoints / bars;
      const auto to = points->begin() + (bar + 1) * kWaveformPoints / bars;
      const qreal height = std::max(0.5, half * *std::max_element(from, to) / highest);
      painter->drawRect(QRectF(room.left() + bar * 2, middle - height, 1, 2 * height));
    }
    room.setLeft(room.left() + kWaveformWidth + 4);
  }
  const bool known = fields.size() == 2 && !fields[1].isEmpty();
  QColor textInk = ink;
  if (!known && !selected) textInk = cell.palette.color(QPalette::Disabled, QPalette::Text);
  painter->setPen(textInk);
  painter->setFont(cell.font);
  painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                    cell.fontMetrics.elidedText(text, Qt::ElideRight, std::max(0, room.width())));
  painter->restore();
}

QWidget* TrackRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  if (std::find(m_arrEditable.begin(), m_arrEditable.end(), index.column()) == m_arrEditable.end()) return nullptr;
  auto* edit = new QLineEdit(parent);
  edit->setFrame(false);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|]*")), edit));
  (void)option;
  return edit;
}

void TrackRowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  auto* edit = qobject_cast<QLineEdit*>(editor);
  if (edit == nullptr || edit->text() == index.data(Qt::EditRole).toString()) return;
  const QString text = edit->text();
  auto* list = qobject_cast<QTreeWidget*>(parent());
  std::function<void()> change = [model, index, text] { model->setData(index, text, Qt::EditRole); };
  // Another file: what was read from the old one (its length, waveform and loudness) goes with it, as
  // it does when the track dialog names another file.
  if (index.column() == m_nAudioColumn && list != nullptr)
    change = [list, index, text] {
      if (QTreeWidgetItem* row = list->itemFromIndex(index)) SetRowAudio(*row, platform::FromQString(text));
    };
  if (m_commit)
    m_commit(change);
  else
    change();
}

bool TrackRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
  if (event->type() == QEvent::ToolTip && index.isValid() && index.column() == m_nAudioColumn) {
    const QString path = index.data().toString();
    if (path.isEmpty()) {
      QToolTip::hideText();
    } else {
      const bool web = path.contains(QLatin1String("://"));
      QToolTip::showText(event->globalPos(), web ? path : QDir::toNativeSeparators(path), view,
                         view->visualRect(index));
    }
    return true;
  }
  return QStyledItemDelegate::helpEvent(event, view, option, index);
}
