#pragma once

#include <cstdint>
#include <cstring>  // std::memcpy

#include "platform/wide_string.h"

// Finds characters eight UTF-16 units at a time through the compiler's vector types (SSE2 or NEON),
// so that long runs without a character of interest cost a few instructions per eight.
namespace scan {

using Lanes = std::uint16_t __attribute__((vector_size(16)));
constexpr size_t kLanes = sizeof(Lanes) / sizeof(char16_t);

inline Lanes Load(const char16_t* at) {
  Lanes lanes;
  std::memcpy(&lanes, at, sizeof lanes);
  return lanes;
}

// Whether any lane of a comparison result is set.
template <typename Mask>
bool Any(Mask mask) {
  static_assert(sizeof(Mask) == 2 * sizeof(std::uint64_t));
  std::uint64_t words[2];
  std::memcpy(words, &mask, sizeof words);
  return (words[0] | words[1]) != 0;
}

// Returns the position of the first unit at or after from for which test holds, or size; testLanes is
// the same test for eight units at once, giving a lane mask.
template <typename LaneTest, typename UnitTest>
size_t FindIf(const char16_t* data, size_t from, size_t size, LaneTest testLanes, UnitTest test) {
  size_t i = from;
  while (i + kLanes <= size && !Any(testLanes(Load(data + i)))) i += kLanes;
  for (; i < size; ++i)
    if (test(data[i])) return i;
  return size;
}

}  // namespace scan
