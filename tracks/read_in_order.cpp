#include <algorithm>  // std::clamp, std::min
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "tracks/track_importer.h"

namespace tracks {

unsigned DefaultImportThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

void ReadInOrder(std::size_t count, const std::function<ImportResult(std::size_t)>& read, const ImportReceiver& receive,
                 unsigned threads) {
  if (threads == 0) threads = DefaultImportThreads();
  const std::size_t workerCount = std::min<std::size_t>(threads, count);
  if (workerCount <= 1) {
    for (std::size_t i = 0; i < count; ++i)
      if (!receive(i, read(i))) return;
    return;
  }
  // Workers take the next item in turn and leave its result in its slot; this thread hands the slots
  // on in order, so a slow item holds back only what comes after it.
  std::vector<std::optional<ImportResult>> slots(count);
  std::mutex mutex;
  std::condition_variable filled;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  auto work = [&] {
    for (std::size_t i = 0; !stop && (i = next++) < count;) {
      ImportResult result = read(i);
      {
        const std::lock_guard<std::mutex> lock(mutex);
        slots[i] = std::move(result);
      }
      filled.notify_one();
    }
  };
  struct Workers {
    std::atomic<bool>& stop;
    std::vector<std::thread> threads;
    ~Workers() {  // also when receive throws: no worker outlives what it reads from
      stop = true;
      for (std::thread& thread : threads) thread.join();
    }
  } workers{stop, {}};
  workers.threads.reserve(workerCount);
  for (std::size_t n = 0; n < workerCount; ++n) workers.threads.emplace_back(work);
  for (std::size_t i = 0; i < count; ++i) {
    ImportResult result;
    {
      std::unique_lock<std::mutex> lock(mutex);
      filled.wait(lock, [&] { return slots[i].has_value(); });
      result = std::move(*slots[i]);
      slots[i].reset();
    }
    if (!receive(i, std::move(result))) return;
  }
}

}  // namespace tracks
