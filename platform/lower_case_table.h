#pragma once

#include <cstdint>

namespace platform {

// Code points first, first + stride, ... up to last map to themselves plus delta in lower case.
struct LowerCaseRange {
  char32_t first;
  char32_t last;
  std::int32_t delta;
  std::int32_t stride;
};

// The simple lower-case mapping of Unicode, in ascending order of first; code points in no range map
// to themselves.
extern const LowerCaseRange kLowerCaseRanges[];
extern const int kLowerCaseRangeCount;

}  // namespace platform
