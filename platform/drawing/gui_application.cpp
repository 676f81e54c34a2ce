#include "platform/drawing/gui_application.h"

#include <QGuiApplication>
#include <cstdlib>  // std::getenv

namespace platform {

namespace {

// The application object made here, if any. Deleting it from an exit handler would run after Qt's own
// globals are gone, so its owner deletes it before leaving main.
QGuiApplication* g_application = nullptr;

}  // namespace

void EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (!hasDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps references to argc and argv for the application's life.
  static int argc = 1;
  static char name[] = "plumora";
  static char* argv[] = {name, nullptr};
  g_application = new QGuiApplication(argc, argv);
}

void ReleaseGuiApplication() {
  delete g_application;
  g_application = nullptr;
}

}  // namespace platform
