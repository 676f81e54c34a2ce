#pragma once

#include <bit>  // std::countl_zero, std::countr_zero, std::endian
#include <cstdint>
#include <cstring>  // std::memcpy

#include "platform/wide_string.h"

// Finds characters eight UTF-16 units at a time through the compiler's vector types (SSE2 or NEON),
// so that long runs without a character of interest cost a few instructions per eight.
namespace scan {

using Lanes = std::uint16_t __attribute__((vector_size(16)));
constexpr size_t kLanes = sizeof(Lanes) / sizeof(char16_t);

// Every lane holding c. Vectors are compared with vectors only: some compilers fail on a scalar
// operand.
constexpr Lanes Splat(char16_t c) { return Lanes{c, c, c, c, c, c, c, c}; }

inline Lanes Load(const char16_t* at) {
  Lanes lanes;
  std::memcpy(&lanes, at, sizeof lanes);
  return lanes;
}

// The first lane set in a comparison result, or kLanes when none is.
template <typename Mask>
size_t FirstLane(Mask mask) {
  static_assert(sizeof(Mask) == 2 * sizeof(std::uint64_t));
  static_assert(std::endian::native == std::endian::little, "lane 0 is taken to be the low bits");
  std::uint64_t words[2];
  std::memcpy(words, &mask, sizeof words);
  if (words[0] != 0) return static_cast<size_t>(std::countr_zero(words[0])) / 16;
  if (words[1] != 0) return 4 + static_cast<size_t>(std::countr_zero(words[1])) / 16;
  return kLanes;
}

// The last lane set in a comparison result, or kLanes when none is.
template <typename Mask>
size_t LastLane(Mask mask) {
  std::uint64_t words[2];
  std::memcpy(words, &mask, sizeof words);
  if (words[1] != 0) return 4 + static_cast<size_t>(63 - std::countl_zero(words[1])) / 16;
  if (words[0] != 0) return static_cast<size_t>(63 - std::countl_zero(words[0])) / 16;
  return kLanes;
}

// Returns the position of the last unit before end for which test holds, or npos.
template <typename LaneTest, typename UnitTest>
size_t FindLastIf(const char16_t* data, size_t end, LaneTest testLanes, UnitTest test) {
  size_t i = end;
  for (; i >= kLanes; i -= kLanes) {
    const size_t lane = LastLane(testLanes(Load(data + i - kLanes)));
    if (lane < kLanes) return i - kLanes + lane;
  }
  for (; i > 0; --i)
    if (test(data[i - 1])) return i - 1;
  return WideStringView::npos;
}

// Returns the position of the first unit at or after from for which test holds, or size; testLanes is
// the same test for eight units at once, giving a lane mask.
template <typename LaneTest, typename UnitTest>
size_t FindIf(const char16_t* data, size_t from, size_t size, LaneTest testLanes, UnitTest test) {
  size_t i = from;
  for (; i + kLanes <= size; i += kLanes) {
    const size_t lane = FirstLane(testLanes(Load(data + i)));
    if (lane < kLanes) return i + lane;
  }
  for (; i < size; ++i)
    if (test(data[i])) return i;
  return size;
}

}  // namespace scan
