/*
 * Hides the rows of a tree list that don't match a text box and writes counts and summed lengths
 * into a label. A text change runs Apply directly, and Apply ends in UpdateStatus. Changes to the
 * list's model or selection start zero-length timers instead, so that work waits for the event
 * loop. Both passes read texts and flags from the items themselves, so no copy has to be kept in
 * step.
 */
#include "ui/track_list_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "platform/dialogs/controls.h"
#include "settings/playlist_entry.h"
#include "tracks/track_importer.h"
#include "ui/track_list_sort.h"
#include "ui/track_row.h"

namespace {

QString Tracks(int count) {
  return count == 1 ? QCoreApplication::translate("TrackListFilter", "1 track")
                    : QCoreApplication::translate("TrackListFilter", "%1 tracks").arg(count);
}

QString Length(int seconds) { return platform::ToQString(tracks::FormatLength(seconds)); }

}  // namespace

TrackListFilter::TrackListFilter(QTreeWidget* list, QLineEdit* box, QLabel* status)
    : QObject(list), m_pList(list), m_pBox(box), m_pStatus(status) {
  m_pBox->setClearButtonEnabled(true);
  m_pBox->setPlaceholderText(tr("Filter by title, artist or file"));
  m_pBox->setAccessibleName(tr("Filter"));
  m_pBox->installEventFilter(this);
  m_pStatus->setAccessibleName(tr("Playlist status"));
  m_pStatus->setTextFormat(Qt::PlainText);
  m_statusLater.setSingleShot(true);
  m_applyLater.setSingleShot(true);
  connect(&m_statusLater, &QTimer::timeout, this, &TrackListFilter::UpdateStatus);
  connect(&m_applyLater, &QTimer::timeout, this, &TrackListFilter::Apply);
  connect(m_pBox, &QLineEdit::textChanged, this, &TrackListFilter::Apply);
  // Starting a pending timer again only restarts it, so 50 rows changed in one go lead to one
  // status pass.
  const auto later = [this] { m_statusLater.start(0); };
  QAbstractItemModel* model = m_pList->model();
  connect(model, &QAbstractItemModel::rowsInserted, this, [this, later] {
    // New rows are filtered like the others.
    if (!m_pBox->text().isEmpty()) m_applyLater.start(0);
    later();
  });
  connect(model, &QAbstractItemModel::rowsRemoved, this, later);
  connect(model, &QAbstractItemModel::modelReset, this, later);
  connect(model, &QAbstractItemModel::dataChanged, this, later);
  connect(m_pList->selectionModel(), &QItemSelectionModel::selectionChanged, this, later);
  UpdateStatus();
}

// Returning true keeps the key from the box. Escape in an empty box returns false and travels on
// as usual; clear() emits textChanged, which brings the rows back through Apply.
bool TrackListFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pBox && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Escape empties a box with text rather than closing the sheet; Down goes on to the rows.
    if (key->key() == Qt::Key_Escape && !m_pBox->text().isEmpty()) {
      m_pBox->clear();
      return true;
    }
    if (key->key() == Qt::Key_Down) {
      m_pList->setFocus();
      return true;
    }
  }
  return false;
}

void TrackListFilter::Apply() {
  const QString text = m_pBox->text().trimmed();
  const int count = m_pList->topLevelItemCount();
  QAbstractItemModel* model = m_pList->model();
  QItemSelection unseen;
  for (int i = 0; i < count; ++i) {
    QTreeWidgetItem* item = m_pList->topLevelItem(i);
    const bool shown = text.isEmpty() || item->text(kFieldTitle).contains(text, Qt::CaseInsensitive) ||
                       item->text(kFieldArtist).contains(text, Qt::CaseInsensitive) ||
                       item->text(kFieldAudio).contains(text, Qt::CaseInsensitive);
    // Touches only rows in the wrong state: for a hidden row that now matches both sides are true,
    // so it is shown.
    if (item->isHidden() == shown) item->setHidden(!shown);
    // Collected here and deselected in one call after the loop, so the selection model reports one
    // change rather than one per row.
    if (!shown && item->isSelected()) unseen.select(model->index(i, 0), model->index(i, model->columnCount() - 1));
  }
  if (!unseen.isEmpty()) m_pList->selectionModel()->select(unseen, QItemSelectionModel::Deselect);
  UpdateStatus();
}

void TrackListFilter::UpdateStatus() {
  // Apply's deselection may have started this timer through selectionChanged; stopping it saves a
  // second pass that would write the same line.
  m_statusLater.stop();
  const int count = m_pList->topLevelItemCount();
  int shown = 0;
  int selected = 0;
  int seconds = 0;
  int selectedSeconds = 0;
  for (int i = 0; i < count; ++i) {
    const QTreeWidgetItem* item = m_pList->topLevelItem(i);
    // A negative length counts as 0, so lengths of 100 and -1 add up to 100 seconds.
    const int length = std::max(0, ParseLength(item->text(TrackRow::kLengthColumn)));
    seconds += length;
    if (!item->isHidden()) ++shown;
    if (item->isSelected()) {
      ++selected;
      selectedSeconds += length;
    }
  }
  // The total appears only without a filter and above 0: three rows of unknown length read "3
  // tracks".
  QString text = m_pBox->text().trimmed().isEmpty()
                     ? Tracks(count) + (seconds > 0 ? QStringLiteral(", ") + Length(seconds) : QString())
                     : tr("%1 of %2 match").arg(shown).arg(Tracks(count));
  if (selected > 0)
    text += QStringLiteral(" \u00B7 ") + tr("%1 selected").arg(selected) +
            (selectedSeconds > 0 ? QStringLiteral(", ") + Length(selectedSeconds) : QString());
  m_pStatus->setText(text);
}
