#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>

namespace host {

// The progress line of a publish on a terminal: the files and bytes done of the total, drawn only
// once copying has taken longer than a delay, redrawn in place and cleared at the end. Short work
// and output that is not a terminal see nothing of it.
class PublishProgress {
 public:
  using Clock = std::chrono::steady_clock;

  PublishProgress(std::ostream& out, bool terminal, std::function<Clock::time_point()> now = Clock::now,
                  Clock::duration delay = std::chrono::seconds(1));
  ~PublishProgress() { Clear(); }
  PublishProgress(const PublishProgress&) = delete;
  PublishProgress& operator=(const PublishProgress&) = delete;

  // Whether the line can appear at all: only then is the total worth counting.
  bool Shown() const { return m_terminal; }
  // Counts a local source file of the given size into the total, once however often it is named.
  void Expect(const std::string& source, std::uint64_t bytes);
  // Counts the module's resource files into the total; their bytes are too few to count.
  void ExpectResources(std::uint64_t files) { m_totalFiles += files; }

  // So many bytes of a source have been copied so far.
  void Copying(const std::string& source, std::uint64_t bytes);
  // One file is done with: written, found current or failed. Resources have no source.
  void Finished(const std::string& source, const std::string& target);
  // Takes the line away, before other output and at the end; the next update draws it again.
  void Clear();

 private:
  void Draw();

  std::ostream& m_out;
  bool m_terminal;
  std::function<Clock::time_point()> m_now;
  Clock::time_point m_start;
  Clock::duration m_delay;
  Clock::time_point m_drawn{};
  std::size_t m_width = 0;                                    // of the line on screen; 0 when none is
  std::unordered_map<std::string, std::uint64_t> m_expected;  // source -> bytes
  std::set<std::string> m_finished;
  std::uint64_t m_totalFiles = 0;
  std::uint64_t m_totalBytes = 0;
  std::uint64_t m_doneFiles = 0;
  std::uint64_t m_doneBytes = 0;
  std::uint64_t m_partBytes = 0;  // of the copy under way
};

}  // namespace host
