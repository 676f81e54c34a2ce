#include "output/derived_sizes.h"

#include <algorithm>  // std::max

namespace {

// Adds as the 32-bit platform does, wrapping around instead of overflowing, so that extreme stored
// values give the same derived sizes without undefined behaviour.
int WrappingAdd(int a, int b) { return static_cast<int>(static_cast<long long>(a) + b); }

}  // namespace

DerivedSizes DeriveSizes(int padding, int coverSize, int controlSize) {
  return {std::max(padding / 2, 0),
          std::max(WrappingAdd(padding, 10), 18),
          std::max(coverSize, 0),
          std::max(WrappingAdd(controlSize, 40), 48),
          std::max(WrappingAdd(controlSize, 24), 36),
          std::max(controlSize, 20)};
}
