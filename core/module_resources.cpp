#include "core/module_resources.h"

#if defined(_WIN32)
#include <windows.h>

// The module's own image, whose resources the resource compiler built in; the linker defines it.
extern "C" IMAGE_DOS_HEADER __ImageBase;
#else
extern const platform::ResourceEntry kModuleResources[];
#endif

namespace {

#if defined(_WIN32)
const platform::HINSTANCE kThisModule = reinterpret_cast<HINSTANCE>(&__ImageBase);
#else
const platform::ResourceModule kThisModuleTable{kModuleResources};
const platform::HINSTANCE kThisModule = &kThisModuleTable;
#endif

// Joins the resource search chain while the module is loaded, so that its bitmaps are found.
struct ResourceChainMembership {
  ResourceChainMembership() { platform::JoinResourceChain(kThisModule); }
  ~ResourceChainMembership() { platform::LeaveResourceChain(kThisModule); }
} const kMembership;

}  // namespace

platform::HINSTANCE ModuleInstance() { return kThisModule; }
