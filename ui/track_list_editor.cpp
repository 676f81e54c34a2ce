/*
 * Turns keys, mouse moves, drags and drops on a track list into changes of its rows. Event filters
 * on the list and its viewport pick the action, and the changes to the rows run inside
 * m_pHistory->Record, so that each becomes one step to undo. Sorting, moving and removing take all
 * rows out and put them back in one pass; since that loses the selection, the methods that need it
 * read it beforehand. ImportFiles reads files on a worker thread, collects the results in an event
 * loop of its own and inserts the rows together at the end.
 */
#include "ui/track_list_editor.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>
#include <QUrl>
#include <algorithm>  // std::clamp, std::max
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/dialogs/controls.h"
#include "platform/dialogs/dialog_base.h"
#include "settings/playlist_entry.h"
#include "tracks/audio_paths.h"
#include "tracks/playlist_file.h"
#include "tracks/track_importer.h"
#include "tracks/track_reader.h"
#include "ui/playlist_rows.h"
#include "ui/track_details.h"
#include "ui/track_list_history.h"
#include "ui/track_list_sort.h"
#include "ui/track_row.h"
#include "ui/track_row_delegate.h"
#include "ui/track_sound_reader.h"

namespace {

// Data of this format holds only the list's identity, not the rows: a drop moves whatever is
// selected in the list.
constexpr const char* kRowsFormat = "application/x-plumora-track-rows";
// With 13 files refused, ten are named and the message ends with "and 3 more."
constexpr int kRefusedShown = 10;

// Marks the selected rows, read from the selection's ranges in one pass.
std::vector<char> SelectedRows(const QTreeWidget* list) {
  std::vector<char> selected(static_cast<std::size_t>(list->topLevelItemCount()), 0);
  for (const QItemSelectionRange& range : list->selectionModel()->selection()) {
    // Rows under a parent are numbered within it, so their numbers would mark the wrong entries
    // here.
    if (range.parent().isValid()) continue;
    for (int row = range.top(); row <= range.bottom(); ++row) selected[static_cast<std::size_t>(row)] = 1;
  }
  return selected;
}

// The marked rows as a selection of whole rows, one range for each run of them.
QItemSelection RowRuns(const QTreeWidget* list, const std::vector<char>& rows) {
  QAbstractItemModel* model = list->model();
  const int last = model->columnCount() - 1;
  QItemSelection selection;
  for (std::size_t i = 0; i < rows.size();) {
    if (!rows[i]) {
      ++i;
      continue;
    }
    // For the marks 0 1 1 0 1 this gives two ranges, rows 1 to 2 and row 4. Few ranges keep a
    // large selection cheap.
    std::size_t end = i;
    while (end + 1 < rows.size() && rows[end + 1]) ++end;
    selection.append(
        QItemSelectionRange(model->index(static_cast<int>(i), 0), model->index(static_cast<int>(end), last)));
    i = end + 1;
  }
  return selection;
}

// A row without the mark, such as one not yet looked for, reads as false and so counts as there.
bool IsMissingRow(const QTreeWidgetItem* row) {
  return row->data(TrackRow::kLengthColumn, TrackRow::kMissingRole).toBool();
}

// The identity a drag of rows carries: this list in this process.
QByteArray ListIdentity(const QTreeWidget* list) {
  // The address alone would not do, as a list in another process may have the same one.
  return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
         QByteArray::number(reinterpret_cast<quintptr>(list));
}

// Addresses that are not local files are left out, so a drag holding only web links gives an empty
// list and is turned down.
QStringList LocalFiles(const QMimeData* data) {
  QStringList files;
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  return files;
}

// The row belongs to no list yet: it has to be inserted or deleted by whoever asked for it.
QTreeWidgetItem* NewRow(const tracks::Track& track) { return new TrackRow(RowTexts(track.Entry())); }

}  // namespace

