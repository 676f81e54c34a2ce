#include <cstddef>
#include <cstdint>

#include "tests/fuzz/widget_file_checks.h"

// Any bytes as a widget file: refused with a message, or loaded, stored again and published soundly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!fuzz_checks::WidgetFileIsSound(data, size)) __builtin_trap();
  return 0;
}
