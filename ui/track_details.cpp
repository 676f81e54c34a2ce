/*
 * Fills in each row's length, picture and missing-file mark while a worker thread does the
 * reading, so the list stays responsive. Refresh walks the rows in the list's thread and passes
 * what it does not know to Ask and Check, which queue it. Work answers from the worker thread, and
 * Receive, back in the list's thread, stores the answers and starts another walk to show them. The
 * queues, the answers, m_bStop and m_bPosted are shared under m_mutex; the maps and sets are used
 * in the list's thread only.
 */
#include "ui/track_details.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImageReader>
#include <QPixmap>
#include <QStyle>
#include <QThread>
#include <QTreeWidget>
#include <algorithm>  // std::min
#include <filesystem>

#include "platform/dialogs/controls.h"
#include "platform/files.h"
#include "tracks/track_importer.h"
#include "tracks/track_reader.h"
#include "ui/track_row.h"

namespace {

constexpr int kKeyRole = Qt::UserRole + 17;  // the path a row's length or picture was shown for
constexpr int kRowsPerTurn = 1000;
constexpr int kRefreshDelayMs = 50;

bool IsLocalPath(const QString& path) { return !path.isEmpty() && !path.contains(QLatin1String("://")); }

}  // namespace

TrackDetails::TrackDetails(QTreeWidget* list, int audioColumn, int coverColumn, int lengthColumn)
    : QObject(list),
      m_pList(list),
      m_nAudioColumn(audioColumn),
      m_nCoverColumn(coverColumn),
      m_nLengthColumn(lengthColumn) {
  m_refresh.setSingleShot(true);
  connect(&m_refresh, &QTimer::timeout, this, &TrackDetails::Refresh);
  QAbstractItemModel* model = m_pList->model();
  connect(model, &QAbstractItemModel::rowsInserted, this, &TrackDetails::ScheduleRefresh);
  connect(model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
            // True when the changed columns overlap the span from one path column to the other.
            // With paths in columns 1 and 3, a change of 2 to 5 counts and one of 4 to 5 does not.
            const bool paths = from.column() <= std::max(m_nAudioColumn, m_nCoverColumn) &&
                               to.column() >= std::min(m_nAudioColumn, m_nCoverColumn);
            // Empty roles mean that anything may have changed. The keys and icons that Refresh
            // writes carry other roles, so they do not start a new walk.
            if (paths && (roles.isEmpty() || roles.contains(Qt::DisplayRole))) ScheduleRefresh();
          });
  m_pList->viewport()->installEventFilter(this);
}

bool TrackDetails::eventFilter(QObject* watched, QEvent* event) {
  // The type comes first: other events reach here while the list is being destroyed.
  if (!m_bPainted && event->type() == QEvent::Paint && watched == m_pList->viewport()) {
    m_bPainted = true;
    m_pList->viewport()->removeEventFilter(this);
    ScheduleRefresh();
  }
  return false;
}

TrackDetails::~TrackDetails() {
  {
    // The flag is set under the lock so that the worker cannot test it, miss the change and then
    // sleep through the wake-up.
    std::lock_guard lock(m_mutex);
    m_bStop = true;
    m_queue.clear();
    m_checks.clear();
  }
  m_wake.notify_one();
  if (m_pReader) m_pReader->Cancel();
  // Work uses this object's members, so the thread must have ended before they are destroyed. A
  // Receive still posted is dropped by Qt along with the object.
  if (m_worker) m_worker->wait();
}

void TrackDetails::KnowLength(const QString& audio, int seconds) { m_mapLengths[audio] = seconds; }

// Gives -1 both for a path without an answer yet and for one whose stored length is -1, such as a
// web address.
int TrackDetails::KnownLength(const QString& audio) const {
  const auto it = m_mapLengths.find(audio);
  return it == m_mapLengths.end() ? -1 : it->second;
}

void TrackDetails::ScheduleRefresh() {
  // Nothing is walked before the first paint, so a list that is never shown has no files read by a
  // walk.
  if (!m_bPainted) return;
  // A walk under way finishes first: restarting it on every answer would never reach the last rows.
  if (m_bWalking) {
    m_bAgain = true;
    return;
  }
  m_bWalking = true;
  m_nNextRow = 0;
  // Changes that arrive during the delay set m_bAgain, so a burst of them costs one further walk,
  // not one each.
  if (!m_refresh.isActive()) m_refresh.start(kRefreshDelayMs);
}

