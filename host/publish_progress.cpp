#include "host/publish_progress.h"

#include <algorithm>  // std::max
#include <cstdio>     // std::snprintf

namespace host {

namespace {

// Redrawing more often than this only keeps the terminal busy.
constexpr auto kRedraw = std::chrono::milliseconds(100);

// "1.5 of 50.0 MB": decimal units, the one that suits the total.
std::string Amount(std::uint64_t bytes, std::uint64_t total) {
  struct Unit {
    double size;
    const char* name;
  };
  static const Unit kUnits[] = {{1e9, "GB"}, {1e6, "MB"}, {1e3, "kB"}};
  for (const Unit& u : kUnits)
    if (static_cast<double>(total) >= u.size) {
      char text[64];
      std::snprintf(text, sizeof text, "%.1f of %.1f %s", static_cast<double>(bytes) / u.size,
                    static_cast<double>(total) / u.size, u.name);
      return text;
    }
  return std::to_string(bytes) + " of " + std::to_string(total) + " bytes";
}

}  // namespace

PublishProgress::PublishProgress(std::ostream& out, bool terminal, std::function<Clock::time_point()> now,
                                 Clock::duration delay)
    : m_out(out), m_terminal(terminal), m_now(std::move(now)), m_start(m_now()), m_delay(delay) {}

void PublishProgress::Expect(const std::string& source, std::uint64_t bytes) {
  if (!m_expected.emplace(source, bytes).second) return;
  ++m_totalFiles;
  m_totalBytes += bytes;
}

void PublishProgress::Copying(const std::string& source, std::uint64_t bytes) {
  if (m_expected.count(source) == 0) return;
  m_partBytes = bytes;
  Draw();
}

void PublishProgress::Finished(const std::string& source, const std::string& target) {
  m_partBytes = 0;
  // A source counts once, however many widgets name it; a source that was not there never counted.
  auto expected = m_expected.find(source);
  if (source.empty() ? m_finished.insert(target).second
                     : expected != m_expected.end() && m_finished.insert(source).second) {
    ++m_doneFiles;
    if (!source.empty()) m_doneBytes += expected->second;
  }
  Draw();
}

void PublishProgress::Draw() {
  if (!m_terminal) return;
  Clock::time_point now = m_now();
  if (now - m_start < m_delay || (m_width > 0 && now - m_drawn < kRedraw)) return;
  std::string text = "copying " + std::to_string(m_doneFiles) + " of " + std::to_string(m_totalFiles) + " files, " +
                     Amount(m_doneBytes + m_partBytes, m_totalBytes);
  std::size_t width = text.size();
  // Spaces over what a longer line before left.
  if (width < m_width) text.append(m_width - width, ' ');
  m_out << '\r' << text << std::flush;
  m_width = std::max(width, m_width);
  m_drawn = now;
}

void PublishProgress::Clear() {
  if (m_width == 0) return;
  m_out << '\r' << std::string(m_width, ' ') << '\r' << std::flush;
  m_width = 0;
}

}  // namespace host
