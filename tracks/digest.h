#pragma once

#include <atomic>
#include <string>

namespace tracks {

// The SHA-256 of bytes, as 64 lower-case hex digits: the name a stored file is kept under.
std::string HexDigest(const std::string& bytes);

// The same for all that a descriptor reads from where it stands; empty on a read error, or once cancel
// is set (checked between megabytes, so that a file of gigabytes ends at once).
std::string HexDigestOf(int fd, const std::atomic<bool>* cancel = nullptr);

}  // namespace tracks
