#include "ui/track_sound_reader.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QTreeWidget>
#include <algorithm>  // std::clamp

#include "platform/dialogs/controls.h"
#include "settings/playlist_entry.h"
#include "tracks/analysis_runner.h"
#include "ui/playlist_rows.h"

namespace {

constexpr int kWalkDelayMs = 30;

bool IsLocalFile(const QString& path) {
  return !path.isEmpty() && !path.contains(QLatin1String("://")) && !path.contains(QChar(u'\0'));
}

// Nothing is set for nothing, so that most rows of a long list carry no data of this kind.
void SetIfChanged(QTreeWidgetItem* item, int role, const QVariant& value) {
  if (item->data(kSoundColumn, role) != value) item->setData(kSoundColumn, role, value);
}

}  // namespace

TrackSoundReader::TrackSoundReader(QTreeWidget* list) : QObject(list), m_pList(list) {
  m_walk.setSingleShot(true);
  connect(&m_walk, &QTimer::timeout, this, &TrackSoundReader::Walk);
  QAbstractItemModel* model = m_pList->model();
  connect(model, &QAbstractItemModel::rowsInserted, this, &TrackSoundReader::ScheduleWalk);
  connect(model, &QAbstractItemModel::rowsRemoved, this, &TrackSoundReader::ScheduleWalk);
  connect(model, &QAbstractItemModel::modelReset, this, &TrackSoundReader::ScheduleWalk);
  connect(model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            // Only a row's texts decide what is read; what this sets on the rows changes no text.
            if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) ScheduleWalk();
          });
}

TrackSoundReader::~TrackSoundReader() { Stop(); }

void TrackSoundReader::SetEnabled(bool enabled) {
  if (enabled == m_bEnabled) return;
  m_bEnabled = enabled;
  if (!enabled) {
    const std::lock_guard lock(m_mutex);
    m_queue.clear();
  }
  ScheduleWalk();
}

int TrackSoundReader::Pending() const {
  const std::lock_guard lock(m_mutex);
  return static_cast<int>(m_queue.size()) + m_nRunning;
}

void TrackSoundReader::ScheduleWalk() {
  if (!m_bInWalk && !m_walk.isActive()) m_walk.start(kWalkDelayMs);
}

void TrackSoundReader::Walk() {
  m_bInWalk = true;
  std::deque<QString> wanted;
  std::unordered_set<QString> asked;
  const int count = m_pList->topLevelItemCount();
  for (int i = 0; i < count; ++i) {
    QTreeWidgetItem* item = m_pList->topLevelItem(i);
    const QString audio = item->text(kFieldAudio);
    SoundState state = SoundState::kNone;
    QStringList read;
    QString reason;
    // What a row stores itself it keeps; only a local file is read.
    if (!RowStoresWaveform(*item) && IsLocalFile(audio)) {
      if (const auto it = m_mapRead.find(audio); it != m_mapRead.end()) {
        read = QStringList{audio} + it->second;
      } else if (const auto refused = m_mapRefused.find(audio); refused != m_mapRefused.end()) {
        state = SoundState::kRefused;
        reason = refused->second;
      } else if (m_bEnabled) {
        const bool reading = m_setReading.count(audio) > 0;
        state = reading ? SoundState::kReading : SoundState::kWaiting;
        if (!reading && asked.insert(audio).second) wanted.push_back(audio);
      }
    }
    SetIfChanged(item, kReadSoundRole, read.isEmpty() ? QVariant() : QVariant(read));
    SetIfChanged(item, kSoundStateRole, state == SoundState::kNone ? QVariant() : QVariant(static_cast<int>(state)));
    SetIfChanged(item, kSoundReasonRole, reason.isEmpty() ? QVariant() : QVariant(reason));
  }
  m_bInWalk = false;
  // The files still to read, in the order the rows now stand: one no row names any more is dropped.
  bool some = false;
  {
    const std::lock_guard lock(m_mutex);
    m_queue.clear();
    // A file a thread took but whose start has not arrived here yet is not asked for again.
    for (QString& path : wanted)
      if (m_setRunning.count(path) == 0) m_queue.push_back(std::move(path));
    some = !m_queue.empty();
  }
  if (some) Start();
  m_wake.notify_all();
}

void TrackSoundReader::Start() {
  if (!m_workers.empty()) return;
  m_pRunner = m_strCacheFolder.empty() ? std::make_unique<tracks::AnalysisRunner>()
                                       : std::make_unique<tracks::AnalysisRunner>(m_strCacheFolder);
  if (!m_strProgram.empty()) m_pRunner->SetProgram(m_strProgram);
  // Half the cores at most: the sheet, and whatever else the user runs, keep the rest.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
  for (unsigned n = 0; n < threads; ++n) m_workers.emplace_back([this] { Work(); });
}

void TrackSoundReader::Stop() {
  {
    const std::lock_guard lock(m_mutex);
    m_bStop = true;
    m_queue.clear();
  }
  m_wake.notify_all();
  // Setting m_bStop ends the analyzers still running at once.
  for (std::thread& worker : m_workers) worker.join();
  m_workers.clear();
}

void TrackSoundReader::Work() {
  // Below the sheet's priority, and so are the analyzers this thread starts, which inherit it: the
  // list answers its user first.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
  for (;;) {
    QString path;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_bStop || !m_queue.empty(); });
      if (m_bStop) return;
      path = std::move(m_queue.front());
      m_queue.pop_front();
      ++m_nRunning;
      m_setRunning.insert(path);
      Answer started;
      started.path = path;
      started.started = true;
      m_answers.push_back(std::move(started));
      if (!m_bPosted) {
        m_bPosted = true;
        QMetaObject::invokeMethod(this, &TrackSoundReader::Receive, Qt::QueuedConnection);
      }
    }
    std::string reason;
    const std::optional<tracks::AudioAnalysis> analysis = m_pRunner->Analyze(path.toStdString(), &reason, &m_bStop);
    Answer answer;
    answer.path = path;
    if (analysis) {
      answer.read = true;
      answer.fields = {QString::number(static_cast<long>(analysis->seconds)),
                       platform::ToQString(analysis->WaveformField()), platform::ToQString(analysis->LoudnessField())};
    } else {
      answer.reason = QString::fromStdString(reason);
    }
    const std::lock_guard lock(m_mutex);
    --m_nRunning;
    m_setRunning.erase(path);
    if (m_bStop) return;
    m_answers.push_back(std::move(answer));
    // One call into the list's thread carries every answer that arrived meanwhile.
    if (!m_bPosted) {
      m_bPosted = true;
      QMetaObject::invokeMethod(this, &TrackSoundReader::Receive, Qt::QueuedConnection);
    }
  }
}

void TrackSoundReader::Receive() {
  std::vector<Answer> answers;
  {
    const std::lock_guard lock(m_mutex);
    answers.swap(m_answers);
    m_bPosted = false;
  }
  for (Answer& answer : answers) {
    if (answer.started) {
      m_setReading.insert(answer.path);
      continue;
    }
    m_setReading.erase(answer.path);
    if (answer.read)
      m_mapRead[answer.path] = std::move(answer.fields);
    else
      m_mapRefused[answer.path] = std::move(answer.reason);
  }
  ScheduleWalk();
}
