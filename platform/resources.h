#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/platform_export.h"

#if defined(_WIN32)
#include <windef.h>  // HINSTANCE
#endif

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

// The module's own instance handle. On Windows it is the system's, whose resources the resource
// compiler built into the module.
#if defined(_WIN32)
using HINSTANCE = ::HINSTANCE;
#else
using HINSTANCE = const ResourceModule*;
#endif

// Finds a resource of one module by type and name; both compare without regard to case. A name or
// type of digits alone is a number; "BITMAP" and "DIALOG" are the system's types of those names.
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
