#include "tracks/track_reader.h"

#include <dlfcn.h>  // dladdr
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>  // std::min
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>  // PATH_MAX
#include <cstring>  // std::strerror
#include <deque>
#include <mutex>
#include <vector>

#include "platform/files.h"
#include "tracks/in_order.h"
#include "tracks/reader_protocol.h"

extern char** environ;

namespace tracks {

namespace {

namespace protocol = reader_protocol;
using Clock = std::chrono::steady_clock;

// The folder of the program or library that holds this code, with its "/".
std::string OwnFolder() {
  Dl_info info{};
  std::string self;
  if (dladdr(reinterpret_cast<const void*>(&StartTrackReader), &info) != 0 && info.dli_fname != nullptr)
    self = info.dli_fname;
  // The main program's own name is the one it was started by, which a search of PATH found.
  if (self.find('/') == std::string::npos) {
    char link[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", link, sizeof link - 1);
    if (n > 0) self.assign(link, static_cast<std::size_t>(n));
  }
  const std::size_t slash = self.rfind('/');
  return slash == std::string::npos ? std::string() : self.substr(0, slash + 1);
}

// How long a file may take: start-up and tags, and the time a scan for sound takes on a large file.
std::chrono::milliseconds Budget(const std::string& path) {
  struct stat st {};
  const std::uint64_t size = platform::HoldsNul(path) || stat(path.c_str(), &st) != 0 ? 0 : st.st_size;
  return std::chrono::milliseconds(std::min<std::uint64_t>(5000, 2000 + size / (100u << 10)));
}

// What a reader may take to start, beside its first file's budget.
constexpr std::chrono::seconds kStartTime{3};

// One reader process and the socket it answers on.
class ReaderProcess {
 public:
  ReaderProcess(const ReaderProcess&) = delete;
  ReaderProcess& operator=(const ReaderProcess&) = delete;
  ~ReaderProcess() { End(); }

  static std::unique_ptr<ReaderProcess> Start(const std::string& program, std::string& error) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
      error = std::string("cannot make a socket: ") + std::strerror(errno);
      return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // Signals the starting program ignores (SIGPIPE, say) stay ignored in the reader unless reset.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGSEGV);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(ends[1]);
    if (failed != 0) {
      close(ends[0]);
      error = "cannot start " + program + ": " + std::strerror(failed);
      return nullptr;
    }
    return std::unique_ptr<ReaderProcess>(new ReaderProcess(pid, ends[0]));
  }

  // Asks for one file, or takes the answer to it when it was asked for ahead, and waits for the answer
  // within the budget, or until cancelled (the event fd becomes readable); asks meanwhile for ahead,
  // when given, which the reader then starts as soon as it has answered, without a round trip between
  // them. The reader is ended when it gives no answer, and what was asked ahead with it.
  ImportResult Ask(const std::string& kind, const std::string& path, int cancelled,
                   const std::string* ahead = nullptr) {
    std::string request;
    protocol::AppendFrame({kind, path}, request);
    if (m_pending.empty()) {
      if (!Send(request)) return Stopped();
      m_pending.push_back(std::move(request));
    } else if (m_pending.front() != request) {
      return Stopped();  // its answer would be taken for this one's
    }
    if (ahead != nullptr) {
      std::string next;
      protocol::AppendFrame({kind, *ahead}, next);
      // A reader that cannot take it has stopped, which the wait below finds.
      if (Send(next)) m_pending.push_back(std::move(next));
    }
    // A reader's first file also waits for the reader to start (TagLib to load), which a busy machine
    // makes slow: that wait is not the file's. A file asked for ahead starts when the one before it is
    // answered, which was just before it is waited for.
    const std::chrono::milliseconds budget = Budget(path);
    const Clock::time_point deadline = Clock::now() + budget + (m_bStarted ? std::chrono::seconds(0) : kStartTime);
    m_bStarted = true;
    char chunk[1 << 16];
    for (;;) {
      std::vector<std::string> fields;
      switch (protocol::TakeFrame(m_strBuffer, fields)) {
        case protocol::Parse::kWhole:
          m_pending.pop_front();
          return protocol::ResultFromAnswer(fields);
        case protocol::Parse::kBroken:
          return Stopped();
        case protocol::Parse::kPartial:
          break;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) {
        End();
        return {std::nullopt,
                "could not be read: the reader took longer than " + std::to_string(budget.count() / 1000) + " s",
                {},
                {}};
      }
      pollfd fds[2] = {{m_nSocket, POLLIN, 0}, {cancelled, POLLIN, 0}};
      const int ready = poll(fds, 2, static_cast<int>(left));
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0 || (fds[1].revents & POLLIN)) return Stopped();
      if (ready == 0) continue;
      const ssize_t n = recv(m_nSocket, chunk, sizeof chunk, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return Stopped();
      m_strBuffer.append(chunk, static_cast<std::size_t>(n));
    }
  }

  bool Running() const { return m_pid > 0; }
  // Whether it runs and owes no answer, so that another caller may ask it.
  bool Idle() const { return Running() && m_pending.empty(); }

 private:
  ReaderProcess(pid_t pid, int socket) : m_pid(pid), m_nSocket(socket) {}

  bool Send(const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t n = send(m_nSocket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

  ImportResult Stopped() {
    End();
    return {std::nullopt, kReaderStopped, {}, {}};
  }

  // Ended before its socket closes: a reader that saw the end of its input would exit by itself,
  // saying whatever a leak checker of its build says on the way.
  void End() {
    if (m_pid > 0) {
      kill(m_pid, SIGKILL);
      while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
      }
      m_pid = 0;
    }
    if (m_nSocket >= 0) close(m_nSocket);
    m_nSocket = -1;
    m_pending.clear();
    m_strBuffer.clear();
  }

  pid_t m_pid;
  int m_nSocket;
  bool m_bStarted = false;            // whether it answered a file before
  std::deque<std::string> m_pending;  // the requests sent and not answered yet, oldest first
  std::string m_strBuffer;            // what came of the answers after the last one taken
};

class IsolatedTrackReader final : public TrackReader {
 public:
  explicit IsolatedTrackReader(std::string program)
      : m_strProgram(std::move(program)), m_nCancelled(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  ~IsolatedTrackReader() override {
    m_idle.clear();
    if (m_nCancelled >= 0) close(m_nCancelled);
  }

  std::optional<Track> Import(const std::string& path, std::string* reason) override {
    ImportResult result = Ask(protocol::kTrack, path);
    if (!result.track && reason != nullptr) *reason = result.reason;
    return std::move(result.track);
  }

  void ImportInOrder(const std::vector<std::string>& files, const ImportReceiver& receive, unsigned threads) override {
    const unsigned workers = threads != 0 ? threads : DefaultImportThreads();
    // Each thread keeps its reader and asks it for its next file before it waits for the one it has.
    std::vector<std::unique_ptr<ReaderProcess>> lanes(workers);
    RunInOrderAhead(
        files.size(),
        [&](unsigned worker, std::size_t i, std::size_t after, const std::atomic<bool>&) {
          return AskOn(lanes[worker], protocol::kTrack, files[i], after < files.size() ? &files[after] : nullptr);
        },
        [&](std::size_t i, ImportResult&& result) { return !m_bCancelled && receive(i, std::move(result)); }, workers);
    for (std::unique_ptr<ReaderProcess>& reader : lanes) Keep(std::move(reader));
  }

  int ReadLength(const std::string& path) override {
    const ImportResult result = Ask(protocol::kLength, path);
    return result.track ? result.track->lengthSeconds : -1;
  }

  std::optional<TrackText> ReadText(const std::string& path, std::string* reason) override {
    const ImportResult result = Ask(protocol::kText, path);
    if (!result.track) {
      if (reason != nullptr) *reason = result.reason;
      return std::nullopt;
    }
    return protocol::DeserialiseTrackText(result.text);
  }

  void Cancel() override {
    m_bCancelled = true;
    const std::uint64_t one = 1;
    if (m_nCancelled >= 0 && write(m_nCancelled, &one, sizeof one) < 0) {
      // Already signalled as far as the counter goes: it stays readable either way.
    }
  }

 private:
  // Asks an idle reader, or a new one, and keeps it for the next file when it answered.
  ImportResult Ask(const char* kind, const std::string& path) {
    std::unique_ptr<ReaderProcess> reader;
    ImportResult result = AskOn(reader, kind, path, nullptr);
    Keep(std::move(reader));
    return result;
  }

  // Asks reader, replaced by an idle or a new one when it has stopped (or is none yet).
  ImportResult AskOn(std::unique_ptr<ReaderProcess>& reader, const char* kind, const std::string& path,
                     const std::string* ahead) {
    if (m_bCancelled) return {std::nullopt, "not read: cancelled", {}, {}};
    if (reader && !reader->Running()) reader.reset();
    if (!reader) {
      const std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_idle.empty()) {
        reader = std::move(m_idle.back());
        m_idle.pop_back();
      }
    }
    std::string error;
    if (!reader) reader = ReaderProcess::Start(m_strProgram, error);
    if (!reader) return {std::nullopt, "could not be read: " + error, {}, {}};
    return reader->Ask(kind, path, m_nCancelled, ahead);
  }

  // Keeps a reader for later calls when it owes no answer; one asked ahead for a file that a stopped
  // batch never took is ended instead.
  void Keep(std::unique_ptr<ReaderProcess> reader) {
    if (!reader || !reader->Idle() || m_bCancelled) return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_idle.push_back(std::move(reader));
  }

  std::string m_strProgram;
  int m_nCancelled;  // an event fd, readable once cancelled
  std::atomic<bool> m_bCancelled{false};
  std::mutex m_mutex;  // guards m_idle: files are read on several threads
  std::vector<std::unique_ptr<ReaderProcess>> m_idle;
};

}  // namespace

std::unique_ptr<TrackReader> StartTrackReader(std::string* error, const std::string& other) {
  const std::string program = other.empty() ? OwnFolder() + protocol::kReaderProgram : other;
  if (access(program.c_str(), X_OK) != 0) {
    if (error != nullptr) *error = program + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::make_unique<IsolatedTrackReader>(program);
}

}  // namespace tracks
