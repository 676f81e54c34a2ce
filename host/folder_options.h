#pragma once

#include <set>
#include <string>

#include "core/quorvex_extension.h"
#include "host/arguments.h"

namespace host {

// The options through which the user plays the host's part in setting folders and the breakpoint.
const std::set<std::string>& FolderOptionNames();
extern const char* const kFolderOptionsHelp;

// Hands the folder state to the object as the host does before it asks for page output:
// SetPublishFolders, SetRootFolder, SetSharedFolder, SetFontLibraryFolder, then LoadBreakpointData.
void ApplyFolderOptions(const Arguments& args, CQuorvexExtension& object);

}  // namespace host