// A ring in the highlight colour around a list while it has the keyboard: the style's own mark of the
// current row alone is easy to miss.
class FocusRing : public QWidget {
 public:
  // Lies over the whole list, so it lets the mouse through and takes no focus itself. No layout
  // places it: the editor's event filter sets its size and shows it.
  explicit FocusRing(QWidget* list) : QWidget(list) {
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // A pen two pixels wide is centred on its line; moving the line in by one keeps both pixels
    // inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

// The caller owns the result until it hands it on, as to QDrag::setMimeData.
QMimeData* TrackRowsMimeData(const QTreeWidget* list) {
  auto* data = new QMimeData;
  data->setData(kRowsFormat, ListIdentity(list));
  return data;
}

// The list is the parent of this object, which therefore goes when the list does.
TrackListEditor::TrackListEditor(QTreeWidget* list, std::function<void()> remove)
    : QObject(list),
      m_pList(list),
      m_pViewport(list->viewport()),
      m_remove(std::move(remove)),
      m_pDetails(new TrackDetails(list, kFieldAudio, kFieldCover, kLengthColumn)),
      m_pHistory(new TrackListHistory(list, kLengthColumn)),
      m_pSound(new TrackSoundReader(list)),
      m_pDropLine(new QFrame(list->viewport())) {
  auto* delegate = new TrackRowDelegate(kFieldAudio, TrackDetails::kIconSize, m_pList);
  delegate->SetEditableColumns({kFieldAudio, kFieldTitle, kFieldArtist});
  delegate->SetSoundColumn(kSoundColumn);
  // Edits made in a cell pass through the history as well, so they are undone like any other
  // change.
  delegate->SetCommit([this](const std::function<void()>& change) { m_pHistory->Record(tr("Edit"), change); });
  m_pList->setItemDelegate(delegate);
  // F2, or a click on a row already selected that is no double-click, edits the cell in place.
  m_pList->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  m_pList->setAcceptDrops(true);
  m_pList->viewport()->setAcceptDrops(true);
  // Keys and focus changes arrive at the list, mouse and drag events at its viewport, so both are
  // watched.
  m_pList->installEventFilter(this);
  m_pList->viewport()->installEventFilter(this);
  m_pDropLine->setFrameShape(QFrame::HLine);
  m_pDropLine->setLineWidth(2);
  m_pDropLine->setForegroundRole(QPalette::Highlight);
  m_pDropLine->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_pDropLine->hide();
  m_pFocusRing = new FocusRing(m_pList);
  // A click on a heading sorts by its column, a second one the other way round; the sort is one
  // more change, undone as any other.
  QHeaderView* header = m_pList->header();
  header->setSectionsClickable(true);
  connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
    // Clicks on one heading alternate: ascending, descending, ascending. After any other change
    // m_nSortColumn is -1, so the next click starts with ascending again.
    const bool again = column == m_nSortColumn && m_sortOrder == Qt::AscendingOrder;
    SortRows(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
  });
  // Any other change leaves the rows in an order of the user's own.
  connect(m_pHistory->Stack(), &QUndoStack::indexChanged, this, [this] {
    // The sort's own step moves the index too and must not clear the mark it is about to set.
    // Undoing a sort comes here with the flag down and does clear it.
    if (m_bSorting) return;
    m_nSortColumn = -1;
    m_pList->header()->setSortIndicatorShown(false);
  });
}

// Returns false when the user cancels, with the rows untouched and still the caller's to delete.
// On true, rows holds what to insert; those turned down are already deleted. Rows are compared by
// their exact audio text with the list only, so two equal ones among the new rows raise no
// question.
bool TrackListEditor::KeepDuplicatesAsAsked(QList<QTreeWidgetItem*>& rows) {
  std::unordered_set<QString> present;
  present.reserve(static_cast<std::size_t>(m_pList->topLevelItemCount()));
  for (int i = 0; i < m_pList->topLevelItemCount(); ++i) present.insert(m_pList->topLevelItem(i)->text(kFieldAudio));
  qsizetype twice = 0;
  for (const QTreeWidgetItem* row : rows) twice += present.count(row->text(kFieldAudio)) ? 1 : 0;
  if (twice == 0) return true;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Plumora"),
                  rows.size() == 1 ? tr("This track is in the list already.")
                                   : tr("%1 of these %2 tracks are in the list already.").arg(twice).arg(rows.size()),
                  QMessageBox::NoButton, m_pList->window());
  QPushButton* all = box.addButton(tr("Add &All"), QMessageBox::AcceptRole);
  // When all the new rows are in the list already, nothing would be left to add, so this choice is
  // not offered.
  QPushButton* fresh = rows.size() == twice ? nullptr : box.addButton(tr("Add Only &New"), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(fresh != nullptr ? fresh : all);
  box.exec();
  if (box.clickedButton() == all) return true;
  // Without the second button fresh is null, and so may be the clicked button; the null test makes
  // that case a cancel too.
  if (box.clickedButton() != fresh || fresh == nullptr) return false;
  QList<QTreeWidgetItem*> kept;
  for (QTreeWidgetItem* row : rows) {
    if (present.count(row->text(kFieldAudio)))
      delete row;
    else
      kept.append(row);
  }
  rows = kept;
  return true;
}

int TrackListEditor::KnownLength(const QString& audio) const { return m_pDetails->KnownLength(audio); }

void TrackListEditor::KnowLength(const QString& audio, int seconds) { m_pDetails->KnowLength(audio, seconds); }

void TrackListEditor::SortRows(int column, Qt::SortOrder order) {
  // Entry i is the present number of the row that goes to place i. This and the selection are read
  // before the rows are taken out.
  const std::vector<int> sorted = SortedRows(m_pList, column, order);
  const std::vector<char> selected = SelectedRows(m_pList);
  QTreeWidgetItem* current = m_pList->currentItem();
  m_bSorting = true;
  // The function refers to this method's locals, so it has to run before Record returns.
  m_pHistory->Record(tr("Sort"), [&] {
    QTreeWidgetItem* root = m_pList->invisibleRootItem();
    const QList<QTreeWidgetItem*> rows = root->takeChildren();
    QList<QTreeWidgetItem*> ordered;
    ordered.reserve(rows.size());
    for (int row : sorted) ordered.append(rows[row]);
    root->addChildren(ordered);
    std::vector<char> moved(sorted.size());
    // The marks travel with their rows: with sorted = {2, 0, 1} and old row 0 selected, moved
    // becomes {0, 1, 0}.
    for (std::size_t i = 0; i < sorted.size(); ++i) moved[i] = selected[static_cast<std::size_t>(sorted[i])];
    const QItemSelection selection = RowRuns(m_pList, moved);
    // The items are moved, not deleted, so the pointer still holds; only its row number has to be
    // looked up again. NoUpdate leaves the selection to the next call.
    if (current != nullptr)
      m_pList->selectionModel()->setCurrentIndex(m_pList->indexFromItem(current), QItemSelectionModel::NoUpdate);
    m_pList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  });
  m_bSorting = false;
  m_nSortColumn = column;
  m_sortOrder = order;
  m_pList->header()->setSortIndicator(column, order);
  m_pList->header()->setSortIndicatorShown(true);
}

void TrackListEditor::RemoveSelectedRows() {
  const std::vector<char> selected = SelectedRows(m_pList);
  const auto first = std::find(selected.begin(), selected.end(), 1);
  // Without a selection nothing is recorded, which spares the user an undo step that does nothing.
  if (first == selected.end()) return;
  m_pHistory->Record(tr("Remove"), [&] {
    // Taking every row out and putting the rest back costs one pass; removing rows one by one costs
    // a pass each.
    QTreeWidgetItem* root = m_pList->invisibleRootItem();
    const QList<QTreeWidgetItem*> rows = root->takeChildren();
    QList<QTreeWidgetItem*> kept;
    kept.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
      if (selected[static_cast<std::size_t>(i)])
        delete rows[i];
      else
        kept.append(rows[i]);
    }
    root->addChildren(kept);
    // The row that took the first removed one's place is next, so that Delete can go on.
    const int count = static_cast<int>(kept.size());
    if (count == 0) return;
    // Removing rows 1 and 3 of five leaves three and picks min(1, 2) = 1, the former row 2.
    // Removing the last of five picks min(4, 3) = 3, the new last row.
    const int next = std::min(static_cast<int>(first - selected.begin()), count - 1);
    m_pList->selectionModel()->setCurrentIndex(m_pList->model()->index(next, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  });
}

bool TrackListEditor::HasMissingRows() const {
  for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
    if (IsMissingRow(m_pList->topLevelItem(i))) return true;
  return false;
}

// Goes by the marks already set and does not look at the disk: a row whose file has not been
// looked for yet is kept.
void TrackListEditor::RemoveMissingRows() {
  m_pHistory->Record(tr("Remove Missing"), [this] {
    QTreeWidgetItem* root = m_pList->invisibleRootItem();
    const QList<QTreeWidgetItem*> rows = root->takeChildren();
    QList<QTreeWidgetItem*> kept;
    for (QTreeWidgetItem* row : rows) {
      if (IsMissingRow(row))
        delete row;
      else
        kept.append(row);
    }
    root->addChildren(kept);
  });
}

// Only the sign of offset counts. A selection with gaps is gathered into one block by the move,
// and a block at the edge it is pushed towards stays as it is.
void TrackListEditor::StepSelectedRows(int offset) {
  const std::vector<char> selected = SelectedRows(m_pList);
  const auto first = std::find(selected.begin(), selected.end(), 1);
  if (first == selected.end()) return;
  const int top = static_cast<int>(first - selected.begin());
  // Searches from the end: with six rows and row 4 the last one selected, the distance to rend is
  // 5, less 1 gives 4.
  const int bottom = static_cast<int>(selected.rend() - std::find(selected.rbegin(), selected.rend(), 1)) - 1;
  const int count = static_cast<int>(selected.size());
  // Targets are counted in the rows as they stand before the move. To go down past one row, a
  // block ending at row 2 needs target 4, so that row 3 falls before it.
  if (offset < 0 && top > 0)
    MoveSelectedRows(top - 1);
  else if (offset > 0 && bottom < count - 1)
    MoveSelectedRows(bottom + 2);
}

void TrackListEditor::MoveSelectedRows(int index) {
  m_pHistory->Record(tr("Move"), [&] { MoveRows(index); });
}

// Gathers the selected rows, in their order, in front of the row that index names before the move;
// index may equal the row count, for the end. MoveSelectedRows wraps this in a step of the
// history.
void TrackListEditor::MoveRows(int index) {
  const std::vector<char> selected = SelectedRows(m_pList);
  QTreeWidgetItem* root = m_pList->invisibleRootItem();
  const QList<QTreeWidgetItem*> rows = root->takeChildren();
  QList<QTreeWidgetItem*> before;
  QList<QTreeWidgetItem*> block;
  QList<QTreeWidgetItem*> after;
  // Rows A B C D E with B and D selected and index 5 become A C E, then B D, with nothing after.
  // The block then starts at row 3, the size of before.
  for (qsizetype i = 0; i < rows.size(); ++i)
    (selected[static_cast<std::size_t>(i)] ? block : i < index ? before : after).append(rows[i]);
  const int first = static_cast<int>(before.size());
  root->addChildren(before + block + after);
  // Checked only after the rows are back in the list; leaving earlier would lose them.
  if (block.isEmpty()) return;
  QAbstractItemModel* model = m_pList->model();
  const QItemSelection moved(model->index(first, 0),
                             model->index(first + static_cast<int>(block.size()) - 1, model->columnCount() - 1));
  m_pList->selectionModel()->select(moved, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // NoUpdate keeps the whole block selected while its first row becomes the current one.
  m_pList->selectionModel()->setCurrentIndex(model->index(first, 0), QItemSelectionModel::NoUpdate);
}

// Takes files, folders and playlists, and returns only when the reading has ended or was cancelled
// and the messages were answered. The list stays as it is until all rows go in at index, which is
// brought into range at that point.
void TrackListEditor::ImportFiles(const QStringList& paths, int index) {
  std::string error;
  const std::unique_ptr<tracks::TrackReader> reader = tracks::StartTrackReader(&error);
  if (!reader) {
    platform::AfxMessageBox(
        m_pList->window(),
        platform::FromQString(
            tr("The tracks cannot be read: the reader is missing (%1).").arg(QString::fromStdString(error))));
    return;
  }
  // What the reading thread hands over; this thread takes it in turns of its event loop.
  struct Batch {
    // Held for each access while the worker runs. Once the worker is joined, unread is read
    // without it.
    std::mutex mutex;
    std::vector<std::string> files;
    std::unordered_map<std::size_t, tracks::Track> listed;  // by file: the track a playlist names
    QStringList unread;                                     // playlists that could not be read
    std::size_t total = 0;
    std::vector<std::pair<std::size_t, tracks::ImportResult>> results;
    bool done = false;
  } batch;
  // Receives the queued calls of take. Calls still waiting when this method returns are dropped
  // with it; otherwise they would run on locals that are gone.
  QObject wake;
  QList<QTreeWidgetItem*> rows;
  QStringList refused;
  QString coverWarning;  // said once for the whole batch
  int coversLost = 0;
  std::unique_ptr<QProgressDialog> progress;
  bool cancelled = false;
  bool done = false;
  // Takes what the reading thread handed over, in whichever turn of the event loop comes first.
  auto take = [&] {
    std::vector<std::pair<std::size_t, tracks::ImportResult>> results;
    std::size_t total = 0;
    {
      const std::lock_guard lock(batch.mutex);
      // Swapping empties the shared list in a moment, so the worker is not held up while rows are
      // built. done is read under the same lock, so it is not seen as true while results before it
      // are left behind.
      results.swap(batch.results);
      done = batch.done;
      total = batch.total;
    }
    // Results that arrive after a cancel are dropped; the rows already made stay.
    if (cancelled) return;
    for (auto& [i, result] : results) {
      if (const std::optional<tracks::Track>& track = result.track) {
        if (!result.warning.empty() && coverWarning.isEmpty()) coverWarning = QString::fromStdString(result.warning);
        coversLost += !result.warning.empty();
        rows.append(NewRow(*track));
        m_pDetails->KnowLength(platform::ToQString(track->audio), track->lengthSeconds);
      } else {
        // The lock above ended with its block, as a std::mutex must not be locked twice by one
        // thread.
        const std::lock_guard lock(batch.mutex);
        // A track of a playlist whose file is not here (or is on the web) comes as the list says.
        if (auto it = batch.listed.find(i); it != batch.listed.end()) {
          rows.append(NewRow(it->second));
          if (it->second.lengthSeconds >= 0)
            m_pDetails->KnowLength(platform::ToQString(it->second.audio), it->second.lengthSeconds);
        } else {
          refused << QString::fromStdString(batch.files[i]) + QStringLiteral(": ") +
                         QString::fromStdString(result.reason);
        }
      }
    }
    if (progress) {
      // The total is 0 until the worker has listed the files, which shows a busy bar without an
      // end. Later 12 rows and 3 refusals out of 40 show as 15 of 40.
      progress->setMaximum(static_cast<int>(total));
      progress->setValue(static_cast<int>(rows.size() + refused.size()));
    }
  };
  // Called on the worker, it only queues: take runs on the thread that wake lives in, where rows
  // and widgets may be touched.
  auto post = [&wake, &take] { QMetaObject::invokeMethod(&wake, take, Qt::QueuedConnection); };
  std::vector<std::string> given;
  for (const QString& path : paths) given.push_back(path.toStdString());
  // Folders are listed and files read off this thread, so that the sheet keeps answering (and
  // Cancel works) whatever a file or a folder does.
  std::thread worker([&, given = std::move(given)] {
    std::vector<std::string> files;
    std::unordered_map<std::size_t, tracks::Track> listed;
    for (const std::string& path : given) {
      if (!tracks::IsPlaylistFileName(path)) {
        for (std::string& file : tracks::ExpandAudioPaths(path)) files.push_back(std::move(file));
        continue;
      }
      // A playlist's tracks are read as files; one that cannot be read still comes as the list names it.
      std::string reason;
      std::vector<tracks::Track> tracks = tracks::ReadPlaylistFile(path, &reason);
      if (tracks.empty()) {
        const std::lock_guard lock(batch.mutex);
        batch.unread << QString::fromStdString(path) + QStringLiteral(": ") + QString::fromStdString(reason);
      }
      for (tracks::Track& track : tracks) {
        // The path is copied out before the track is moved into listed. The key is the file's
        // place in files, the same number that comes back with its result.
        files.push_back(platform::ToUtf8(track.audio));
        listed.emplace(files.size() - 1, std::move(track));
      }
    }
    {
      const std::lock_guard lock(batch.mutex);
      // Copied, not moved, because the import below still goes through files. The batch has to be
      // filled before the first result, since take looks up names and listed tracks by number.
      batch.files = files;
      batch.listed = std::move(listed);
      batch.total = files.size();
    }
    // Lets the progress learn the total before the first file has been read.
    post();
    reader->ImportInOrder(files, [&](std::size_t i, tracks::ImportResult&& result) {
      const std::lock_guard lock(batch.mutex);
      batch.results.emplace_back(i, std::move(result));
      // Queued, so take does not run here and cannot wait for the lock this thread is holding.
      post();
      return true;
    });
    const std::lock_guard lock(batch.mutex);
    batch.done = true;
    // The loop below sleeps until an event comes; without this one it might not notice that the
    // work is done.
    post();
  });

  QTimer showLater;
  showLater.setSingleShot(true);
  // A short import finishes before the timer fires and shows no progress at all.
  QObject::connect(&showLater, &QTimer::timeout, &wake, [&] {
    if (done || cancelled) return;
    progress = std::make_unique<QProgressDialog>(tr("Adding tracks..."), tr("Cancel"), 0, 0, m_pList->window());
    progress->setWindowTitle(tr("Plumora"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
    QObject::connect(progress.get(), &QProgressDialog::canceled, progress.get(), [&] {
      // Ends the waiting loop, while Cancel ends a read under way so that the worker can be joined
      // soon.
      cancelled = true;
      reader->Cancel();
    });
    progress->setValue(0);
  });
  showLater.start(std::max(0, m_nProgressDelayMs));
  while (!done && !cancelled) {
    // Until the progress shows, keys and clicks wait for the import: the sheet must not close under it.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                    (progress ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents));
  }
  // Cancel keeps what was handed over before it; the readers are ended, so the thread ends at once.
  if (cancelled) reader->Cancel();
  // From here on nothing else uses the batch. The worker refers to this method's locals, so no way
  // out may come before this.
  worker.join();
  progress.reset();
  refused = batch.unread + refused;
  // On Cancel the rows are in no list, so they are deleted here. The files that could not be read
  // are still reported below.
  if (!KeepDuplicatesAsAsked(rows)) {
    qDeleteAll(rows);
    rows.clear();
  }
  // One step for the whole batch, so a single undo takes all its rows out again.
  if (!rows.isEmpty())
    m_pHistory->Record(tr("Add Tracks"),
                       [&] { m_pList->insertTopLevelItems(std::clamp(index, 0, m_pList->topLevelItemCount()), rows); });
  if (refused.isEmpty() && coverWarning.isEmpty()) return;
  QString text;
  if (!refused.isEmpty()) {
    text = refused.size() == 1 ? tr("This file was not added:") + u'\n'
                               : tr("These %1 files were not added:").arg(refused.size()) + u'\n';
    text += refused.mid(0, kRefusedShown).join('\n');
    if (refused.size() > kRefusedShown) text += u'\n' + tr("and %1 more.").arg(refused.size() - kRefusedShown);
  }
  if (!coverWarning.isEmpty()) {
    if (!text.isEmpty()) text += QStringLiteral("\n\n");
    // Keeps what follows the first colon and the space after it: "cover: too large" has the colon
    // at 5, and the text from 7 is "too large". Only the first warning's reason is told, whatever
    // the number of tracks.
    const QString why = coverWarning.mid(coverWarning.indexOf(':') + 2);
    text += coversLost == 1 ? tr("One track was added without its cover: %1.").arg(why)
                            : tr("%1 tracks were added without their covers: %2.").arg(coversLost).arg(why);
  }
  platform::AfxMessageBox(m_pList->window(), platform::FromQString(text));
}

void TrackListEditor::FitColumns() {
  // The texts' columns share what the viewport leaves beside the others (the length, the sound), in the
  // proportions they have, so that a vertical scroll bar coming or going covers nothing and adds no
  // horizontal one. The slack of four pixels is what the columns were first given beside the list's
  // borders.
  constexpr int kTextColumns[] = {kFieldAudio, kFieldTitle, kFieldArtist};
  int others = 0;
  for (int column = 0; column < m_pList->columnCount(); ++column)
    if (std::find(std::begin(kTextColumns), std::end(kTextColumns), column) == std::end(kTextColumns) &&
        !m_pList->isColumnHidden(column))
      others += m_pList->columnWidth(column);
  const int target = m_pViewport->width() - 4 - others;
  int total = 0;
  for (int column : kTextColumns) total += m_pList->columnWidth(column);
  // Rounding down loses less than a pixel for each of the three columns, so a difference below 3
  // counts as fitted; otherwise each resize would shave them again. A total of 0 would be divided
  // by.
  if (total <= 0 || target <= 0 || std::abs(total - target) < static_cast<int>(std::size(kTextColumns))) return;
  // Widths of 100, 200 and 100 with a target of 600 become 150, 300 and 150. The product is formed
  // in 64 bits so that it cannot overflow an int.
  for (int column : kTextColumns)
    m_pList->setColumnWidth(column,
                            static_cast<int>(static_cast<qint64>(m_pList->columnWidth(column)) * target / total));
}

// Gives a place between rows, from 0 to the row count, as MoveRows expects it. For a row covering
// pixels 60 to 79 the centre is 69: a drop at 68 goes before the row, one at 69 after it. Below
// the last row it means the end.
int TrackListEditor::DropRow(const QPoint& pos) const {
  const QModelIndex index = m_pList->indexAt(pos);
  if (!index.isValid()) return m_pList->topLevelItemCount();
  const QRect rect = m_pList->visualRect(index);
  return pos.y() >= rect.center().y() ? index.row() + 1 : index.row();
}

void TrackListEditor::ShowDropLine(int row) {
  const int count = m_pList->topLevelItemCount();
  QAbstractItemModel* model = m_pList->model();
  int y = 0;
  if (row < count)
    y = m_pList->visualRect(model->index(row, 0)).top();
  else if (count > 0)
    y = m_pList->visualRect(model->index(count - 1, 0)).bottom() + 1;
  // Three pixels high around the border between two rows: for a border at 40 it covers 39 to 41.
  m_pDropLine->setGeometry(0, y - 1, m_pList->viewport()->width(), 3);
  m_pDropLine->show();
  m_pDropLine->raise();
}

// Returning true ends the event here, before the list's own handling; false lets the list handle
// it as usual.
bool TrackListEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pList) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut || event->type() == QEvent::Resize) {
      m_pFocusRing->setGeometry(m_pList->rect());
      m_pFocusRing->setVisible(m_pList->hasFocus());
      m_pFocusRing->raise();
    }
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
        // What Delete does is up to the owner, through the function given to the constructor.
        m_remove();
        return true;
      }
      if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && key->modifiers() == Qt::AltModifier) {
        StepSelectedRows(key->key() == Qt::Key_Up ? -1 : 1);
        return true;
      }
    }
    return false;
  }
  if (watched != m_pViewport) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QModelIndex index = m_pList->indexAt(mouse->position().toPoint());
      // Only a plain left press on a selected row may start a drag. With Ctrl or Shift held, or on
      // an unselected row, the list's own selecting goes on undisturbed.
      m_bPressOnSelection = mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier &&
                            index.isValid() && m_pList->selectionModel()->isSelected(index);
      m_ptPress = mouse->position().toPoint();
      return false;
    }
    case QEvent::MouseButtonRelease:
      m_bPressOnSelection = false;
      return false;
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!m_bPressOnSelection || !(mouse->buttons() & Qt::LeftButton)) return false;
      // The selection is what is dragged: the view must not turn the move into a new selection.
      if ((mouse->position().toPoint() - m_ptPress).manhattanLength() < QApplication::startDragDistance()) return true;
      // Cleared first because exec runs until the drop, and the release that ends the drag may not
      // reach this filter.
      m_bPressOnSelection = false;
      auto* drag = new QDrag(m_pList);
      drag->setMimeData(TrackRowsMimeData(m_pList));
      drag->exec(Qt::MoveAction);
      return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      const QMimeData* data = drag->mimeData();
      // Rows dragged from another list carry another identity and no files, so they are turned
      // down.
      const bool rows = data->data(kRowsFormat) == ListIdentity(m_pList);
      if (!rows && LocalFiles(data).isEmpty()) {
        drag->ignore();
        m_pDropLine->hide();
        return true;
      }
      // Files are offered as a copy, so that the program they come from does not take them for
      // moved and remove them.
      drag->setDropAction(rows ? Qt::MoveAction : Qt::CopyAction);
      drag->accept();
      ShowDropLine(DropRow(drag->position().toPoint()));
      return true;
    }
    case QEvent::DragLeave:
      m_pDropLine->hide();
      return true;
    case QEvent::Resize:
      FitColumns();
      return false;
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      m_pDropLine->hide();
      // Worked out during the drop, while the position still fits what is on screen; the import
      // queued below runs later and is given only the row.
      const int row = DropRow(drop->position().toPoint());
      const QMimeData* data = drop->mimeData();
      if (data->data(kRowsFormat) == ListIdentity(m_pList)) {
        drop->setDropAction(Qt::MoveAction);
        drop->accept();
        MoveSelectedRows(row);
        return true;
      }
      const QStringList files = LocalFiles(data);
      if (files.isEmpty()) return true;
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      // The file manager waits for the drop to end: the import runs once it has.
      QMetaObject::invokeMethod(
          this, [this, files, row] { ImportFiles(files, row); }, Qt::QueuedConnection);
      return true;
    }
    default:
      return false;
  }
}
