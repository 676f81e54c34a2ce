#include "host/commands.h"
#include "host/host_error.h"
#include "host/page_publisher.h"
#include "host/widget_file.h"

namespace host {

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
  for (const std::string& file : args.Positionals()) widgets.push_back(OpenWidget(file));
  return PublishWidgets(widgets, options);
}

}  // namespace host
