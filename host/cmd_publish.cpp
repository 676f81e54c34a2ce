#include <iostream>

#include "host/arguments.h"
#include "host/commands.h"
#include "host/folder_options.h"
#include "host/host_error.h"
#include "host/page_publisher.h"
#include "host/widget_file.h"

namespace host {

int RunPublish(const std::vector<std::string>& argv) {
  std::string usage =
      "usage: plumora publish FILE... --out DIR [--breakpoint-css N:MAXWIDTH]... [folder options]\n"
      "Builds DIR/index.html from the widget files as the web-site builder does (one player per file,\n"
      "FILE may be - for a new widget) and publishes their media, script and stylesheet.\n"
      "  --out DIR                     output folder (created when missing)\n"
      "  --breakpoint-css N:MAXWIDTH   add breakpoint N's rules under @media (max-width: MAXWIDTHpx)\n"
      "  --size WxH                    the widgets' size on the page (default: their minimum size)\n";
  usage += kFolderOptionsHelp;
  if (WantsHelp(argv, usage)) return 0;
  // The host ends every folder text with a separator; so does the harness, whatever the user typed.
  std::vector<std::string> normalized = argv;
  for (std::size_t i = 0; i + 1 < normalized.size(); ++i)
    if (normalized[i] == "--root" && !normalized[i + 1].empty()) normalized[i + 1] = AsFolder(normalized[i + 1]);

  std::set<std::string> valued = FolderOptionNames();
  valued.insert({"--out", "--breakpoint-css", "--size"});
  Arguments args(normalized, valued, {});
  if (args.Positionals().empty()) throw HostError("no widget file given\n" + usage);
  if (args.Value("--out").empty()) throw HostError("--out DIR is required\n" + usage);

  std::vector<BreakpointCss> breakpoints;
  for (const std::string& b : args.Values("--breakpoint-css")) breakpoints.push_back(ParseBreakpointCss(b));
  std::vector<Module::ObjectPtr> widgets;
  for (const std::string& file : args.Positionals()) widgets.push_back(OpenWidget(file));
  PublishWidgets(widgets, args, breakpoints, args.Value("--out"));
  return 0;
}

}  // namespace host
