#pragma once

#include <QIcon>
#include <QObject>
#include <QTimer>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

class QTreeWidget;

// Shows each row's length and a small picture of its cover, read on a thread of their own so that
// the list never waits for the disk: rows fill in as the answers arrive. The row's own texts decide
// what is shown, so moved, edited and removed rows need nothing from their owner.
class TrackDetails : public QObject {
 public:
  // Column 0 shows the picture; lengthColumn the length. audioColumn and coverColumn hold the paths.
  TrackDetails(QTreeWidget* list, int audioColumn, int coverColumn, int lengthColumn);
  ~TrackDetails() override;

  // Records a length already known, so that it is not read again.
  void KnowLength(const QString& audio, int seconds);
  // The size of the pictures.
  static constexpr int kIconSize = 20;

 private:
  struct Answer {
    std::string path;
    bool cover = false;
    int seconds = -1;
    QImage image;
  };

  // Walks the rows once and shows what is known, asking the thread for what is not.
  void Refresh();
  void ScheduleRefresh();
  void Ask(const QString& path, bool cover);
  void Work();
  void Receive();

  QTreeWidget* m_pList;
  int m_nAudioColumn;
  int m_nCoverColumn;
  int m_nLengthColumn;
  QTimer m_refresh;
  std::unordered_map<QString, int> m_mapLengths;
  std::unordered_map<QString, QIcon> m_mapIcons;
  std::unordered_set<QString> m_setAsked;

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::pair<std::string, bool>> m_queue;  // path, whether it is a cover
  std::vector<Answer> m_answers;
  bool m_bPosted = false;
  bool m_bStop = false;
  std::thread m_worker;
};
