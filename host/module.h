#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/quorvex_extension.h"

namespace host {

// Throws the HostError for a utility that the module does not export.
[[noreturn]] void MissingUtility(const char* name);

// A non-virtual member that the module exports for the host, called as the host calls it: by its
// symbol, with the object first. Calling one the module does not export throws HostError.
template <typename Result, typename... Args>
class Utility {
 public:
  using Function = Result (*)(CQuorvexExtension*, Args...);
  Utility(void* symbol, const char* name) : m_function(reinterpret_cast<Function>(symbol)), m_name(name) {}
  Result operator()(CQuorvexExtension& object, Args... args) const {
    if (m_function == nullptr) MissingUtility(m_name);
    return m_function(&object, args...);
  }

 private:
  Function m_function;
  const char* m_name;
};

class Module;

// The module's utilities for the host, looked up once when it is loaded.
struct ModuleUtilities {
  explicit ModuleUtilities(const Module& module);
  Utility<void, const char16_t*, StringList&> GetIconFontMap;
  Utility<WideString, const char16_t*, const char16_t*> GetIconFontGlyph;
  Utility<WideString, const char16_t*> GetIconSVG;
  Utility<WideString> GetFontAwesomeFileName;
  Utility<WideString, const char16_t*> GetFamilyName;
  Utility<WideString, const char16_t*> GetIconFontFileName;
};

// The loaded extension module and its five plain exports, as the host sees them.
class Module {
 public:
  // Loads the module file; throws HostError when it or one of its exports is missing.
  explicit Module(const std::string& path);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  using ObjectPtr = std::unique_ptr<CQuorvexExtension, void (*)(CQuorvexExtension*)>;

  // Creates a page object; throws HostError when the module cannot allocate one.
  ObjectPtr Create() const;
  std::string ToolbarText() const;
  std::string Description() const;
  HBITMAP ToolbarBitmap() const { return m_getToolbarBitmap(); }
  const std::string& Path() const { return m_strPath; }

  // Looks up any other exported symbol, such as a non-virtual member by its mangled name.
  void* Symbol(const char* name) const;
  const ModuleUtilities& Utilities() const { return *m_utilities; }

 private:
  std::string m_strPath;
  void* m_handle = nullptr;
  CQuorvexExtension* (*m_create)() = nullptr;
  void (*m_delete)(CQuorvexExtension*) = nullptr;
  std::uint32_t (*m_getDescription)(char16_t*, std::uint32_t) = nullptr;
  HBITMAP (*m_getToolbarBitmap)() = nullptr;
  std::uint32_t (*m_getToolbarText)(char16_t*, std::uint32_t) = nullptr;
  std::unique_ptr<ModuleUtilities> m_utilities;
};

// Returns the module beside the harness, or the one named by PLUMORA_MODULE.
std::string DefaultModulePath();

// Loads the module once per run.
Module& TheModule();

}  // namespace host
