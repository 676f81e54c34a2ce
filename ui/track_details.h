#pragma once

#include <QIcon>
#include <QObject>
#include <QTimer>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

class QThread;
class QTreeWidget;

namespace tracks {
class TrackReader;
}

// Shows each row's length and a small picture of its cover, read on a thread of their own so that
// the list never waits for the disk: rows fill in as the answers arrive. The row's own texts decide
// what is shown, so moved, edited and removed rows need nothing from their owner. A row whose local
// file is not there is marked in the length column (TrackRow::kMissingRole, a warning sign).
class TrackDetails : public QObject {
 public:
  // Column 0 shows the picture; lengthColumn the length. audioColumn and coverColumn hold the paths.
  TrackDetails(QTreeWidget* list, int audioColumn, int coverColumn, int lengthColumn);
  ~TrackDetails() override;

  // Records a length already known, so that it is not read again.
  void KnowLength(const QString& audio, int seconds);
  // The length known for an audio file, whether or not a row shows it yet; -1 when none is.
  int KnownLength(const QString& audio) const;
  // The size the pictures are read at: twice the list's own small icons, for screens with more dots.
  // (Giving the list another icon size would cost a pass over every row when it opens.)
  static constexpr int kIconSize = 16;

 private:
  struct Answer {
    std::string path;
    bool cover = false;
    int seconds = -1;
    bool checked = false;  // an answer to whether the file is there
    bool missing = false;
    QImage image;
  };

  // Walks the next slice of rows and shows what is known, asking the thread for what is not; a walk
  // over a long list takes several turns of the event loop, so the list stays responsive.
  void Refresh();
  // Starts a walk from the first row (once the list was first painted: opening it waits for nothing).
  void ScheduleRefresh();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Ask(const QString& path, bool cover);
  // Looks whether a local audio file is there, once the files asked for are read.
  void Check(const QString& path);
  void StartWorker();
  void Work();
  void Receive();

  QTreeWidget* m_pList;
  int m_nAudioColumn;
  int m_nCoverColumn;
  int m_nLengthColumn;
  QTimer m_refresh;
  int m_nNextRow = 0;
  bool m_bWalking = false;
  bool m_bAgain = false;
  bool m_bPainted = false;
  std::unordered_map<QString, int> m_mapLengths;
  std::unordered_map<QString, QIcon> m_mapIcons;
  std::unordered_set<QString> m_setAsked;
  std::unordered_set<QString> m_setChecked;  // local audio files looked for
  std::unordered_set<QString> m_setMissing;  // and not found

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::pair<std::string, bool>> m_queue;  // path, whether it is a cover
  std::deque<std::string> m_checks;                  // audio files to look for, after the queue
  std::vector<Answer> m_answers;
  bool m_bPosted = false;
  bool m_bStop = false;
  // Started with the first question, so that a list with nothing to read never has one; a thread of
  // Qt's own, since the reader uses Qt's image plugins.
  std::unique_ptr<QThread> m_worker;
  // Lengths are read in the track reader's process: a file that crashes it costs only its length.
  std::unique_ptr<tracks::TrackReader> m_pReader;
};
