#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace tracks {
class AnalysisRunner;
}

// Reads the sound of a list's local tracks (waveform and loudness) in the background while it is on,
// for the rows that store none: each file in the analyzer's process with its limits, on threads of
// lower priority, so that the list never waits for it. What was read goes on the rows that name the
// file (kReadSoundRole of ui/playlist_rows.h), whatever was moved, edited, removed or undone
// meanwhile; a file no row names any more is not read. Ending it (closing the sheet) ends the
// analyzers at once.
class TrackSoundReader : public QObject {
 public:
  explicit TrackSoundReader(QTreeWidget* list);
  ~TrackSoundReader() override;

  // Starts or stops reading; stopping leaves what was read on the rows.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return m_bEnabled; }
  // Where the analyses are kept and the analyzer program, for tests; before the first file is read.
  void SetCacheFolder(std::string folder) { m_strCacheFolder = std::move(folder); }
  void SetProgram(std::string program) { m_strProgram = std::move(program); }
  // How many files are waiting or being read.
  int Pending() const;
  // Whether anything is still to be read or shown.
  bool Busy() const { return m_walk.isActive() || Pending() > 0 || !m_setReading.empty(); }

 private:
  struct Answer {
    QString path;
    bool started = false;  // only that the file is being read now
    bool read = false;
    QStringList fields;  // length, waveform, loudness
    QString reason;
  };

  void ScheduleWalk();
  // Puts what is known on every row and asks for the files still to be read, in the rows' order.
  void Walk();
  void Start();
  void Stop();
  void Work();
  void Receive();

  QTreeWidget* m_pList;
  QTimer m_walk;
  bool m_bEnabled = false;
  bool m_bInWalk = false;
  std::string m_strCacheFolder;
  std::string m_strProgram;

  std::unordered_map<QString, QStringList> m_mapRead;  // by audio file
  std::unordered_map<QString, QString> m_mapRefused;   // by audio file, why
  std::unordered_set<QString> m_setReading;

  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<QString> m_queue;
  int m_nRunning = 0;
  std::unordered_set<QString> m_setRunning;
  std::vector<Answer> m_answers;
  bool m_bPosted = false;
  std::atomic<bool> m_bStop{false};
  std::unique_ptr<tracks::AnalysisRunner> m_pRunner;
  std::vector<std::thread> m_workers;
};
