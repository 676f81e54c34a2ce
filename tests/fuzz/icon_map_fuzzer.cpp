#include <cstddef>
#include <cstdint>

#include "icons/icon_map_reader.h"
#include "tests/fuzz/icon_map_checks.h"

// Any bytes: the reader answers 0, -2 or -3 with a sound document, and decoding its values is safe.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  IconMapDocument document;
  const int result = ReadIconMapBytes(document, data, size);
  if (!fuzz_checks::DocumentIsSound(document, result)) __builtin_trap();
  for (const IconMapNode& node : document.nodes) {
    const WideString decoded = DecodeIconMapEntities(node.value);
    if (decoded.size() > node.value.size()) __builtin_trap();
  }
  return 0;
}
