/*
 * Prints the icon map of one named library: the module's exported utility fills a list on a fresh
 * object, and the lines go out together as UTF-8.
 */
#include "host/commands.h"
#include "host/host_error.h"
#include "platform/wide_string.h"

namespace host {

int RunIcons(const Arguments& args) {
  if (args.Positionals().size() != 1) throw HostError(args.WithHelp("expected one LIBRARY"));
  auto object = TheModule().Create();
  // Either option alone sets both folders, and this must precede the lookup, which may read them.
  if (args.Has("--font-library") || args.Has("--font-awesome"))
    object->SetFontLibraryFolder(platform::FromUtf8(args.Value("--font-library")).c_str(),
                                 platform::FromUtf8(args.Value("--font-awesome")).c_str());
  StringList lines;
  TheModule().Utilities().GetIconFontMap(*object, platform::FromUtf8(args.Positionals()[0]).c_str(), lines);
  std::string out;
  for (const WideString& line : lines) out += platform::ToUtf8(line) + "\n";
  WriteOut(out);
  return 0;
}

}  // namespace host
