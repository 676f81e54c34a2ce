/*
 * Gets a file's analysis from a separate analyzer process and keeps the answer in a cache file
 * named by the digest of the content. A file is opened once, hashed and looked up; only on a miss
 * does the child read it as standard input, and its output is parsed and stored. Refusals by the
 * analyzer are stored too, but runs that were cancelled, timed out or crashed are not, so a later
 * call tries again. A batch takes the same path for each file, with a stop flag that reaches the
 * child's wait loop.
 */
#include "tracks/analysis_runner.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>  // std::getenv
#include <vector>

#include "platform/files.h"
#include "tracks/digest.h"
#include "tracks/in_order.h"
#include "tracks/track_importer.h"

extern char** environ;

namespace tracks {

namespace {

// A cached refusal: the decoder read the file to the point where it gave up, so it would again.
constexpr std::string_view kRefusedTag = "plumora-refused ";

// Closes a descriptor when it goes.
struct Descriptor {
  int fd = -1;
  Descriptor() = default;
  explicit Descriptor(int d) : fd(d) {}
  // A copy would close the same number twice, and by then it might belong to another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

// dladdr on the function's own address names the binary or shared library that holds this code,
// which need not be the running program. "/opt/x/lib.so" gives "/opt/x/" plus the analyzer's name.
std::string ProgramBesideThisCode() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&ProgramBesideThisCode), &info) == 0 || info.dli_fname == nullptr) return {};
  std::string self = info.dli_fname;
  const std::size_t slash = self.rfind('/');
  return (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + kAnalyzerProgram;
}

// Twenty seconds plus a millisecond for each 1,000 bytes: 50,000,000 bytes get 20,000 + 50,000 =
// 70,000 ms.
std::chrono::milliseconds DefaultTimeLimit(off_t size) { return std::chrono::milliseconds(20'000 + size / 1'000); }

struct RunResult {
  std::string out;
  std::string why;  // set when the analyzer did not end on its own with status 0 or 1
  int status = -1;
};

