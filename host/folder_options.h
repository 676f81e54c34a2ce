#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/quorvex_extension.h"
#include "host/arguments.h"

namespace host {

// The folder state and breakpoint that the host hands an object before it asks for page output.
struct FolderOptions {
  std::vector<std::string> publishFolders;  // EXT|SUB entries
  std::string root;
  std::string shared;
  bool fontFolders = false;  // whether to hand over the two font folders below
  std::string fontLibrary;
  std::string fontAwesome;
  std::optional<int> breakpoint;
};

// The options through which the user plays the host's part in setting folders and the breakpoint.
const std::vector<Option>& FolderOptionDeclarations();

// Reads the folder options; throws HostError for a breakpoint that is not a number.
FolderOptions ReadFolderOptions(const Arguments& args);

// Hands the folder state to the object as the host does before it asks for page output:
// SetPublishFolders, SetRootFolder, SetSharedFolder, SetFontLibraryFolder, then LoadBreakpointData.
void ApplyFolderOptions(const FolderOptions& folders, CQuorvexExtension& object);

}  // namespace host
