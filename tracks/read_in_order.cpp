/*
 * Runs numbered reads through RunInOrder, fitting the caller's callbacks to it and choosing a
 * thread count when given 0.
 */
#include <algorithm>  // std::clamp
#include <thread>

#include "tracks/in_order.h"
#include "tracks/track_importer.h"

namespace tracks {

// hardware_concurrency may give 0 when the count is unknown; the lower bound makes that one
// thread.
unsigned DefaultImportThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

void ReadInOrder(std::size_t count, const std::function<ImportResult(std::size_t)>& read, const ImportReceiver& receive,
                 unsigned threads) {
  RunInOrder(
      count, [&](std::size_t i, const std::atomic<bool>&) { return read(i); },
      [&](std::size_t i, ImportResult&& result) { return receive(i, std::move(result)); },
      threads == 0 ? DefaultImportThreads() : threads);
}

}  // namespace tracks
