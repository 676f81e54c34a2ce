#include "host/folder_options.h"

#include "platform/wide_string.h"

namespace host {

const std::set<std::string>& FolderOptionNames() {
  static const std::set<std::string> names = {"--publish-folder", "--root",         "--shared",
                                              "--breakpoint",     "--font-library", "--font-awesome"};
  return names;
}

const char* const kFolderOptionsHelp =
    "  --publish-folder EXT|SUB  send files with extension EXT to sub-folder SUB (repeatable)\n"
    "  --root DIR                publish root folder for playlist files (ends with /)\n"
    "  --shared PREFIX           address prefix of published media files\n"
    "  --breakpoint N            make breakpoint N current first (LoadBreakpointData N 0)\n"
    "  --font-library DIR        icon font library folder (ends with /)\n"
    "  --font-awesome DIR        folder of fontawesome-webfont.ttf (ends with /)\n";

void ApplyFolderOptions(const Arguments& args, CQuorvexExtension& object) {
  using platform::FromUtf8;
  StringList folders;
  for (const std::string& entry : args.Values("--publish-folder")) folders.push_back(FromUtf8(entry));
  object.SetPublishFolders(folders);
  object.SetRootFolder(FromUtf8(args.Value("--root")).c_str());
  object.SetSharedFolder(FromUtf8(args.Value("--shared")).c_str());
  if (args.Has("--font-library") || args.Has("--font-awesome"))
    object.SetFontLibraryFolder(FromUtf8(args.Value("--font-library")).c_str(),
                                FromUtf8(args.Value("--font-awesome")).c_str());
  if (args.Has("--breakpoint")) object.LoadBreakpointData(ParseInt(args.Value("--breakpoint"), "--breakpoint"), 0);
}

}  // namespace host
