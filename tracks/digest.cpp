/*
 * Computes SHA-256 with nettle, for bytes in memory or for what a descriptor still has to read;
 * both ways finish in HexOf, which turns the digest into text.
 */
#include "tracks/digest.h"

#include <nettle/sha2.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace tracks {
namespace {

std::string HexOf(sha256_ctx& context) {
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&context, sizeof digest, digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t byte : digest) {
    // High half first: the byte 0xA7 adds "a", then "7", so 32 bytes give 64 digits.
    hex += kHex[byte >> 4];
    hex += kHex[byte & 15];
  }
  return hex;
}

}  // namespace

std::string HexDigest(const std::string& bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  return HexOf(context);
}

std::string HexDigestOf(int fd, const std::atomic<bool>* cancel) {
  sha256_ctx context;
  sha256_init(&context);
  std::vector<std::uint8_t> buffer(1 << 20);
  for (;;) {
    if (cancel != nullptr && cancel->load()) return {};
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Gives nothing rather than the digest of a part, which would pass for a whole file's.
      return {};
    }
    sha256_update(&context, static_cast<std::size_t>(n), buffer.data());
  }
  return HexOf(context);
}

}  // namespace tracks
