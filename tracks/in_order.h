#pragma once

#include <algorithm>  // std::min
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace tracks {

// Runs work(i, stop) for i in 0..count-1 on up to threads threads and hands each result to
// receive(i, result) in order on the calling thread, as soon as it and those before it are done. When
// receive returns false (or throws) no further item starts and stop turns true, so that work that can
// end early does.
template <typename Work, typename Receive>
void RunInOrder(std::size_t count, const Work& work, const Receive& receive, unsigned threads) {
  using Result = std::invoke_result_t<const Work&, std::size_t, const std::atomic<bool>&>;
  std::atomic<bool> stop{false};
  const std::size_t workerCount = std::min<std::size_t>(std::max(threads, 1u), count);
  if (workerCount <= 1) {
    for (std::size_t i = 0; i < count; ++i)
      if (!receive(i, work(i, stop))) return;
    return;
  }
  // Workers take the next item in turn and leave its result in its slot; this thread hands the slots
  // on in order, so a slow item holds back only what comes after it.
  std::vector<std::optional<Result>> slots(count);
  std::mutex mutex;
  std::condition_variable filled;
  std::atomic<std::size_t> next{0};
  auto run = [&] {
    for (std::size_t i = 0; !stop && (i = next++) < count;) {
      Result result = work(i, stop);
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
  for (std::size_t n = 0; n < workerCount; ++n) workers.threads.emplace_back(run);
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<Result> result;
    {
      std::unique_lock<std::mutex> lock(mutex);
      filled.wait(lock, [&] { return slots[i].has_value(); });
      result = std::move(slots[i]);
      slots[i].reset();
    }
    if (!receive(i, std::move(*result))) return;
  }
}

}  // namespace tracks
