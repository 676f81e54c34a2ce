#pragma once

// What the file layer's shared part (files_common.cpp) and each system's part (files_posix.cpp,
// files_win32.cpp) hand each other. Not for use outside the file layer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform::internal {

// Provided by each system.

// Reads up to limit bytes of a regular file (kWhole: all of it) into one buffer, and its size.
inline constexpr std::size_t kWhole = SIZE_MAX;
std::optional<std::vector<std::uint8_t>> ReadRegular(const std::string& path, std::size_t limit, std::uint64_t* size,
                                                     std::string* error);

// The size of the regular file at path; nothing when none is there.
std::optional<std::uint64_t> RegularFileSize(const std::string& path);

// Removes the temporary files of our pattern in folder whose writer is gone.
void RemoveStaleTemporariesIn(const std::string& folder);

// Shared by every system.

// The observer installed, or nullptr.
FileObserver* Observer();

// Tells the observer how an operation ended and hands its reason to the caller.
bool Report(bool ok, const std::string& source, const std::string& target, std::uint64_t bytes, FileFailure failure,
            const std::string& reason, std::string* error);

// Every temporary file of ours is named ".NAME.plumora-tmp-XXXXXX" beside its target NAME: hidden
// from listings and web servers that hide dot files, and recognisable when a killed process leaves one
// behind.
inline constexpr std::string_view kTemporaryMark = ".plumora-tmp-";
inline constexpr std::size_t kRandomPart = 6;

bool IsTemporaryName(std::string_view name);

// RemoveStaleTemporariesIn, looking through each folder once per process, so that publishing many
// files into one costs one listing.
void RemoveStaleTemporaries(const std::string& folder);

// The folder part of path with its last separator, or empty text for a bare name.
std::string FolderPart(const std::string& path);

// The name of a temporary file beside path in folder (its folder part) up to the random part.
std::string TemporaryPrefix(const std::string& path, const std::string& folder);

}  // namespace platform::internal
