/*
 * Keeps one list of modules for the process and searches it from the front, where modules join, so
 * the latest one wins when several hold the same resource. Outside Windows it also searches a
 * single module's table, entry by entry.
 */
#include "platform/resources.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform {

namespace {

std::vector<HINSTANCE>& Chain() {
  static std::vector<HINSTANCE> chain;
  return chain;
}

}  // namespace

#if !defined(_WIN32)  // on Windows the system finds them (resources_win32.cpp)
namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
  // Sizes are compared first, since std::equal reads as many characters of b as a has. Only ASCII
  // letters are folded.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace

std::span<const std::uint8_t> FindModuleResource(HINSTANCE module, std::string_view type, std::string_view name) {
  if (module == nullptr) return {};
  for (const ResourceEntry* e = module->entries; e->type != nullptr; ++e)
    if (SameNoCase(e->type, type) && SameNoCase(e->name, name)) return {e->data, e->size};
  return {};
}
#endif

void JoinResourceChain(HINSTANCE module) { Chain().insert(Chain().begin(), module); }

// Removes every entry for the module, even if it joined twice.
void LeaveResourceChain(HINSTANCE module) { std::erase(Chain(), module); }

std::span<const std::uint8_t> FindResource(std::string_view type, std::string_view name) {
  for (HINSTANCE module : Chain()) {
    auto found = FindModuleResource(module, type, name);
    // Tests the pointer, not the size: a resource of zero bytes with data still counts as found.
    if (found.data() != nullptr) return found;
  }
  return {};
}

HINSTANCE ResourceHandle() { return Chain().empty() ? nullptr : Chain().front(); }

}  // namespace platform
