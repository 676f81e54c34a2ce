/*
 * Carries the folder and breakpoint options from the command line to a page object. The
 * declarations go into a command's option list, ReadFolderOptions turns the parsed values into a
 * plain struct, and ApplyFolderOptions hands that struct to the object. The option names are
 * repeated as text in the reader, so a renamed option must change in both places.
 */
#include "host/folder_options.h"

#include "platform/wide_string.h"

namespace host {

const std::vector<Option>& FolderOptionDeclarations() {
  static const std::vector<Option> options = {
      {"--publish-folder", "EXT|SUB", "send files with extension EXT to sub-folder SUB (repeatable)"},
      {"--root", "DIR", "publish root folder for playlist files (ends with /)"},
      {"--shared", "PREFIX", "address prefix of published media files"},
      {"--breakpoint", "N", "make breakpoint N current first (LoadBreakpointData N 0)"},
      {"--font-library", "DIR", "icon font library folder (ends with /)"},
      {"--font-awesome", "DIR", "folder of fontawesome-webfont.ttf (ends with /)"},
  };
  return options;
}

FolderOptions ReadFolderOptions(const Arguments& args) {
  FolderOptions folders;
  folders.publishFolders = args.Values("--publish-folder");
  folders.root = args.Value("--root");
  folders.shared = args.Value("--shared");
  // Records that either font option was given, so that without them the object keeps the font
  // folders it already has.
  folders.fontFolders = args.Has("--font-library") || args.Has("--font-awesome");
  folders.fontLibrary = args.Value("--font-library");
  folders.fontAwesome = args.Value("--font-awesome");
  // The field stays empty without the option, which keeps breakpoint 0 distinct from no
  // breakpoint.
  if (args.Has("--breakpoint")) folders.breakpoint = ParseInt(args.Value("--breakpoint"), "--breakpoint");
  return folders;
}

void ApplyFolderOptions(const FolderOptions& folders, CQuorvexExtension& object) {
  using platform::FromUtf8;
  // The list, root and shared prefix are handed over even when empty; only the font folders and
  // breakpoint are conditional.
  StringList list;
  for (const std::string& entry : folders.publishFolders) list.push_back(FromUtf8(entry));
  object.SetPublishFolders(list);
  object.SetRootFolder(FromUtf8(folders.root).c_str());
  object.SetSharedFolder(FromUtf8(folders.shared).c_str());
  if (folders.fontFolders)
    object.SetFontLibraryFolder(FromUtf8(folders.fontLibrary).c_str(), FromUtf8(folders.fontAwesome).c_str());
  // This tests whether a value is present, so breakpoint 0 is loaded too.
  if (folders.breakpoint) object.LoadBreakpointData(*folders.breakpoint, 0);
}

}  // namespace host
