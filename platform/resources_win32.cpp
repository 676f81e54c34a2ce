/*
 * Looks a resource up through the system's own calls, after turning its type and name into the
 * form they take. The result is a view into the module's memory, not a copy, so it holds only
 * while the module stays loaded.
 */
#include "platform/resources.h"

#include <windows.h>

#include "platform/wide_string.h"

namespace platform {

namespace {

// The name or type as the system takes it: "#N" for a number, the system's own number for its types.
std::wstring ResourceName(std::string_view text, bool type) {
  const WideString upper = [&] {
    WideString w = FromUtf8(text);
    for (char16_t& c : w)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    return w;
  }();
  if (type && upper == u"BITMAP") return L"#2";
  if (type && upper == u"DIALOG") return L"#5";
  // Text "12" becomes "#12", while "12A" stays a name. Empty text needs its own test, because the
  // search finds no non-digit in it either.
  const bool number = !upper.empty() && upper.find_first_not_of(u"0123456789") == WideString::npos;
  return (number ? L"#" : L"") + std::wstring(upper.begin(), upper.end());
}

}  // namespace

std::span<const std::uint8_t> FindModuleResource(HINSTANCE module, std::string_view type, std::string_view name) {
  if (module == nullptr) return {};
  HRSRC found = FindResourceW(module, ResourceName(name, false).c_str(), ResourceName(type, true).c_str());
  HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) return {};
  return {static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(SizeofResource(module, found))};
}

}  // namespace platform
