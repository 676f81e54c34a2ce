// The part of the file layer that is the same on every system, over what each system's part provides.

#include <cstring>  // std::memcmp
#include <mutex>
#include <set>
#include <utility>  // std::exchange

#include "platform/files.h"
#include "platform/files_internal.h"

namespace platform {

namespace internal {

namespace {

// Not owned here and read without a lock: whoever installs an observer keeps it alive until
// another takes its place, and does not swap it while another thread is in a file operation.
FileObserver* g_observer = nullptr;

// Long names are shortened in the temporary name, which must stay within the system's limit.
constexpr std::size_t kLongestTemporaryStem = 200;

#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
#else
constexpr const char* kSeparators = "/";
#endif

}  // namespace

FileObserver* Observer() { return g_observer; }

// Hands ok back unchanged, so an operation can end with return Report(...). On success error keeps
// whatever the caller had in it, and failure and reason go unused.
bool Report(bool ok, const std::string& source, const std::string& target, std::uint64_t bytes, FileFailure failure,
            const std::string& reason, std::string* error) {
  if (!ok && error) *error = reason;
  if (g_observer == nullptr) return ok;
  if (ok)
    g_observer->Written(source, target, bytes);
  else
    g_observer->Failed(source, target, failure, reason);
  return ok;
}

// Searches from the end, so a target whose own name contains the mark is still judged by the last
// one. For ".a.txt.plumora-tmp-Ab12Cd" the mark starts at 6, and 6 + 13 + 6 equals the 25
// characters of the name.
bool IsTemporaryName(std::string_view name) {
  const std::size_t mark = name.rfind(kTemporaryMark);
  return name.size() > 1 && name[0] == '.' && mark != std::string_view::npos &&
         mark + kTemporaryMark.size() + kRandomPart == name.size();
}

void RemoveStaleTemporaries(const std::string& folder) {
  static std::mutex mutex;
  static std::set<std::string> cleaned;
  {
    std::lock_guard<std::mutex> lock(mutex);
    // The folder counts as cleaned before it is listed, so a second thread goes on without waiting
    // for the first. Folders are compared as text: "a/" and "./a/" are each listed once.
    if (!cleaned.insert(folder).second) return;
  }
  RemoveStaleTemporariesIn(folder);
}

std::string FolderPart(const std::string& path) {
  const std::size_t slash = path.find_last_of(kSeparators);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string TemporaryPrefix(const std::string& path, const std::string& folder) {
  // folder must be exactly FolderPart(path), as its length is what gets cut off the front:
  // "out/a.txt" with "out/" gives "out/.a.txt.plumora-tmp-". With the random part, the file name
  // stays within 1 + 200 + 13 + 6 = 220 bytes.
  return folder + "." + path.substr(folder.size()).substr(0, kLongestTemporaryStem) + std::string(kTemporaryMark);
}

}  // namespace internal

using namespace internal;

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string* error) {
  return ReadRegular(path, kWhole, nullptr, error);
}

std::optional<std::vector<std::uint8_t>> ReadFileHead(const std::string& path, std::size_t limit, std::uint64_t& size,
                                                      std::string* error) {
  return ReadRegular(path, limit, &size, error);
}

FileObserver* SetFileObserver(FileObserver* observer) { return std::exchange(g_observer, observer); }

void ReportRefused(const std::string& source, const std::string& target, const std::string& reason) {
  if (g_observer != nullptr) g_observer->Failed(source, target, FileFailure::kRefused, reason);
}

WriteOutcome CopyFileUnlessCurrent(const std::string& source, const std::string& target, std::string* error) {
  if (IsCurrentCopy(source, target)) {
    // What an interrupted copy of the current file left goes all the same.
    RemoveStaleTemporaries(FolderPart(target));
    if (g_observer != nullptr) g_observer->Current(source, target);
    return WriteOutcome::kCurrent;
  }
  // CopyFileAtomic tells the observer how it ended, so only the current case is reported here.
  return CopyFileAtomic(source, target, error) ? WriteOutcome::kWritten : WriteOutcome::kFailed;
}

WriteOutcome WriteFileUnlessSame(const std::string& path, const void* data, std::size_t size, std::string* error,
                                 Durability durability) {
  // A missing file gives an empty optional, which equals no size, so it goes straight to the
  // write; a differing size spares the read.
  if (RegularFileSize(path) == size) {
    auto bytes = ReadWholeFile(path);
    // The size is checked again because the file may have changed since. An empty write skips
    // memcmp, as data may then be null. A failed read just leads to the write.
    if (bytes && bytes->size() == size && (size == 0 || std::memcmp(bytes->data(), data, size) == 0)) {
      RemoveStaleTemporaries(FolderPart(path));
      if (g_observer != nullptr) g_observer->Current({}, path);
      return WriteOutcome::kCurrent;
    }
  }
  return WriteFileAtomic(path, data, size, error, durability) ? WriteOutcome::kWritten : WriteOutcome::kFailed;
}

}  // namespace platform
