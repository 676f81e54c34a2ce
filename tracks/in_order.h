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

namespace in_order_detail {

// The workers and the hand-over of RunInOrder and RunInOrderAhead: step(worker, i, stop) works on
// item i and returns its result and the next item that worker takes (count when none).
template <typename Result, typename First, typename Step, typename Receive>
void Run(std::size_t count, const First& first, const Step& step, const Receive& receive, unsigned threads) {
  std::atomic<bool> stop{false};
  const std::size_t workerCount = std::min<std::size_t>(std::max(threads, 1u), count);
  if (workerCount <= 1) {
    for (std::size_t i = first(); i < count;) {
      auto [result, after] = step(0u, i, stop);
      if (!receive(i, std::move(result))) return;
      i = after;
    }
    return;
  }
  // Workers take the next item in turn and leave its result in its slot; this thread hands the slots
  // on in order, so a slow item holds back only what comes after it.
  std::vector<std::optional<Result>> slots(count);
  std::mutex mutex;
  std::condition_variable filled;
  auto run = [&](unsigned worker) {
    for (std::size_t i = first(); !stop && i < count;) {
      auto [result, after] = step(worker, i, stop);
      {
        const std::lock_guard<std::mutex> lock(mutex);
        slots[i] = std::move(result);
      }
      filled.notify_one();
      i = after;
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
  for (unsigned n = 0; n < workerCount; ++n) workers.threads.emplace_back(run, n);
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

}  // namespace in_order_detail

// Runs work(i, stop) for i in 0..count-1 on up to threads threads and hands each result to
// receive(i, result) in order on the calling thread, as soon as it and those before it are done. When
// receive returns false (or throws) no further item starts and stop turns true, so that work that can
// end early does.
template <typename Work, typename Receive>
void RunInOrder(std::size_t count, const Work& work, const Receive& receive, unsigned threads) {
  using Result = std::invoke_result_t<const Work&, std::size_t, const std::atomic<bool>&>;
  std::atomic<std::size_t> next{0};
  in_order_detail::Run<Result>(
      count, [&] { return next++; },
      [&](unsigned, std::size_t i, const std::atomic<bool>& stop) {
        Result result = work(i, stop);
        return std::pair<Result, std::size_t>(std::move(result), next++);
      },
      receive, threads);
}

// As RunInOrder, but each worker takes its next item before it works on the one it has, and
// work(worker, i, after, stop) is told which (count when none), so that it can start that one
// meanwhile; worker (below threads) names the thread, whose next call is for after.
template <typename Work, typename Receive>
void RunInOrderAhead(std::size_t count, const Work& work, const Receive& receive, unsigned threads) {
  using Result = std::invoke_result_t<const Work&, unsigned, std::size_t, std::size_t, const std::atomic<bool>&>;
  std::atomic<std::size_t> next{0};
  in_order_detail::Run<Result>(
      count, [&] { return next++; },
      [&](unsigned worker, std::size_t i, const std::atomic<bool>& stop) {
        const std::size_t after = std::min<std::size_t>(next++, count);
        Result result = work(worker, i, after, stop);
        return std::pair<Result, std::size_t>(std::move(result), after);
      },
      receive, threads);
}

}  // namespace tracks
