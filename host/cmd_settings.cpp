/*
 * Prints module details and creates, shows and changes widget settings. A new widget's bytes come
 * from storing a freshly created module object, an existing one's from its file. Changes are first
 * gathered in a JSON object and then applied to the stored bytes inside one file update. Failures
 * found here are thrown as HostError, so a command that returns 0 has got past its checks.
 */
#include <sys/stat.h>

#include <iostream>
#include <sstream>

#include "host/arguments.h"
#include "host/commands.h"
#include "host/host_error.h"
#include "host/settings_json.h"
#include "host/widget_file.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/gui_library.h"

namespace host {

void WriteOut(const std::string& text) { std::cout.write(text.data(), static_cast<std::streamsize>(text.size())); }

int RunInfo(const Arguments& args) {
  args.RequirePositionals(0);
  Module& module = TheModule();
  auto object = module.Create();
  int width = 0;
  int height = 0;
  object->GetMinimumSize(width, height);
  std::cout << "toolbar text: " << module.ToolbarText() << "\n"
            << "description: " << module.Description() << "\n"
            << "version: " << object->GetVersion() << "\n"
            << "minimum size: " << width << " x " << height << "\n"
            << "module: " << module.Path() << "\n";
  if (args.Has("--toolbar-bitmap")) {
    std::string out = args.Value("--toolbar-bitmap");
    HBITMAP bitmap = module.ToolbarBitmap();
    if (bitmap == nullptr) throw HostError("the module has no toolbar bitmap");
    bool saved = platform::Gui().SaveBitmapPng(bitmap, out);
    // Released before the result is looked at, so that the throw for a failed save does not leak
    // it.
    platform::DeleteBitmap(bitmap);  // the receiver owns the handle
    if (!saved) throw HostError(out + ": cannot write the PNG file");
    std::cout << "toolbar bitmap: " << out << "\n";
  }
  return 0;
}

int RunNew(const Arguments& args) {
  args.RequirePositionals(1);
  const std::string& path = args.Positionals()[0];
  struct stat st {};
  // lstat does not follow links, so a symbolic link whose target is gone still counts as existing
  // and needs --force.
  if (!args.Has("--force") && lstat(path.c_str(), &st) == 0)
    throw HostError(path + ": exists already (use --force to replace it)");
  auto object = TheModule().Create();
  WriteWidgetBytes(path, StoreObject(*object));
  return 0;
}

int RunShow(const Arguments& args) {
  args.RequirePositionals(1);
  const std::string& path = args.Positionals()[0];
  // For - nothing is read: a new object is stored in memory, so both cases hand the printer a
  // widget's stored bytes.
  std::vector<std::uint8_t> bytes = path == "-" ? StoreObject(*TheModule().Create()) : ReadWidgetBytes(path);
  WriteSettingsJson(std::cout, bytes, path);
  return 0;
}

int RunSet(const Arguments& args) {
  if (args.Positionals().empty() || (args.Positionals().size() == 1 && !args.Has("--json")))
    throw HostError(args.WithHelp("nothing to set"));
  const std::string& path = args.Positionals()[0];
  nlohmann::ordered_json settings = nlohmann::ordered_json::object();  // only what changes
  if (args.Has("--json")) {
    std::string source = args.Value("--json");
    std::stringstream text;
    if (source == "-") {
      text << std::cin.rdbuf();
    } else {
      std::string why;
      auto bytes = platform::ReadWholeFile(source, &why);
      if (!bytes) throw HostError(source + ": cannot read the JSON file: " + why + " (- reads standard input)");
      text.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
    // With exceptions turned off, text that does not parse gives a discarded value, which is no
    // object either, so malformed JSON and a valid array such as [1] end in the same error.
    nlohmann::json object = nlohmann::json::parse(text.str(), nullptr, false);
    if (!object.is_object()) throw HostError(source + ": not a JSON object");
    for (const auto& [name, value] : object.items()) AssignSetting(settings, name, value);
  }
  // Runs after the JSON members are assigned and before the file update starts, so a malformed
  // assignment stops the command with the file untouched.
  for (size_t i = 1; i < args.Positionals().size(); ++i) {
    const std::string& assignment = args.Positionals()[i];
    // The first = splits: title=a=b gives the name title and the value a=b, and title= gives an
    // empty value, while =b is refused for want of a name.
    auto eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0) throw HostError("expected NAME=VALUE, got " + assignment);
    AssignSettingText(settings, assignment.substr(0, eq), assignment.substr(eq + 1));
  }
  // set writes any size, which is how such a file is made smaller again; it says what the pages will do.
  UpdateWidgetFile(path, [&](const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> changed = ChangeSettings(bytes, settings, path);
    if (const std::string refusal = NewlyPastLimits(bytes, changed, path); !refusal.empty())
      Warn(refusal + "; publish, call, preview and edit will refuse it");
    return changed;
  });
  return 0;
}

}  // namespace host
