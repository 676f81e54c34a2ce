#pragma once

#include <string>
#include <vector>

#include "host/arguments.h"
#include "host/module.h"

namespace host {

// Each command gets its arguments, parsed from its declaration, and returns the exit status.
int RunInfo(const Arguments& args);
int RunNew(const Arguments& args);
int RunShow(const Arguments& args);
int RunSet(const Arguments& args);
int RunAdd(const Arguments& args);
int RunExportM3u(const Arguments& args);
int RunAnalyze(const Arguments& args);
int RunCall(const Arguments& args);
int RunPublish(const Arguments& args);
int RunDemo(const Arguments& args);
int RunPreview(const Arguments& args);
int RunIcons(const Arguments& args);
int RunEdit(const Arguments& args);

// The call command's list of operations, for its help.
std::string CallOperationsHelp();

// Draws the object's preview into a PNG file and says so on stdout; throws HostError on failure.
void WritePreview(CQuorvexExtension& object, int width, int height, int dpi, const std::string& out);

// Runs the object's property sheet in a window and waits until it is closed; throws HostError, with
// the reason, when no window can be shown.
void RunPropertySheet(CQuorvexExtension& object);

// Writes text to stdout exactly as given.
void WriteOut(const std::string& text);

}  // namespace host
