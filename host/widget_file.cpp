#include "host/widget_file.h"

#include <fcntl.h>
#include <sys/file.h>  // flock
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/host_error.h"
#include "host/settings_json.h"
#include "platform/files.h"
#include "platform/settings_archive.h"

namespace host {

namespace {

// Enough for the head of every item of a widget file with the usual texts.
constexpr std::size_t kHeadBytes = 64 * 1024;

}  // namespace

std::vector<std::uint8_t> ReadWidgetBytes(const std::string& path) {
  // Junk is refused from its head, before a large file is read whole.
  std::string why;
  std::uint64_t size = 0;
  auto bytes = platform::ReadFileHead(path, kHeadBytes, size, &why);
  if (bytes) CheckWidgetHead(*bytes, size, path);
  if (bytes && size > bytes->size()) {
    bytes = platform::ReadWholeFile(path, &why);
    // Junk behind long texts shows once the whole is there, before any text is copied out of it.
    if (bytes) CheckWidgetHead(*bytes, bytes->size(), path);
  }
  if (!bytes) throw HostError(path + ": cannot read the widget file: " + why);
  return std::move(*bytes);
}

Module::ObjectPtr OpenWidget(const std::string& path) {
  if (path == "-") return TheModule().Create();
  return LoadWidget(ReadWidgetBytes(path), path);
}

Module::ObjectPtr LoadWidget(const std::vector<std::uint8_t>& bytes, const std::string& path) {
  Module::ObjectPtr object = TheModule().Create();
  // Checking first gives a precise message for damaged or foreign files, and for ones beyond the
  // limits of a page, before the module sees them.
  CheckWidgetHead(bytes, bytes.size(), path);
  CheckWidgetLimits(bytes, path);
  platform::SettingsArchive archive(bytes);
  try {
    object->Serialize(archive);
  } catch (const platform::ArchiveEndOfData& e) {
    throw HostError(path + ": not a complete widget file: " + e.what());
  }
  return object;
}

std::vector<std::uint8_t> StoreObject(CQuorvexExtension& object) {
  platform::SettingsArchive archive;
  object.Serialize(archive);
  return archive.Bytes();
}

void SaveSettings(const std::string& path, const std::vector<std::uint8_t>& bytes,
                  const nlohmann::ordered_json& changes) {
  WriteWidgetBytes(path, ChangeSettings(bytes, changes, path));
}

void WriteWidgetBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // A replacement gives the name a new file: the other names of a hard-linked one keep the old.
  struct stat st {};
  const nlink_t others = lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? st.st_nlink - 1 : 0;
  std::string error;
  if (!platform::WriteFileAtomic(path, bytes.data(), bytes.size(), &error))
    throw HostError(path + ": cannot save the widget file: " + error);
  if (others > 0)
    Warn(path + " was replaced; " +
         (others == 1 ? std::string("its other name (a hard link) keeps")
                      : "its " + std::to_string(others) + " other names (hard links) keep") +
         " the old settings");
}

std::string NewlyPastLimits(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                            const std::string& path) {
  try {
    CheckWidgetLimits(after, path);
    return {};
  } catch (const HostError& e) {
    try {
      CheckWidgetLimits(before, path);
    } catch (const HostError&) {
      return {};
    }
    return e.what();
  }
}

void CheckLimitsBeforeWriting(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                              const std::string& path) {
  const std::string refusal = NewlyPastLimits(before, after, path);
  if (!refusal.empty())
    throw HostError(refusal + "; nothing was saved, as publish, call, preview and edit would refuse it");
}

WidgetFileLock::WidgetFileLock(const std::string& path) {
  // A replacement puts a new file under the name: a lock taken on the one before locks nothing.
  for (;;) {
    m_fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat held {};
    if (m_fd < 0 || fstat(m_fd, &held) != 0 || !S_ISREG(held.st_mode)) break;
    int locked = 0;
    while ((locked = flock(m_fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    struct stat named {};
    if (locked == 0 && stat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
      return;
    close(m_fd);
    m_fd = -1;
    if (locked != 0) break;
  }
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
}

WidgetFileLock::~WidgetFileLock() {
  if (m_fd >= 0) close(m_fd);
}

void UpdateWidgetFile(const std::string& path,
                      const std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>&)>& change) {
  WidgetFileLock lock(path);
  const std::vector<std::uint8_t> bytes = ReadWidgetBytes(path);
  const std::vector<std::uint8_t> changed = change(bytes);
  if (changed != bytes) WriteWidgetBytes(path, changed);
}

}  // namespace host
