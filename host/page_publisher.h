#pragma once

#include <string>
#include <vector>

#include "host/arguments.h"
#include "host/module.h"

namespace host {

// One breakpoint whose rules go into the page under a max-width media query.
struct BreakpointCss {
  int breakpoint = 0;
  int maxWidth = 0;
};

// Parses N:MAXWIDTH; throws HostError for anything else.
BreakpointCss ParseBreakpointCss(const std::string& text);

// Makes a folder text end with "/", as the host's folder texts do.
std::string AsFolder(const std::string& folder);

// Builds outDir/index.html from the widgets as the host does (header lines, one style element,
// each widget's markup in its wrapper) and then lets each widget copy its files. args carries the
// folder options. Prints what was written; warns on stderr once per local file that did not arrive.
// Throws HostError when the folder or the page itself cannot be written.
void PublishWidgets(const std::vector<Module::ObjectPtr>& widgets, const Arguments& args,
                    const std::vector<BreakpointCss>& breakpoints, const std::string& outDir);

}  // namespace host
