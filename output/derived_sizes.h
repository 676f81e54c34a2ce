#pragma once

// The sizes that the widget and breakpoint stylesheets derive from padding, cover size and control
// size, with their bounds, so that equal values give equal declarations in both.
struct DerivedSizes {
  int outerPadding;  // half the padding, at least 0
  int sidePadding;   // padding + 10, at least 18
  int coverWidth;    // the cover size, at least 0
  int playSize;      // control size + 40, at least 48
  int roundSize;     // control size + 24, at least 36
  int toggleSize;    // the control size, at least 20
};

DerivedSizes DeriveSizes(int padding, int coverSize, int controlSize);
