#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_export.h"

namespace platform {

// Whether a path text holds a NUL. The system reads a path only up to its first NUL, so such a text
// would open another file than the one it names (and than the one its extension was checked on):
// every operation below refuses it.
inline bool HoldsNul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

// The reason given for a path that holds a NUL.
inline constexpr const char* kNulInPath = "the name holds a NUL character";

// Returns a path as a message can show it: a NUL as the two characters \0.
inline std::string ShownPath(std::string_view path) {
  std::string shown;
  for (char c : path) {
    if (c == '\0')
      shown += "\\0";
    else
      shown += c;
  }
  return shown;
}

// Reads a whole regular file; nothing when it cannot be opened or read, or is a folder, a FIFO, a
// device or a socket (which are never waited on). error, when given, receives the reason alone.
PLATFORM_API std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path,
                                                                    std::string* error = nullptr);

// Reads at most limit bytes from the start of a regular file, as ReadWholeFile does, and sets size
// to the whole file's size.
PLATFORM_API std::optional<std::vector<std::uint8_t>> ReadFileHead(const std::string& path, std::size_t limit,
                                                                   std::uint64_t& size, std::string* error = nullptr);

// How hard a write insists that the bytes reached the disk before the rename.
enum class Durability { kFlushed, kCached };

// Writes a file through a temporary file in the same folder and a rename, so that a failed or
// interrupted write never damages the file that was there. Only a regular file is replaced: a
// folder, link, FIFO, device or socket at path is refused and left alone, and so is a read-only file
// (one this user may not write, or that grants no write permission at all). A replaced file keeps
// its mode, owner, group, extended attributes and access control lists as far as this user may set
// them; a hard link's other names keep the old bytes. On failure sets error and returns false.
// Temporary files are named ".NAME.plumora-tmp-XXXXXX"; the first write into a folder removes those
// there that a killed process left behind.
// kCached skips the flush: for output that is made again anyway, where waiting for the disk costs.
PLATFORM_API bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size,
                                  std::string* error = nullptr, Durability durability = Durability::kFlushed);

// Whether WriteFileAtomic could replace (or create) the file at path: the target may be replaced and
// a temporary file can be made beside it (one is made and removed again). On false sets error, as
// the write would. For a caller that must know before the user's work depends on it.
PLATFORM_API bool CanWriteFileAtomic(const std::string& path, std::string* error = nullptr);

// Creates the folder at path and every missing folder above it; those that exist or cannot be made
// are passed over. The path is UTF-8, as every path here.
PLATFORM_API void CreateFolders(const std::string& path);

// Copies a regular file the same way; the previous target stays when the copy fails. The target gets the
// source's modification time, which is what makes it current (below).
PLATFORM_API bool CopyFileAtomic(const std::string& source, const std::string& target, std::string* error = nullptr);

// Which part of a file operation failed: reading its source, finding the target's folder (missing,
// or not a folder), or writing the target; or the caller refused the source before reading it.
enum class FileFailure { kSource, kFolder, kTarget, kRefused };

// Hears what the atomic writes and copies did, so that whoever started them can tell the user
// without checking the files afterwards. Every method has an empty default: an observer overrides
// what it reports.
class FileObserver {
 public:
  virtual ~FileObserver() = default;
  // A target was written with bytes bytes; source is empty for bytes from memory.
  virtual void Written(const std::string& /*source*/, const std::string& /*target*/, std::uint64_t /*bytes*/) {}
  // A target was left as it is because it already holds what would be written.
  virtual void Current(const std::string& /*source*/, const std::string& /*target*/) {}
  // A copy under way has copied bytes bytes so far.
  virtual void Copying(const std::string& /*source*/, const std::string& /*target*/, std::uint64_t /*bytes*/) {}
  // An operation failed and left the target as it was; detail is the system's reason.
  virtual void Failed(const std::string& /*source*/, const std::string& /*target*/, FileFailure /*failure*/,
                      const std::string& /*detail*/) {}
};

// Installs the observer of this process's file operations (nullptr for none) and returns the one before.
PLATFORM_API FileObserver* SetFileObserver(FileObserver* observer);

// Tells the observer that the caller refused to copy source to target, for the reason given.
PLATFORM_API void ReportRefused(const std::string& source, const std::string& target, const std::string& reason);

// Installs an observer for one scope.
class ScopedFileObserver {
 public:
  explicit ScopedFileObserver(FileObserver& observer) : m_previous(SetFileObserver(&observer)) {}
  ~ScopedFileObserver() { SetFileObserver(m_previous); }
  ScopedFileObserver(const ScopedFileObserver&) = delete;
  ScopedFileObserver& operator=(const ScopedFileObserver&) = delete;

 private:
  FileObserver* m_previous;
};

// What a write that may find its target current did.
enum class WriteOutcome { kWritten, kCurrent, kFailed };

// Whether target is a current copy of source: both regular files of the same size and modification
// time (to the nanosecond), the quick check that spares reading either.
PLATFORM_API bool IsCurrentCopy(const std::string& source, const std::string& target);

// Copies like CopyFileAtomic unless the target is a current copy; then it costs two stat calls and
// writes nothing.
PLATFORM_API WriteOutcome CopyFileUnlessCurrent(const std::string& source, const std::string& target,
                                                std::string* error = nullptr);

// Writes like WriteFileAtomic unless the file there already holds exactly these bytes.
PLATFORM_API WriteOutcome WriteFileUnlessSame(const std::string& path, const void* data, std::size_t size,
                                              std::string* error = nullptr,
                                              Durability durability = Durability::kFlushed);

}  // namespace platform
