#include "platform/dialogs/shell.h"

#include <dlfcn.h>

#include <QDesktopServices>
#include <QUrl>
#include <filesystem>

#include "platform/dialogs/controls.h"

namespace platform {

namespace {

std::function<bool(const WideString&)>& Handler() {
  static std::function<bool(const WideString&)> handler;
  return handler;
}

}  // namespace

bool ShellOpen(const WideString& path) {
  if (Handler()) return Handler()(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

void SetShellOpenHandler(std::function<bool(const WideString&)> handler) { Handler() = std::move(handler); }

WideString GetModuleFileName(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(info.dli_fname, error);
  return FromUtf8(error ? std::string(info.dli_fname) : path.string());
}

}  // namespace platform
