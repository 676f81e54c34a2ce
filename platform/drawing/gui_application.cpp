#include "platform/drawing/gui_application.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>  // std::getenv
#include <string>

namespace platform {

namespace {

// The application object made here, if any. Deleting it from an exit handler would run after Qt's own
// globals are gone, so its owner deletes it before leaving main.
QGuiApplication* g_application = nullptr;

// Qt wants a private runtime folder and complains on stderr without one (as under a plain shell or
// in CI); give it the one it would fall back to, made private as it expects.
void EnsureRuntimeFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  std::string folder = "/tmp/runtime-" + std::to_string(getuid());
  mkdir(folder.c_str(), 0700);
  struct stat st {};
  if (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0)
    qputenv("XDG_RUNTIME_DIR", folder.c_str());
}

}  // namespace

void EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (!hasDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps references to argc and argv for the application's life.
  static int argc = 1;
  static char name[] = "plumora";
  static char* argv[] = {name, nullptr};
  EnsureRuntimeFolder();
  g_application = new QGuiApplication(argc, argv);
}

void ReleaseGuiApplication() {
  delete g_application;
  g_application = nullptr;
}

}  // namespace platform
