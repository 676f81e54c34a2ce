/*
 * Loads the extension module as a shared library and gives the rest of the program typed access to
 * it. The constructor binds the required exports and then looks up the utilities, and TheModule
 * keeps the single instance. Objects from Create are released by the module's own delete function,
 * so they must be gone before the library is closed.
 */
#include "host/module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>  // PATH_MAX
#include <cstdlib>  // std::getenv
#include <vector>

#include "host/host_error.h"
#include "platform/wide_string.h"

namespace host {

namespace {

template <typename T>
void Bind(void* handle, const char* name, T& slot, const std::string& path) {
  slot = reinterpret_cast<T>(dlsym(handle, name));
  // These exports are required, so a missing one stops the load here, not at its first use.
  if (slot == nullptr) throw HostError(path + ": the module does not export " + name);
}

// Fetches a text through a function that fills a caller's buffer and returns a length. A result of
// 255 fits the first buffer with its terminator; 300 leads to a second call with room for 301.
std::string CallText(std::uint32_t (*get)(char16_t*, std::uint32_t)) {
  std::vector<char16_t> buffer(256);
  std::uint32_t n = get(buffer.data(), static_cast<std::uint32_t>(buffer.size()));
  if (n >= buffer.size()) {
    buffer.resize(n + 1);
    get(buffer.data(), static_cast<std::uint32_t>(buffer.size()));
  }
  return platform::ToUtf8(WideStringView(buffer.data()));
}

}  // namespace

// Defined outside the template so that each Utility instance only needs a call to it.
void MissingUtility(const char* name) { throw HostError(std::string("the module does not export ") + name); }

// The symbols are the names the compiler gives these members; they change only with their signatures.
ModuleUtilities::ModuleUtilities(const Module& m)
    : GetIconFontMap(m.Symbol("_ZN17CQuorvexExtension14GetIconFontMapEPKDsRSt6vectorINSt7__cxx1112basic_stringIDsSt11"
                              "char_traitsIDsESaIDsEEESaIS8_EE"),
                     "GetIconFontMap"),
      GetIconFontGlyph(m.Symbol("_ZN17CQuorvexExtension16GetIconFontGlyphB5cxx11EPKDsS1_"), "GetIconFontGlyph"),
      GetIconSVG(m.Symbol("_ZN17CQuorvexExtension10GetIconSVGB5cxx11EPKDs"), "GetIconSVG"),
      GetFontAwesomeFileName(m.Symbol("_ZN17CQuorvexExtension22GetFontAwesomeFileNameB5cxx11Ev"),
                             "GetFontAwesomeFileName"),
      GetFamilyName(m.Symbol("_ZN17CQuorvexExtension13GetFamilyNameB5cxx11EPKDs"), "GetFamilyName"),
      GetIconFontFileName(m.Symbol("_ZN17CQuorvexExtension19GetIconFontFileNameB5cxx11EPKDs"), "GetIconFontFileName") {}

Module::Module(const std::string& path) : m_strPath(path) {
  // RTLD_NOW makes unresolved symbols fail here, where dlerror can explain them, and RTLD_LOCAL
  // keeps the module's symbols from serving libraries loaded later.
  m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (m_handle == nullptr) throw HostError("cannot load the module " + path + ": " + dlerror());
  Bind(m_handle, "CreateExtensionObject", m_create, path);
  Bind(m_handle, "DeleteExtensionObject", m_delete, path);
  Bind(m_handle, "GetDescription", m_getDescription, path);
  Bind(m_handle, "GetToolbarBitmap", m_getToolbarBitmap, path);
  Bind(m_handle, "GetToolbarText", m_getToolbarText, path);
  // This needs the open handle, since the lookups go through Symbol. A utility that is not found
  // is stored as null and throws only when called, so the module still loads.
  m_utilities = std::make_unique<ModuleUtilities>(*this);
}

Module::~Module() {
  if (m_handle != nullptr) dlclose(m_handle);
}

Module::ObjectPtr Module::Create() const {
  CQuorvexExtension* object = m_create();
  if (object == nullptr) throw HostError("the module could not create a page object");
  // The deleter travels with the pointer, so memory is freed by the module that allocated it.
  return ObjectPtr(object, m_delete);
}

std::string Module::ToolbarText() const { return CallText(m_getToolbarText); }

std::string Module::Description() const { return CallText(m_getDescription); }

void* Module::Symbol(const char* name) const { return dlsym(m_handle, name); }

std::string DefaultModulePath() {
  // An empty variable counts as unset.
  if (const char* env = std::getenv("PLUMORA_MODULE"); env != nullptr && *env != '\0') return env;
  char self[PATH_MAX];
  // readlink adds no terminator, so the string below is built from the returned length. A program
  // at /opt/app/plumora gives /opt/app/plumora.qxx64; if the link cannot be read, the current
  // directory is used.
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = ".";
  if (n > 0) {
    std::string exe(self, static_cast<size_t>(n));
    dir = exe.substr(0, exe.rfind('/'));
  }
  return dir + "/plumora.qxx64";
}

Module& TheModule() {
  // Loading waits for the first call, so help can be shown without a module. If loading throws, a
  // later call tries again.
  static Module module(DefaultModulePath());
  return module;
}

}  // namespace host
