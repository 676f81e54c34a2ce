/*
 * Turns an address inside loaded code into the folder of that code's file, opens the named library
 * there and looks up one function in it.
 */
#include "platform/loadable_part.h"

#include <dlfcn.h>

namespace platform {

void* LoadPartBeside(const void* anchor, const std::string& file, const char* entry, std::string* error) {
  Dl_info info{};
  if (dladdr(anchor, &info) == 0 || info.dli_fname == nullptr) {
    if (error != nullptr) *error = "cannot tell where the running code was loaded from";
    return nullptr;
  }
  const std::string self = info.dli_fname;
  const std::string::size_type slash = self.rfind('/');
  // The slash is kept: /opt/app/liba.so with file libb.so gives /opt/app/libb.so. Without a slash
  // the bare file name goes to dlopen, which then searches its usual folders.
  const std::string path = (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + file;
  // Kept loaded for the process's life: what it made (objects, Qt's state) may outlive any caller.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* function = library != nullptr ? dlsym(library, entry) : nullptr;
  if (function == nullptr && error != nullptr) {
    const char* reason = dlerror();
    *error = reason != nullptr ? reason : path + ": no " + entry;
  }
  return function;
}

}  // namespace platform
