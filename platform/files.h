#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_export.h"

namespace platform {

// Reads a whole file; nothing when it cannot be opened or read.
PLATFORM_API std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);

// How hard a write insists that the bytes reached the disk before the rename.
enum class Durability { kFlushed, kCached };

// Writes a file through a temporary file in the same folder and a rename, so that a failed or
// interrupted write never damages the file that was there. On failure sets error and returns false.
// kCached skips the flush: for output that is made again anyway, where waiting for the disk costs.
PLATFORM_API bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size,
                                  std::string* error = nullptr, Durability durability = Durability::kFlushed);

// Copies a file the same way; the previous target stays when the copy fails.
PLATFORM_API bool CopyFileAtomic(const std::string& source, const std::string& target, std::string* error = nullptr);

// Creates one folder; true when it exists afterwards.
PLATFORM_API bool CreateDirectory(const std::string& path);

}  // namespace platform
