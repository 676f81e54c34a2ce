#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "host/module.h"

namespace host {

// Reads a widget file's bytes; throws HostError naming the file when it is missing or unreadable.
std::vector<std::uint8_t> ReadWidgetBytes(const std::string& path);

// Loads a widget file (or, for "-", nothing) into a new page object, as the host opens a project.
// Throws HostError naming the file and what is wrong when the bytes are not a whole settings archive.
Module::ObjectPtr OpenWidget(const std::string& path);

// Loads a widget file's bytes, read from path, into a new page object as OpenWidget does.
Module::ObjectPtr LoadWidget(const std::vector<std::uint8_t>& bytes, const std::string& path);

// Stores the object's settings archive.
std::vector<std::uint8_t> StoreObject(CQuorvexExtension& object);

// Writes a widget file of the archive bytes with the members named in changes (JSON of the form that
// `show` prints) set anew; every other stored value keeps its bytes. Throws HostError when the file
// cannot be written.
void SaveSettings(const std::string& path, const std::vector<std::uint8_t>& bytes,
                  const nlohmann::ordered_json& changes);

// Writes bytes to a widget file atomically; throws HostError on failure (the old file stays). The
// file keeps its mode, owner and group; a read-only file is refused and left alone; a file with
// hard links is replaced after a warning that its other names keep the old settings.
void WriteWidgetBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// An exclusive advisory lock on a widget file for one read-modify-write, held while the object
// lives: the commands that change a widget file take it, so that running side by side none loses
// another's change. Waits for a lock that another command holds. A file that cannot be opened is not
// locked; reading it then reports why.
class WidgetFileLock {
 public:
  explicit WidgetFileLock(const std::string& path);
  ~WidgetFileLock();
  WidgetFileLock(const WidgetFileLock&) = delete;
  WidgetFileLock& operator=(const WidgetFileLock&) = delete;

 private:
  int m_fd = -1;
};

// What the commands making pages and pictures would say of a widget file of the bytes after
// (CheckWidgetLimits: the member and the limit), when the file before passed them; empty otherwise, so
// that a command may still work on a file that was refused already.
std::string NewlyPastLimits(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                            const std::string& path);

// Throws HostError when NewlyPastLimits has something to say: such a file is not written.
void CheckLimitsBeforeWriting(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                              const std::string& path);

// The read-modify-write of a widget file under its lock: reads the file, hands its bytes to change
// and writes what change returns, unless that is the same bytes. Throws HostError as ReadWidgetBytes
// and WriteWidgetBytes do, or as change does.
void UpdateWidgetFile(const std::string& path,
                      const std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>&)>& change);

}  // namespace host
