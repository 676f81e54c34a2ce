#include <string>

#include "host/commands.h"
#include "host/host_error.h"
#include "host/page_publisher.h"
#include "host/settings_json.h"
#include "host/widget_file.h"
#include "output/playlist_path.h"
#include "platform/wide_string.h"

namespace host {

namespace {

// Whether a text starts with a web address's scheme, in any case.
bool StartsWithScheme(const std::string& text) {
  std::string head = text.substr(0, 8);
  for (char& c : head) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return head.starts_with("http://") || head.starts_with("https://");
}

// A page takes any file name that holds "http:" or "https:" for a web address, which is neither copied
// nor found when it is a local path that only holds one ("music/http:/a.mp3"): says so for each.
void WarnOfLocalPathsTakenForAddresses(const std::string& file) {
  if (file == "-") return;
  const auto playlist = DecodeSettings(ReadWidgetBytes(file), file)["m_arrPlaylist"];
  for (std::size_t i = 0; i < playlist.size(); ++i) {
    const WideString entry = platform::FromUtf8(playlist[i].get<std::string>());
    for (int field : {0, 3}) {
      const std::string name = platform::ToUtf8(platform::SplitField(entry, u'|', field));
      if (IsWebAddress(platform::FromUtf8(name)) && !StartsWithScheme(name))
        Warn(file + ": entry " + std::to_string(i + 1) + ": " + name +
             " is taken for a web address, as it holds \"http:\" or \"https:\", so it is not copied; a web "
             "address starts with http:// or https://, and a local file's path must not hold either");
    }
  }
}

}  // namespace

int RunPublish(const Arguments& args) {
  if (args.Positionals().empty()) throw HostError(args.WithHelp("no widget file given"));
  PublishOptions options;
  options.out = args.Value("--out");
  if (options.out.empty()) throw HostError(args.WithHelp("--out DIR is required"));
  options.folders = ReadFolderOptions(args);
  // The host ends every folder text with a separator; so does the harness, whatever the user typed.
  options.folders.root = AsFolder(options.folders.root);
  if (args.Has("--size")) ParseSize(args.Value("--size"), options.width, options.height);
  for (const std::string& b : args.Values("--breakpoint-css")) options.breakpoints.push_back(ParseBreakpointCss(b));
  std::vector<Module::ObjectPtr> widgets;
  for (const std::string& file : args.Positionals()) {
    widgets.push_back(OpenWidget(file));
    WarnOfLocalPathsTakenForAddresses(file);
  }
  return PublishWidgets(widgets, options);
}

}  // namespace host
