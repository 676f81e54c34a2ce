#include <iostream>

#include "host/arguments.h"
#include "host/commands.h"
#include "host/host_error.h"
#include "host/module.h"
#include "platform/wide_string.h"

namespace host {

namespace {

const char* const kUsage =
    "usage: plumora icons LIBRARY [--font-library DIR/] [--font-awesome DIR/]\n"
    "Prints the icon map of an icon library, one \"name|character\" line per icon: the built-in tables\n"
    "of \"Font Awesome\", \"Material Icons\" and \"Glyphicons Halflings\", else the first map file\n"
    "(*.json, then *.ijmap) in the library's folder of the font library, else the fall-back characters.\n"
    "  --font-library DIR/  icon font library folder, one sub-folder per library (ends with /)\n"
    "  --font-awesome DIR/  folder of fontawesome-webfont.ttf (ends with /)\n";

using IconFontMap = void (*)(CQuorvexExtension*, const char16_t*, StringList&);

}  // namespace

int RunIcons(const std::vector<std::string>& argv) {
  if (WantsHelp(argv, kUsage)) return 0;
  Arguments args(argv, {"--font-library", "--font-awesome"}, {});
  if (args.Positionals().size() != 1) throw HostError(std::string("expected one LIBRARY\n") + kUsage);
  // A non-virtual member that the module exports for the host, reached by its symbol name.
  auto getIconFontMap = reinterpret_cast<IconFontMap>(
      TheModule().Symbol("_ZN17CQuorvexExtension14GetIconFontMapEPKDsRSt6vectorINSt7__cxx1112basic_stringIDsSt11char_"
                         "traitsIDsESaIDsEEESaIS8_EE"));
  if (getIconFontMap == nullptr) throw HostError("the module does not export GetIconFontMap");
  auto object = TheModule().Create();
  if (args.Has("--font-library") || args.Has("--font-awesome"))
    object->SetFontLibraryFolder(platform::FromUtf8(args.Value("--font-library")).c_str(),
                                 platform::FromUtf8(args.Value("--font-awesome")).c_str());
  StringList lines;
  getIconFontMap(object.get(), platform::FromUtf8(args.Positionals()[0]).c_str(), lines);
  std::string out;
  for (const WideString& line : lines) out += platform::ToUtf8(line) + "\n";
  WriteOut(out);
  return 0;
}

}  // namespace host
