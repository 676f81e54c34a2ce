/*
 * Finds the module that holds an address, swaps the file name in its path for the wanted one,
 * loads that library and looks up one function in it.
 */
#include "platform/loadable_part.h"

#include <windows.h>

#include "platform/wide_string.h"

namespace platform {

void* LoadPartBeside(const void* anchor, const std::string& file, const char* entry, std::string* error) {
  HMODULE self = nullptr;
  std::wstring path(MAX_PATH, L'\0');
  DWORD n = 0;
  if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<LPCWSTR>(anchor), &self) != 0) {
    // A result equal to the buffer's size means the path was cut short, so the buffer doubles,
    // from 260 to 520 and on; a failure gives 0 and ends the loop.
    while ((n = GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size()))) == path.size())
      path.resize(2 * path.size());
  }
  if (n == 0) {
    if (error != nullptr) *error = "cannot tell where the running code was loaded from";
    return nullptr;
  }
  // Without a separator, npos + 1 wraps to 0 and leaves just the file name.
  path.resize(path.find_last_of(L"\\/", n) + 1);
  const WideString name = FromUtf8(file);
  path.append(name.begin(), name.end());
  // Kept loaded for the process's life: what it made may outlive any caller.
  HMODULE library = LoadLibraryW(path.c_str());
  FARPROC function = library != nullptr ? GetProcAddress(library, entry) : nullptr;
  if (function == nullptr && error != nullptr)
    *error = ToUtf8(WideString(path.begin(), path.end())) + (library == nullptr ? ": cannot be loaded" : ": no ") +
             (library == nullptr ? "" : entry);
  return reinterpret_cast<void*>(function);
}

}  // namespace platform
