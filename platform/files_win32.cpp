#include "platform/files.h"

#include <windows.h>

#include <algorithm>  // std::min
#include <cwchar>     // std::wcslen
#include <filesystem>
#include <mutex>
#include <random>
#include <system_error>  // std::error_code
#include <utility>       // std::exchange

#include "platform/files_internal.h"
#include "platform/wide_string.h"

namespace platform {

using namespace internal;

namespace {

// Paths arrive as UTF-8 and reach the system through its wide API only: the narrow one would read
// them in the ANSI code page.
std::wstring WidePath(const std::string& path) {
  const WideString text = FromUtf8(path);
  return std::wstring(text.begin(), text.end());
}

std::string SystemMessage(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD n =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  WideString text(buffer, buffer + n);
  LocalFree(buffer);
  while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r' || text.back() == u'.' || text.back() == u' '))
    text.pop_back();
  return text.empty() ? "error " + std::to_string(code) : ToUtf8(text);
}

std::string Reason(const char* what, const std::string& path, DWORD code = GetLastError()) {
  return std::string(what) + " " + path + ": " + SystemMessage(code);
}

// Closes a handle when it goes.
class Handle {
 public:
  explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : m_h(h) {}
  ~Handle() { Close(); }
  Handle(Handle&& other) noexcept : m_h(std::exchange(other.m_h, INVALID_HANDLE_VALUE)) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return m_h; }
  bool valid() const { return m_h != INVALID_HANDLE_VALUE; }
  bool Close() {
    const bool ok = !valid() || CloseHandle(m_h) != 0;
    m_h = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE m_h;
};

// Returns why an open handle is not a regular file, or empty text when it is one.
std::string NotRegular(HANDLE h, BY_HANDLE_FILE_INFORMATION& info) {
  const DWORD type = GetFileType(h);
  const char* kind = type == FILE_TYPE_CHAR   ? "a device"
                     : type == FILE_TYPE_PIPE ? "a pipe"
                     : type != FILE_TYPE_DISK ? "of an unknown kind"
                                              : nullptr;
  if (kind == nullptr) {
    if (GetFileInformationByHandle(h, &info) == 0) return SystemMessage(GetLastError());
    kind = info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT ? "a link (a reparse point)"
           : info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY   ? "a folder"
                                                                : nullptr;
  }
  return kind == nullptr ? std::string() : std::string("is ") + kind + ", not a regular file";
}

std::uint64_t SizeOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

// Opens a regular file for reading, following links as reading does on any system; an invalid
// handle with reason set otherwise. Folders open too (backup semantics), so that they are named.
Handle OpenRegular(const std::string& path, BY_HANDLE_FILE_INFORMATION& info, std::string& reason) {
  if (HoldsNul(path)) {
    reason = kNulInPath;
    return Handle();
  }
  Handle h(CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!h.valid()) {
    reason = SystemMessage(GetLastError());
    return h;
  }
  reason = NotRegular(h.get(), info);
  if (!reason.empty()) h.Close();
  return h;
}

// Appends up to limit bytes to bytes, in place; false on a read error.
bool ReadUpTo(HANDLE h, std::size_t limit, std::vector<std::uint8_t>& bytes) {
  std::size_t got = bytes.size();
  bytes.resize(got + limit);
  const std::size_t end = bytes.size();
  while (got < end) {
    DWORD n = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(end - got, 1u << 30));
    if (ReadFile(h, bytes.data() + got, want, &n, nullptr) == 0) return false;
    if (n == 0) break;
    got += n;
  }
  bytes.resize(got);
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> internal::ReadRegular(const std::string& path, std::size_t limit,
                                                               std::uint64_t* size, std::string* error) {
  BY_HANDLE_FILE_INFORMATION info{};
  std::string reason;
  Handle h = OpenRegular(path, info, reason);
  if (!h.valid()) {
    if (error) *error = reason;
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  bool ok = ReadUpTo(h.get(), limit == kWhole ? static_cast<std::size_t>(SizeOf(info)) : limit, bytes);
  // Whatever a growing file holds beyond the size it told.
  std::uint8_t more[4096];
  for (DWORD n = 1; limit == kWhole && ok && n != 0;) {
    ok = ReadFile(h.get(), more, sizeof more, &n, nullptr) != 0;
    bytes.insert(bytes.end(), more, more + (ok ? n : 0));
  }
  if (!ok) {
    if (error) *error = SystemMessage(GetLastError());
    return std::nullopt;
  }
  if (size) *size = SizeOf(info);
  return bytes;
}

namespace {

// Moving onto a folder, link or device would replace it or fail half-way: only a regular file that is
// not read-only, or nothing, may stand at a target. The link itself is looked at, never what it points to.
bool TargetIsReplaceable(const std::string& path, std::string& reason) {
  if (HoldsNul(path)) {
    reason = "cannot write " + ShownPath(path) + ": " + kNulInPath;
    return false;
  }
  Handle h(CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!h.valid()) return true;  // nothing there, or the move itself says why it fails
  BY_HANDLE_FILE_INFORMATION info{};
  std::string kind = NotRegular(h.get(), info);
  // Windows refuses to replace a read-only file (Wine would): it is left alone on either.
  if (kind.empty() && info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) kind = "is read-only";
  if (kind.empty()) return true;
  reason = path + " " + kind + "; it was left alone";
  return false;
}

}  // namespace

// A writer holds its temporary file open without sharing until it is moved, so that only a left-over
// one can be deleted.
void internal::RemoveStaleTemporariesIn(const std::string& folder) {
  WIN32_FIND_DATAW found{};
  HANDLE find = FindFirstFileW(WidePath(folder + ".*" + std::string(kTemporaryMark) + "*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const WideString name(found.cFileName, found.cFileName + std::wcslen(found.cFileName));
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
        IsTemporaryName(ToUtf8(name)))
      DeleteFileW(WidePath(folder + ToUtf8(name)).c_str());
  } while (FindNextFileW(find, &found) != 0);
  FindClose(find);
}

namespace {

// Opens a fresh temporary file beside path, shared with nobody until it is moved; an invalid handle on
// failure, with the system's code kept.
Handle OpenTemporaryBeside(const std::string& path, std::string& temp) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mutex mutex;
  static std::mt19937_64 random{std::random_device{}() ^ GetCurrentProcessId()};
  const std::string folder = FolderPart(path);
  RemoveStaleTemporaries(folder);
  const std::string prefix = TemporaryPrefix(path, folder);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = prefix;
    {
      std::lock_guard<std::mutex> lock(mutex);
      for (std::size_t i = 0; i < kRandomPart; ++i) temp += kLetters[random() % (sizeof kLetters - 1)];
    }
    Handle h(
        CreateFileW(WidePath(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (h.valid() || GetLastError() != ERROR_FILE_EXISTS) return h;
  }
  return Handle();
}

bool WriteAll(HANDLE h, const std::uint8_t* p, std::size_t size) {
  while (size > 0) {
    DWORD n = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (WriteFile(h, p, want, &n, nullptr) == 0 || n == 0) return false;
    p += n;
    size -= n;
  }
  return true;
}

bool Finish(Handle& h, const std::string& temp, const std::string& path, bool ok, std::string& error, bool sync) {
  if (ok && sync && FlushFileBuffers(h.get()) == 0) {
    error = Reason("cannot flush", temp);
    ok = false;
  }
  if (!h.Close() && ok) {
    error = Reason("cannot close", temp);
    ok = false;
  }
  // Unlike rename on Windows, this replaces a file that is there, and returns once the move is on disk.
  if (ok && MoveFileExW(WidePath(temp).c_str(), WidePath(path).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    error = Reason("cannot replace", path);
    ok = false;
  }
  if (!ok) DeleteFileW(WidePath(temp).c_str());
  return ok;
}

// A temporary file fails to appear beside its target when the target's folder is not there.
FileFailure TemporaryFailure(DWORD code) {
  return code == ERROR_PATH_NOT_FOUND || code == ERROR_FILE_NOT_FOUND || code == ERROR_DIRECTORY ? FileFailure::kFolder
                                                                                                 : FileFailure::kTarget;
}

// The attributes, size and time of whatever is at path, without opening it; false when nothing is.
bool Attributes(const std::string& path, WIN32_FILE_ATTRIBUTE_DATA& data) {
  return !HoldsNul(path) && GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data) != 0 &&
         (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size, std::string* error,
                     Durability durability) {
  std::string reason;
  if (!TargetIsReplaceable(path, reason)) return Report(false, {}, path, 0, FileFailure::kTarget, reason, error);
  std::string temp;
  Handle h = OpenTemporaryBeside(path, temp);
  if (!h.valid()) {
    const DWORD code = GetLastError();
    return Report(false, {}, path, 0, TemporaryFailure(code), Reason("cannot create a file beside", path, code), error);
  }
  bool ok = WriteAll(h.get(), static_cast<const std::uint8_t*>(data), size);
  if (!ok) reason = Reason("cannot write", temp);
  ok = Finish(h, temp, path, ok, reason, durability == Durability::kFlushed);
  return Report(ok, {}, path, size, FileFailure::kTarget, reason, error);
}

bool CanWriteFileAtomic(const std::string& path, std::string* error) {
  std::string reason;
  if (!TargetIsReplaceable(path, reason)) {
    if (error) *error = reason;
    return false;
  }
  std::string temp;
  Handle h = OpenTemporaryBeside(path, temp);
  if (!h.valid()) {
    if (error) *error = Reason("cannot create a file beside", path);
    return false;
  }
  h.Close();
  DeleteFileW(WidePath(temp).c_str());
  return true;
}

bool CopyFileAtomic(const std::string& source, const std::string& target, std::string* error) {
  BY_HANDLE_FILE_INFORMATION info{};
  std::string refusal;
  Handle in = OpenRegular(source, info, refusal);
  if (!in.valid())
    return Report(false, source, target, 0, FileFailure::kSource, "cannot read " + ShownPath(source) + ": " + refusal,
                  error);
  if (!TargetIsReplaceable(target, refusal))
    return Report(false, source, target, 0, FileFailure::kTarget, refusal, error);
  std::string temp;
  Handle out = OpenTemporaryBeside(target, temp);
  if (!out.valid()) {
    const DWORD code = GetLastError();
    return Report(false, source, target, 0, TemporaryFailure(code), Reason("cannot create a file beside", target, code),
                  error);
  }
  const std::uint64_t total = SizeOf(info);
  std::vector<std::uint8_t> buffer(1 << 20);
  bool ok = true;
  std::uint64_t done = 0;
  // In steps, so that an observer hears how a long copy goes.
  constexpr std::uint64_t kStep = 8 << 20;
  for (std::uint64_t reported = 0; ok && done < total;) {
    if (Observer() != nullptr && done >= reported + kStep) Observer()->Copying(source, target, reported = done);
    DWORD n = 0;
    ok = ReadFile(in.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr) != 0 && n > 0 &&
         WriteAll(out.get(), buffer.data(), n);
    done += n;
  }
  std::string reason;
  if (!ok) reason = Reason("cannot copy to", temp);
  in.Close();
  // The time as it was before copying: a source changed meanwhile no longer matches and is copied again.
  if (ok) SetFileTime(out.get(), nullptr, nullptr, &info.ftLastWriteTime);
  ok = Finish(out, temp, target, ok, reason, false);
  return Report(ok, source, target, total, FileFailure::kTarget, reason, error);
}

void CreateFolders(const std::string& path) {
  // Through the wide form of the path: a narrow one would be read in the ANSI code page.
  std::error_code ignored;
  if (!path.empty() && !HoldsNul(path))
    std::filesystem::create_directories(std::filesystem::path(WidePath(path)), ignored);
}

bool IsCurrentCopy(const std::string& source, const std::string& target) {
  WIN32_FILE_ATTRIBUTE_DATA from{};
  WIN32_FILE_ATTRIBUTE_DATA to{};
  return Attributes(source, from) && Attributes(target, to) && from.nFileSizeHigh == to.nFileSizeHigh &&
         from.nFileSizeLow == to.nFileSizeLow && CompareFileTime(&from.ftLastWriteTime, &to.ftLastWriteTime) == 0;
}

std::optional<std::uint64_t> internal::RegularFileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!Attributes(path, data)) return std::nullopt;
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

}  // namespace platform