void TrackDetails::Refresh() {
  const int count = m_pList->topLevelItemCount();
  // A list of 2500 rows takes three turns, ending at 1000, 2000 and 2500, with the event loop
  // running between them. If rows were removed meanwhile and m_nNextRow lies past the end, the
  // loop does nothing and the walk ends.
  const int end = std::min(count, m_nNextRow + kRowsPerTurn);
  for (int i = m_nNextRow; i < end; ++i) {
    QTreeWidgetItem* item = m_pList->topLevelItem(i);
    const QString audio = item->text(m_nAudioColumn);
    // The validity test matters for a row without a path: a key never set also reads as an empty
    // string and would pass for one already shown.
    if (const QVariant key = item->data(m_nLengthColumn, kKeyRole); !key.isValid() || key.toString() != audio) {
      if (auto it = m_mapLengths.find(audio); it != m_mapLengths.end()) {
        item->setText(m_nLengthColumn, platform::ToQString(tracks::FormatLength(it->second)));
        item->setData(m_nLengthColumn, kKeyRole, audio);
      } else {
        if (!item->text(m_nLengthColumn).isEmpty()) item->setText(m_nLengthColumn, QString());
        Ask(audio, false);
      }
    }
    if (IsLocalPath(audio) && m_setChecked.insert(audio).second) Check(audio);
    if (const bool missing = m_setMissing.count(audio) > 0;
        item->data(m_nLengthColumn, TrackRow::kMissingRole).toBool() != missing) {
      item->setData(m_nLengthColumn, TrackRow::kMissingRole, missing);
      item->setIcon(m_nLengthColumn, missing ? m_pList->style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
      item->setToolTip(m_nLengthColumn,
                       missing ? QCoreApplication::translate("TrackDetails", "The file is missing") : QString());
    }
    const QString cover = item->text(m_nCoverColumn);
    // The picture's key lies in column 0 under the same role as the length's key, so the length
    // column must not be column 0.
    if (const QVariant key = item->data(0, kKeyRole); !key.isValid() || key.toString() != cover) {
      if (auto it = m_mapIcons.find(cover); it != m_mapIcons.end()) {
        item->setIcon(0, it->second);
        item->setData(0, kKeyRole, cover);
      } else {
        if (!item->icon(0).isNull()) item->setIcon(0, QIcon());
        Ask(cover, true);
      }
    }
  }
  m_nNextRow = end;
  if (end < count) {
    m_refresh.start(0);
    return;
  }
  m_bWalking = false;
  if (m_bAgain) {
    m_bAgain = false;
    ScheduleRefresh();
  }
}

void TrackDetails::Check(const QString& path) {
  {
    std::lock_guard lock(m_mutex);
    m_checks.push_back(path.toStdString());
  }
  StartWorker();
  m_wake.notify_one();
}

void TrackDetails::StartWorker() {
  if (m_worker) return;
  // The reader is made before the thread starts, because Work uses the pointer without the lock.
  m_pReader = tracks::StartTrackReader();
  m_worker.reset(QThread::create([this] { Work(); }));
  m_worker->start();
}

void TrackDetails::Ask(const QString& path, bool cover) {
  // Each path is asked for once as audio and once as cover, the prefix keeping the two apart;
  // later walks that still lack the answer return here. A file changed afterwards is not read
  // again.
  if (!m_setAsked.insert((cover ? QLatin1String("c:") : QLatin1String("a:")) + path).second) return;
  if (!IsLocalPath(path)) {
    // Nothing to read: an address on the web, or no file at all.
    if (cover)
      m_mapIcons[path] = QIcon();
    else
      m_mapLengths[path] = -1;
    // During a walk this only sets m_bAgain, so the row shows the value in the next walk.
    ScheduleRefresh();
    return;
  }
  {
    std::lock_guard lock(m_mutex);
    m_queue.emplace_back(path.toStdString(), cover);
  }
  StartWorker();
  m_wake.notify_one();
}

void TrackDetails::Work() {
  for (;;) {
    std::pair<std::string, bool> job;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_bStop || !m_queue.empty() || !m_checks.empty(); });
      if (m_bStop) return;
      if (m_queue.empty()) {
        // Only a look at the folder, made once what is shown has been read.
        const std::string path = std::move(m_checks.front());
        m_checks.pop_front();
        // The lock is released while the disk is looked at, so the list's thread can go on
        // queueing.
        lock.unlock();
        Answer answer;
        answer.path = path;
        answer.checked = true;
        std::error_code error;
        // Only a definite absence counts: when the look itself fails, for instance for want of
        // permission, the file is not marked as missing.
        answer.missing = !platform::HoldsNul(path) && !std::filesystem::exists(path, error) && !error;
        lock.lock();
        m_answers.push_back(std::move(answer));
        if (!m_bPosted) {
          m_bPosted = true;
          QMetaObject::invokeMethod(this, &TrackDetails::Receive, Qt::QueuedConnection);
        }
        continue;
      }
      job = std::move(m_queue.front());
      m_queue.pop_front();
    }
    Answer answer;
    answer.path = job.first;
    answer.cover = job.second;
    // A NUL would end the path that is opened early, at another file than the one named; lengths are
    // read through the importer, which refuses such a path too.
    if (job.second && !platform::HoldsNul(job.first)) {
      QImageReader reader(QString::fromStdString(job.first));
      const QSize size = reader.size();
      // Scaling while decoding spares the full-size image. Something like 4000 by 1 would come out
      // with height 0 in a small box, hence the minimum of 1 by 1.
      if (size.isValid())
        reader.setScaledSize(size.scaled(kIconSize * 2, kIconSize * 2, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
      answer.image = reader.read();
    } else if (!job.second) {
      answer.seconds = m_pReader ? m_pReader->ReadLength(job.first) : -1;
    }
    std::lock_guard lock(m_mutex);
    m_answers.push_back(std::move(answer));
    // One call into the list's thread carries every answer that arrived meanwhile.
    if (!m_bPosted) {
      m_bPosted = true;
      QMetaObject::invokeMethod(this, &TrackDetails::Receive, Qt::QueuedConnection);
    }
  }
}

void TrackDetails::Receive() {
  std::vector<Answer> answers;
  {
    std::lock_guard lock(m_mutex);
    answers.swap(m_answers);
    // Cleared in the same locked step that takes the answers: one added later then posts a new
    // call and is not left lying.
    m_bPosted = false;
  }
  for (Answer& answer : answers) {
    const QString path = QString::fromStdString(answer.path);
    if (answer.checked) {
      if (answer.missing) m_setMissing.insert(path);
      continue;
    }
    // The worker hands over a QImage because a QPixmap belongs to the GUI thread. An unreadable
    // picture is stored as an empty icon, which still counts as an answer.
    if (answer.cover)
      m_mapIcons[path] = answer.image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(answer.image));
    else
      m_mapLengths[path] = answer.seconds;
  }
  ScheduleRefresh();
}
