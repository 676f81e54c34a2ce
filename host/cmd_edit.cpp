#include <stdlib.h>  // setenv

#include <iostream>

#include "host/commands.h"
#include "host/host_error.h"
#include "host/page_publisher.h"
#include "host/widget_file.h"
#include "platform/dialogs/screenshots.h"
#include "platform/drawing/gui_application.h"

namespace host {

namespace {

// Runs the sheet unattended: each page, then the open colour popup, into PNG files.
int WriteScreenshots(CQuorvexExtension& object, const std::string& folder) {
  CreateFolder(folder);
  // The same pictures whatever display the user has, or none.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::SetScreenshotFolder(folder);
  object.Properties(nullptr);
  platform::SetScreenshotFolder({});
  platform::ReleaseGuiApplication();
  for (const std::string& file : platform::ScreenshotsWritten()) std::cout << "screenshot: " << file << "\n";
  if (!platform::ScreenshotError().empty()) throw HostError(platform::ScreenshotError());
  return 0;
}

}  // namespace

int RunEdit(const Arguments& args) {
  args.RequirePositionals(1);
  const std::string& path = args.Positionals().front();
  const bool screenshots = args.Has("--screenshot");
  if (path == "-" && !screenshots) throw HostError(args.WithHelp("edit needs a widget file to save into, not -"));
  Module::ObjectPtr object = OpenWidget(path);
  if (screenshots) return WriteScreenshots(*object, args.Value("--screenshot"));

  std::string reason;
  if (!platform::DisplayAvailable(&reason)) throw HostError(reason);
  const std::vector<std::uint8_t> before = StoreObject(*object);
  object->Properties(nullptr);
  platform::ReleaseGuiApplication();
  // Cancel changes nothing; OK that changed nothing leaves the file as it is too.
  const std::vector<std::uint8_t> after = StoreObject(*object);
  if (after == before) {
    std::cout << "unchanged\n";
    return 0;
  }
  WriteWidgetBytes(path, after);
  std::cout << "saved\n";
  return 0;
}

}  // namespace host
