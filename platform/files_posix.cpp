#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>  // flock
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>  // std::min
#include <cerrno>
#include <cstring>  // std::strerror
#include <filesystem>
#include <system_error>  // std::error_code
#include <vector>

#include "platform/files_internal.h"

namespace platform {

using namespace internal;

namespace {

std::string Reason(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

std::string NotRegular(mode_t mode) {
  const char* kind = S_ISDIR(mode)    ? "a folder"
                     : S_ISLNK(mode)  ? "a symbolic link"
                     : S_ISFIFO(mode) ? "a FIFO"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "of an unknown kind";
  return std::string("is ") + kind + ", not a regular file";
}

// Opens a regular file for reading; -1 with reason set otherwise. The open does not block, so that a
// FIFO without writer reaches the type check instead of waiting for one.
int OpenRegular(const std::string& path, struct stat& st, std::string& reason) {
  if (HoldsNul(path)) {
    reason = kNulInPath;
    return -1;
  }
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    reason = std::strerror(errno);
    return -1;
  }
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = S_ISREG(st.st_mode) ? std::strerror(errno) : NotRegular(st.st_mode);
    close(fd);
    return -1;
  }
  return fd;
}

// Appends up to limit bytes to bytes, in place; false on a read error.
bool ReadUpTo(int fd, std::size_t limit, std::vector<std::uint8_t>& bytes) {
  std::size_t got = bytes.size();
  bytes.resize(got + limit);
  const std::size_t end = bytes.size();
  while (got < end) {
    ssize_t n = read(fd, bytes.data() + got, end - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> internal::ReadRegular(const std::string& path, std::size_t limit,
                                                               std::uint64_t* size, std::string* error) {
  struct stat st {};
  std::string reason;
  const int fd = OpenRegular(path, st, reason);
  if (fd < 0) {
    if (error) *error = reason;
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  bool ok = ReadUpTo(fd, limit == kWhole ? static_cast<std::size_t>(st.st_size) : limit, bytes);
  // Whatever a growing file, or one without a size (in /proc), holds beyond the size it told.
  std::uint8_t more[4096];
  for (ssize_t n = 1; limit == kWhole && ok && n != 0;) {
    n = read(fd, more, sizeof more);
    if (n < 0 && errno == EINTR) continue;
    ok = n >= 0;
    if (n > 0) bytes.insert(bytes.end(), more, more + n);
  }
  if (!ok && error) *error = std::strerror(errno);
  close(fd);
  if (!ok) return std::nullopt;
  if (size) *size = static_cast<std::uint64_t>(st.st_size);
  return bytes;
}

namespace {

// Renaming over a folder, link, FIFO or device would replace it (the system's own, for a user with
// the rights): only a regular file or nothing may stand at a target. A file that its user may not
// write, or that grants nobody write permission (the platform's read-only mark; root is refused too),
// is not replaced either. existing receives the file there; st_nlink 0 when there is none.
bool TargetIsReplaceable(const std::string& path, struct stat& existing, std::string& reason) {
  existing = {};
  if (HoldsNul(path)) {
    reason = "cannot write " + ShownPath(path) + ": " + kNulInPath;
    return false;
  }
  if (lstat(path.c_str(), &existing) != 0) {
    existing = {};
    return true;
  }
  if (!S_ISREG(existing.st_mode)) {
    reason = path + " " + NotRegular(existing.st_mode) + "; it was left alone";
    return false;
  }
  if ((existing.st_mode & 0222) == 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    reason = path + " is read-only; it was left alone";
    return false;
  }
  return true;
}

// The process's file creation mask, read once (reading it means setting it).
mode_t CreationMask() {
  static const mode_t mask = [] {
    mode_t m = umask(022);
    umask(m);
    return m;
  }();
  return mask;
}

}  // namespace

// A writer holds a lock on its temporary file until it is renamed, and the system drops the lock of a
// process that dies.
void internal::RemoveStaleTemporariesIn(const std::string& folder) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    const std::string path = folder + entry->d_name;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    // Still the same file under that name once locked: a writer may have renamed it meanwhile.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev)
      unlink(path.c_str());
    close(fd);
  }
  closedir(dir);
}

namespace {

// Gives the file open at fd the extended attributes of the file at path, its access control lists
// among them (after the mode, which would otherwise rewrite their mask). What this user may not set
// (another's security labels, say) stays behind, as with any replacement.
void CopyAttributes(const std::string& path, int fd) {
  std::vector<char> names(1024);
  ssize_t size = 0;
  while ((size = llistxattr(path.c_str(), names.data(), names.size())) < 0 && errno == ERANGE) {
    const ssize_t wanted = llistxattr(path.c_str(), nullptr, 0);
    if (wanted <= 0) return;
    names.resize(static_cast<std::size_t>(wanted) + 1);
  }
  std::vector<char> value;
  for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(names.data() + at)) + 1) {
    const char* name = names.data() + at;
    const ssize_t length = lgetxattr(path.c_str(), name, nullptr, 0);
    if (length < 0) continue;
    value.resize(static_cast<std::size_t>(length));
    const ssize_t got = lgetxattr(path.c_str(), name, value.data(), value.size());
    if (got >= 0) fsetxattr(fd, name, value.data(), static_cast<std::size_t>(got), 0);
  }
}

// Opens a fresh temporary file beside path, locked as ours until it is renamed or closed; -1 on
// failure. A file that it replaces hands on its mode, owner and group (as far as this user may set
// them); a new one gets the permissions a plain create would give, not mkstemp's private 0600.
int OpenTemporaryBeside(const std::string& path, const struct stat& existing, std::string& temp) {
  const std::string folder = FolderPart(path);
  RemoveStaleTemporaries(folder);
  int fd = -1;
  // Between its creation and its lock a fresh temporary looks like a killed writer's to another
  // process's clean-up, which may take it first and remove it: then its name is gone once the lock
  // is ours, and another one is made.
  for (int attempt = 0; fd < 0; ++attempt) {
    temp = TemporaryPrefix(path, folder) + std::string(kRandomPart, 'X');
    fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fd;
    struct stat held {};
    struct stat named {};
    if (flock(fd, LOCK_EX) == 0 && fstat(fd, &held) == 0 && lstat(temp.c_str(), &named) == 0 &&
        named.st_ino == held.st_ino && named.st_dev == held.st_dev)
      break;
    close(fd);
    fd = -1;
    if (attempt == 100) {
      errno = EAGAIN;
      return -1;
    }
  }
  if (existing.st_nlink == 0) {
    fchmod(fd, 0666 & ~CreationMask());
    return fd;
  }
  // The owner first: a change of owner clears the set-user and set-group bits that the mode restores.
  if (fchown(fd, existing.st_uid, existing.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), existing.st_gid) != 0) {
    // Not this user's to give away: the file becomes theirs, as any replacement would.
  }
  fchmod(fd, existing.st_mode & 07777);
  CopyAttributes(path, fd);
  return fd;
}

bool WriteAll(int fd, const std::uint8_t* p, std::size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool Finish(int fd, const std::string& temp, const std::string& path, bool ok, std::string& error, bool sync) {
  if (ok && sync && fsync(fd) != 0) {
    error = Reason("cannot flush", temp);
    ok = false;
  }
  // Renamed while still open, so that the lock that marks it as ours holds until it has its name.
  if (ok && rename(temp.c_str(), path.c_str()) != 0) {
    error = Reason("cannot replace", path);
    ok = false;
  }
  if (!ok) unlink(temp.c_str());
  if (close(fd) != 0 && ok) {
    error = Reason("cannot close", path);
    ok = false;
  }
  return ok;
}

// A temporary file fails to appear beside its target when the target's folder is not there.
FileFailure TemporaryFailure() {
  return errno == ENOENT || errno == ENOTDIR ? FileFailure::kFolder : FileFailure::kTarget;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size, std::string* error,
                     Durability durability) {
  std::string reason;
  struct stat existing {};
  if (!TargetIsReplaceable(path, existing, reason))
    return Report(false, {}, path, 0, FileFailure::kTarget, reason, error);
  std::string temp;
  int fd = OpenTemporaryBeside(path, existing, temp);
  if (fd < 0) return Report(false, {}, path, 0, TemporaryFailure(), Reason("cannot create a file beside", path), error);
  bool ok = WriteAll(fd, static_cast<const std::uint8_t*>(data), size);
  if (!ok) reason = Reason("cannot write", temp);
  ok = Finish(fd, temp, path, ok, reason, durability == Durability::kFlushed);
  return Report(ok, {}, path, size, FileFailure::kTarget, reason, error);
}

bool CanWriteFileAtomic(const std::string& path, std::string* error) {
  std::string reason;
  struct stat existing {};
  if (!TargetIsReplaceable(path, existing, reason)) {
    if (error) *error = reason;
    return false;
  }
  std::string temp;
  const int fd = OpenTemporaryBeside(path, existing, temp);
  if (fd < 0) {
    if (error) *error = Reason("cannot create a file beside", path);
    return false;
  }
  unlink(temp.c_str());
  close(fd);
  return true;
}

bool CopyFileAtomic(const std::string& source, const std::string& target, std::string* error) {
  struct stat st {};
  std::string refusal;
  int in = OpenRegular(source, st, refusal);
  if (in < 0)
    return Report(false, source, target, 0, FileFailure::kSource, "cannot read " + ShownPath(source) + ": " + refusal,
                  error);
  struct stat existing {};
  if (!TargetIsReplaceable(target, existing, refusal)) {
    close(in);
    return Report(false, source, target, 0, FileFailure::kTarget, refusal, error);
  }
  std::string temp;
  int out = OpenTemporaryBeside(target, existing, temp);
  if (out < 0) {
    FileFailure failure = TemporaryFailure();
    std::string reason = Reason("cannot create a file beside", target);
    close(in);
    return Report(false, source, target, 0, failure, reason, error);
  }
  bool ok = true;
  off_t left = st.st_size;
  while (ok && left > 0) {
    // In steps, so that an observer hears how a long copy goes.
    constexpr off_t kStep = 8 << 20;
    if (Observer() != nullptr && left < st.st_size)
      Observer()->Copying(source, target, static_cast<std::uint64_t>(st.st_size - left));
    ssize_t n = copy_file_range(in, nullptr, out, nullptr, static_cast<std::size_t>(std::min(left, kStep)), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Fall back to plain reads where the kernel cannot copy between these files.
      std::uint8_t buffer[1 << 16];
      ssize_t r = read(in, buffer, sizeof buffer);
      if (r < 0 && errno == EINTR) continue;
      ok = r > 0 && WriteAll(out, buffer, static_cast<std::size_t>(r));
      n = r;
    }
    left -= n > 0 ? n : 0;
  }
  std::string reason;
  if (!ok) reason = Reason("cannot copy to", temp);
  close(in);
  // The time as it was before copying: a source changed meanwhile no longer matches and is copied again.
  const timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
  if (ok) futimens(out, times);
  ok = Finish(out, temp, target, ok, reason, false);
  return Report(ok, source, target, static_cast<std::uint64_t>(st.st_size), FileFailure::kTarget, reason, error);
}

void CreateFolders(const std::string& path) {
  // One stat when the folder is there already, and no failing mkdir for the levels that exist.
  std::error_code ignored;
  if (!path.empty() && !HoldsNul(path)) std::filesystem::create_directories(path, ignored);
}

bool IsCurrentCopy(const std::string& source, const std::string& target) {
  if (HoldsNul(source) || HoldsNul(target)) return false;
  struct stat from {};
  struct stat to {};
  return stat(source.c_str(), &from) == 0 && S_ISREG(from.st_mode) && stat(target.c_str(), &to) == 0 &&
         S_ISREG(to.st_mode) && to.st_size == from.st_size && to.st_mtim.tv_sec == from.st_mtim.tv_sec &&
         to.st_mtim.tv_nsec == from.st_mtim.tv_nsec;
}

std::optional<std::uint64_t> internal::RegularFileSize(const std::string& path) {
  struct stat st {};
  if (HoldsNul(path) || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

}  // namespace platform
