#pragma once

#include <sys/resource.h>

namespace tracks {

// Limits this process's address space to bytes, so that a hostile file read here cannot take the
// machine's memory; under the address sanitizer, which reserves terabytes up front, it does nothing.
inline void LimitAddressSpace(rlim_t bytes) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLUMORA_SANITIZED 1
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(PLUMORA_SANITIZED)
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_AS, &limit);
#else
  (void)bytes;
#endif
}

}  // namespace tracks
