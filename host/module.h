#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/quorvex_extension.h"

namespace host {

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

 private:
  std::string m_strPath;
  void* m_handle = nullptr;
  CQuorvexExtension* (*m_create)() = nullptr;
  void (*m_delete)(CQuorvexExtension*) = nullptr;
  std::uint32_t (*m_getDescription)(char16_t*, std::uint32_t) = nullptr;
  HBITMAP (*m_getToolbarBitmap)() = nullptr;
  std::uint32_t (*m_getToolbarText)(char16_t*, std::uint32_t) = nullptr;
};

// Returns the module beside the harness, or the one named by PLUMORA_MODULE.
std::string DefaultModulePath();

// Loads the module once per run.
Module& TheModule();

}  // namespace host
