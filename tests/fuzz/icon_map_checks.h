#pragma once

#include <cstddef>

#include "icons/icon_map_reader.h"

namespace fuzz_checks {

// True when a read left a well-formed document: a known result, the type name only on success,
// and every node reached exactly once from the root through children listed after their parent.
inline bool DocumentIsSound(const IconMapDocument& document, int result) {
  if (result != kIconMapOk && result != kIconMapInvalid && result != kIconMapIncomplete) return false;
  if ((result == kIconMapOk) != (document.typeName == u"JSON")) return false;
  if (document.nodes.empty()) return false;
  if (result != kIconMapOk && document.nodes.size() != 1) return false;
  std::size_t reached = 1;
  for (std::size_t i = 0; i < document.nodes.size(); ++i)
    for (std::size_t child : document.nodes[i].children) {
      if (child <= i || child >= document.nodes.size()) return false;
      ++reached;
    }
  return reached == document.nodes.size();
}

}  // namespace fuzz_checks
