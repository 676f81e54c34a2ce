#include "platform/drawing/gui_application.h"

#include <QGuiApplication>
#include <cstdlib>  // std::getenv

namespace platform {

void EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (!hasDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps references to argc and argv for the application's life, which is the process's.
  static int argc = 1;
  static char name[] = "plumora";
  static char* argv[] = {name, nullptr};
  // Never deleted: it lives until the process ends, as the host's would.
  new QGuiApplication(argc, argv);
}

}  // namespace platform
