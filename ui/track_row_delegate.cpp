#include "ui/track_row_delegate.h"

#include <QAbstractItemView>
#include <QDir>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolTip>

TrackRowDelegate::TrackRowDelegate(int audioColumn, int iconSize, QObject* parent)
    : QStyledItemDelegate(parent), m_nAudioColumn(audioColumn), m_nIconSize(iconSize) {}

QString TrackRowDelegate::FileName(const QString& path) {
  // Stored lists may come from Windows, with its separator.
  const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return slash < 0 || slash + 1 == path.size() ? path : path.mid(slash + 1);
}

void TrackRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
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
  const auto change = [model, index, text] { model->setData(index, text, Qt::EditRole); };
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
