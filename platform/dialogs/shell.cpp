/*
 * Opens documents through the desktop, or through a replacement handler when one is set, and finds
 * the file a code address was loaded from.
 */
#include "platform/dialogs/shell.h"

#include <dlfcn.h>

#include <QDesktopServices>
#include <QUrl>
#include <filesystem>

#include "platform/dialogs/controls.h"

namespace platform {

namespace {

// A function-local static is constructed on first use, so a handler can be set even during static
// initialization.
ShellOpenHandler& Handler() {
  static ShellOpenHandler handler;
  return handler;
}

}  // namespace

bool ShellOpen(const WideString& path, const WideString& destination) {
  if (Handler()) return Handler()(path, destination);
  QUrl url = QUrl::fromLocalFile(ToQString(path));
  // The destination becomes the URL's fragment: "intro" gives "#nameddest=intro".
  if (!destination.empty()) url.setFragment(QStringLiteral("nameddest=") + ToQString(destination));
  return QDesktopServices::openUrl(url);
}

void SetShellOpenHandler(ShellOpenHandler handler) { Handler() = std::move(handler); }

WideString GetModuleFileName(const void* address) {
  Dl_info info{};
  // dladdr returns 0 when no loaded module contains the address; the result is then empty.
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(info.dli_fname, error);
  // If the path cannot be made absolute, the loader's own name is returned as it is.
  return FromUtf8(error ? std::string(info.dli_fname) : path.string());
}

}  // namespace platform
