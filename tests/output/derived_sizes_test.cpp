#include "output/derived_sizes.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

// Both stylesheets write these; the table covers the defaults, each bound and the 32-bit wrap.
TEST(DerivedSizes, BoundsAndWrapping) {
  struct Case {
    int padding, cover, control;
    DerivedSizes expected;  // outer, side, cover, play, round, toggle
  };
  const Case cases[] = {
      {34, 180, 40, {17, 44, 180, 80, 64, 40}},
      {0, 0, 0, {0, 18, 0, 48, 36, 20}},
      {-3, -10, -50, {0, 18, 0, 48, 36, 20}},
      {7, 1, 21, {3, 18, 1, 61, 45, 21}},
      {INT_MAX, INT_MAX, INT_MAX, {INT_MAX / 2, 18, INT_MAX, 48, 36, INT_MAX}},
  };
  for (const Case& c : cases) {
    const DerivedSizes got = DeriveSizes(c.padding, c.cover, c.control);
    const DerivedSizes& e = c.expected;
    EXPECT_EQ(
        (std::array{got.outerPadding, got.sidePadding, got.coverWidth, got.playSize, got.roundSize, got.toggleSize}),
        (std::array{e.outerPadding, e.sidePadding, e.coverWidth, e.playSize, e.roundSize, e.toggleSize}))
        << c.padding << " " << c.cover << " " << c.control;
  }
}

}  // namespace
