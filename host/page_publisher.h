#pragma once

#include <string>
#include <vector>

#include "host/folder_options.h"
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

// Creates the folder and those above it when missing; throws HostError saying why it cannot.
void CreateFolder(const std::string& folder);

// What a publish is asked to do besides the widgets themselves.
struct PublishOptions {
  FolderOptions folders;
  std::vector<BreakpointCss> breakpoints;
  int width = 0;  // the widgets' size on the page; 0 for their minimum size
  int height = 0;
  std::string out;  // the output folder
};

// Builds out/index.html from the widgets as the host does (header lines, one style element, each
// widget's markup in its wrapper) and then lets each widget copy its files. Prints what was written
// and warns on stderr once per file that could not be, as the copies report it, and about files of
// two widgets that meet at one target. Returns 0 when every file arrived, else 1 after a summary of
// what is missing. Throws HostError when the folder or the page itself cannot be written.
int PublishWidgets(const std::vector<Module::ObjectPtr>& widgets, const PublishOptions& options);

}  // namespace host
