#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/platform_export.h"

namespace platform {

// One resource carried inside a module, embedded at build time.
struct ResourceEntry {
  const char* type;
  const char* name;
  const unsigned char* data;
  std::size_t size;
};

// A module's resources: a table ended by an entry with a null type.
struct ResourceModule {
  const ResourceEntry* entries;
};

// The module's own instance handle.
using HINSTANCE = const ResourceModule*;

// Finds a resource of one module by type and name; both compare without regard to case.
PLATFORM_API std::span<const std::uint8_t> FindModuleResource(HINSTANCE module, std::string_view type,
                                                              std::string_view name);

// The resource search chain: modules that joined it are searched, newest first.
PLATFORM_API void JoinResourceChain(HINSTANCE module);
PLATFORM_API void LeaveResourceChain(HINSTANCE module);
PLATFORM_API std::span<const std::uint8_t> FindResource(std::string_view type, std::string_view name);
// Returns the module searched first, the one whose dialogs are running; null when none joined. Its
// address lies in that module, which is how code in another library finds the module's file.
PLATFORM_API HINSTANCE ResourceHandle();

}  // namespace platform
