#include "core/module_resources.h"

extern const platform::ResourceEntry kModuleResources[];

namespace {

const platform::ResourceModule kThisModule{kModuleResources};

// Joins the resource search chain while the module is loaded, so that its bitmaps are found.
struct ResourceChainMembership {
  ResourceChainMembership() { platform::JoinResourceChain(&kThisModule); }
  ~ResourceChainMembership() { platform::LeaveResourceChain(&kThisModule); }
} const kMembership;

}  // namespace

platform::HINSTANCE ModuleInstance() { return &kThisModule; }
