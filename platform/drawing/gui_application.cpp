#include "platform/drawing/gui_application.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>  // std::getenv
#include <string>

namespace platform {

namespace {

// The application object made here, if any. Deleting it from an exit handler would run after Qt's own
// globals are gone, so its owner deletes it before leaving main.
QApplication* g_application = nullptr;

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

// The connection that DisplayAvailable opened, kept until Qt has its own: a server whose last client
// leaves resets itself and refuses connections meanwhile. Every check until then reuses it, so the
// server never sees the process leave between the check and Qt's connection.
struct DisplayProbe {
  void* library = nullptr;
  void* connection = nullptr;
  void (*disconnect)(void*) = nullptr;
  int (*hasError)(void*) = nullptr;
  std::string display;

  bool Holds(const char* name) const { return connection != nullptr && display == name && hasError(connection) == 0; }
  void Close() {
    if (connection != nullptr) disconnect(connection);
    if (library != nullptr) dlclose(library);
    *this = {};
  }
} g_probe;

// Why the last request for windows made no application object; empty when it made one.
std::string g_windowsError;
// Whether the application object runs on the offscreen platform because no display answered.
bool g_offscreenChosen = false;

// Platforms without a window system say so for every window they are asked to show or raise: lines
// that tell a user nothing. Everything else goes to the handler that was there before.
QtMessageHandler g_previousHandler = nullptr;

void DropWindowSystemNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  g_previousHandler(type, context, message);
}

}  // namespace

bool EnsureGuiApplication(GuiUse use) {
  g_windowsError.clear();
  if (QCoreApplication::instance() != nullptr) {
    if (use == GuiUse::kWindows && g_offscreenChosen) {
      g_windowsError = "no display to show windows on: the application started without one";
      return false;
    }
    return true;
  }
  // Without a display that answers, Qt would end the process: draw offscreen instead, but never
  // open windows there, where nobody could see or close them.
  const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
  bool offscreen = false;
  std::string reason;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !wayland && !DisplayAvailable(&reason)) {
    if (use == GuiUse::kWindows) {
      g_windowsError = reason;
      return false;
    }
    offscreen = true;
  }
  // Qt keeps references to argc and argv for the application's life. The platform goes on the
  // command line, not into the environment, so that a later application object checks again.
  static int argc = 1;
  static char name[] = "plumora";
  static char option[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  argc = offscreen ? 3 : 1;
  EnsureRuntimeFolder();
  static const bool installed = (g_previousHandler = qInstallMessageHandler(DropWindowSystemNotices), true);
  (void)installed;
  // The Widgets kind, so that a property sheet can follow whatever came first.
  g_application = new QApplication(argc, argv);
  g_offscreenChosen = offscreen;
  g_probe.Close();
  return true;
}

std::string WindowsUnavailableReason() { return g_windowsError; }

bool DisplayAvailable(std::string* reason) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // These draw into memory only: a window opened there waits for a user who can never see it.
  const QByteArray name = platform.split(':').front();
  if (name == "offscreen" || name == "minimal" || name == "minimalegl") {
    if (reason) *reason = "QT_QPA_PLATFORM=" + name.toStdString() + " shows no windows: unset it to use a display";
    return false;
  }
  if (!platform.isEmpty() && !platform.startsWith("xcb")) return true;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == 0) {
    if (reason) *reason = "no display: set DISPLAY to the X display to open the window on";
    return false;
  }
  // Qt ends the process when it cannot reach the display; ask the X library first. It is there
  // whenever Qt's X11 platform is.
  void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (xcb == nullptr) {
    if (reason) *reason = "cannot load the X11 client library";
    return false;
  }
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
  auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
  auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
  if (g_probe.Holds(display)) {
    dlclose(xcb);
    return true;
  }
  g_probe.Close();
  g_probe.library = xcb;
  g_probe.disconnect = disconnect;
  g_probe.hasError = hasError;
  g_probe.display = display;
  bool ok = false;
  if (connect && hasError && disconnect) {
    g_probe.connection = connect(display, nullptr);
    ok = g_probe.connection != nullptr && hasError(g_probe.connection) == 0;
  }
  if (!ok) {
    g_probe.Close();
    if (reason) *reason = std::string("cannot open display ") + display;
  }
  return ok;
}

void ReleaseGuiApplication() {
  delete g_application;
  g_application = nullptr;
  g_offscreenChosen = false;
}

}  // namespace platform