// Runs the analyzer on the file open at fd, which it reads as its standard input.
RunResult RunAnalyzer(const std::string& program, int fd, std::chrono::milliseconds limit,
                      const std::atomic<bool>* cancel) {
  RunResult result;
  int pipes[2];
  // Close-on-exec keeps both ends out of children spawned by other threads; one that held the
  // write end would delay the end of file here. The copies made by dup2 do not carry the flag, so
  // the analyzer keeps its own.
  if (pipe2(pipes, O_CLOEXEC) != 0) {
    result.why = "cannot start the analyzer";
    return result;
  }
  Descriptor readEnd(pipes[0]);
  Descriptor writeEnd(pipes[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fd, 0);
  posix_spawn_file_actions_adddup2(&actions, writeEnd.fd, 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A process group of its own, so that the editor's terminal signals reach it only through us.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("-"), nullptr};
  pid_t child = -1;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    result.why = "cannot start the analyzer " + program;
    return result;
  }
  // While the parent holds a write end, read never reports the end of the output. The -1 keeps the
  // destructor from closing it again.
  close(writeEnd.fd);
  writeEnd.fd = -1;

  const auto deadline = std::chrono::steady_clock::now() + limit;
  char buffer[4096];
  for (;;) {
    if (cancel != nullptr && cancel->load()) {
      result.why = "cancelled";
      break;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.why = "the decoder did not finish in time";
      break;
    }
    pollfd wait{readEnd.fd, POLLIN, 0};
    // Waits at most 100 ms at a time, so that a silent child does not delay the look at the cancel
    // flag and the deadline.
    const int ready = poll(&wait, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
    if (ready < 0 && errno != EINTR) {
      result.why = "cannot read the analyzer";
      break;
    }
    if (ready <= 0) continue;
    const ssize_t n = read(readEnd.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    result.out.append(buffer, static_cast<std::size_t>(n));
    // The analyzer says one short line; more is not an analysis.
    if (result.out.size() > 4096) {
      result.why = "the analyzer said nothing that could be read";
      break;
    }
  }
  // Killed before the wait, which would otherwise last as long as the child does. It is then
  // reaped on both paths, so no zombie stays behind.
  if (!result.why.empty()) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!result.why.empty()) return result;
  if (WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
    // Status 1 is left to the caller, which looks for a refusal in the output.
    if (result.status > 1) result.why = "the analyzer failed";
  } else {
    result.why = "the decoder crashed on it";
  }
  return result;
}

}  // namespace

std::string DefaultAnalysisFolder() { return PlumoraDataFolder("analysis"); }

AnalysisRunner::AnalysisRunner(std::string cacheFolder)
    : m_strCacheFolder(std::move(cacheFolder)), m_strProgram(ProgramBesideThisCode()) {}

std::optional<AudioAnalysis> AnalysisRunner::Analyze(const std::string& path, std::string* reason,
                                                     const std::atomic<bool>* cancel) {
  auto refuse = [reason](std::string why) -> std::optional<AudioAnalysis> {
    if (reason != nullptr) *reason = std::move(why);
    return std::nullopt;
  };
  // Opened once: what is hashed is what is decoded. Without blocking, so that a pipe is refused below.
  Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.fd < 0) return refuse("cannot be opened");
  struct stat info {};
  if (fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return refuse("not a regular file");
  if (info.st_size == 0) return refuse("empty");
  const std::string digest = HexDigestOf(file.fd, cancel);
  // Asked before the digest is used, so that a hash cut short is neither reported as unreadable
  // nor taken for a cache name.
  if (cancel != nullptr && cancel->load()) return refuse("cancelled");
  if (digest.empty()) return refuse("cannot be read");
  const std::string cached = m_strCacheFolder + "/" + digest;

  std::uint64_t cachedSize = 0;
  // An entry of 4096 bytes or more is passed over. One that is neither an analysis nor a refusal
  // counts as a miss and is written anew.
  if (const auto bytes = m_strCacheFolder.empty() ? std::nullopt : platform::ReadFileHead(cached, 4096, cachedSize);
      bytes && cachedSize < 4096) {
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (std::optional<AudioAnalysis> analysis = ParseAnalysisLine(text)) return analysis;
    // Needs at least one character of reason besides the final newline, which the substr then
    // drops.
    if (text.substr(0, kRefusedTag.size()) == kRefusedTag && text.size() > kRefusedTag.size() + 1)
      return refuse(std::string(text.substr(kRefusedTag.size(), text.size() - kRefusedTag.size() - 1)));
  }

  // The child's standard input shares this descriptor's offset, which hashing may have moved;
  // decoding must begin at the first byte.
  if (lseek(file.fd, 0, SEEK_SET) != 0) return refuse("cannot be read");
  const RunResult run = RunAnalyzer(m_strProgram, file.fd,
                                    m_timeLimit.count() > 0 ? m_timeLimit : DefaultTimeLimit(info.st_size), cancel);
  if (!run.why.empty()) return refuse(run.why);
  std::optional<AudioAnalysis> analysis;
  std::string store;
  // Status 0 with a line that does not parse also goes to the other branch, and is kept as a
  // refusal with the general reason.
  if (run.status == 0 && (analysis = ParseAnalysisLine(run.out))) {
    store = AnalysisLine(*analysis);
  } else {
    std::string why = run.status == 1 && run.out.substr(0, kRefusedTag.size()) == kRefusedTag
                          ? run.out.substr(kRefusedTag.size())
                          : "the analyzer said nothing that could be read";
    while (!why.empty() && (why.back() == '\n' || why.size() > 200)) why.pop_back();
    // The reason was cut to 200 bytes, which keeps the entry far below the size limit for reading.
    // An empty reason leaves only tag and newline, which the lookup does not accept, so such a
    // file is decoded again.
    store = std::string(kRefusedTag) + why + "\n";
    if (reason != nullptr) *reason = why;
  }
  // A cache that cannot be written, or has no folder, costs only a second decoding.
  if (!m_strCacheFolder.empty()) {
    platform::CreateFolders(m_strCacheFolder);
    platform::WriteFileAtomic(cached, store.data(), store.size(), nullptr, platform::Durability::kCached);
  }
  return analysis;
}

void AnalysisRunner::AnalyzeInOrder(const std::vector<std::string>& files, const Receiver& receive, unsigned threads) {
  struct Slot {
    std::optional<AudioAnalysis> analysis;
    std::string reason;
  };
  RunInOrder(
      files.size(),
      [&](std::size_t i, const std::atomic<bool>& stop) {
        Slot result;
        // The batch's stop flag serves as the cancel flag, so stopping kills a running analyzer
        // instead of waiting for it to finish.
        result.analysis = Analyze(files[i], &result.reason, &stop);
        return result;
      },
      [&](std::size_t i, Slot&& result) { return receive(i, std::move(result.analysis), std::move(result.reason)); },
      threads == 0 ? DefaultImportThreads() : threads);
}

}  // namespace tracks
