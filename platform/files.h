#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_export.h"

namespace platform {

// Reads a whole file; nothing when it cannot be opened or read.
PLATFORM_API std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);

// Writes a file through a temporary file in the same folder and a rename, so that a failed or
// interrupted write never damages the file that was there. On failure sets error and returns false.
PLATFORM_API bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size,
                                  std::string* error = nullptr);

// Copies a file the same way; the previous target stays when the copy fails.
PLATFORM_API bool CopyFileAtomic(const std::string& source, const std::string& target, std::string* error = nullptr);

// Creates one folder; true when it exists afterwards.
PLATFORM_API bool CreateDirectory(const std::string& path);

}  // namespace platform
