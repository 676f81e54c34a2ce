/*
 * Runs one operation of a widget object, chosen by name on the command line, and writes out its
 * result as text. A table maps names to argument limits, a help string and a lambda that converts
 * the arguments, makes the call and converts the answer back to UTF-8. RunCall checks the argument
 * count against the table before it opens the widget, which is what lets the lambdas index their
 * arguments freely. Help and usage errors read the same table, so a new entry needs no change
 * elsewhere. With --save the object is stored back after the operation.
 */
#include <functional>
#include <iostream>
#include <map>
#include <optional>

#include "host/arguments.h"
#include "host/commands.h"
#include "host/folder_options.h"
#include "host/host_error.h"
#include "host/widget_file.h"
#include "platform/wide_string.h"

namespace host {

namespace {

using platform::FromUtf8;
using platform::ToUtf8;

// Holds references only, so the object and the argument vector must outlive it; RunCall keeps both
// as locals around the call.
struct Call {
  CQuorvexExtension& object;
  const std::vector<std::string>& args;  // after the operation name

  // Positions are counted from 1 in the message, so a bad args[0] is reported as "argument 1". An
  // index beyond what minArgs guarantees makes at() throw std::out_of_range, not HostError.
  int Int(size_t i) const { return ParseInt(args.at(i), "argument " + std::to_string(i + 1)); }
  // Returns a temporary: a c_str() taken from it is valid until the end of the full expression,
  // which covers the call it is passed to but not a pointer kept in a variable.
  WideString Text(size_t i) const { return FromUtf8(args.at(i)); }
  StringList List() const {
    StringList list;
    for (const std::string& a : args) list.push_back(FromUtf8(a));
    return list;
  }
};

// Both limits are inclusive, and a maxArgs of SIZE_MAX means no upper limit. arguments is printed
// as it stands in help and usage errors, and is "" rather than null when there are none.
struct Operation {
  size_t minArgs;
  size_t maxArgs;
  const char* arguments;
  std::function<std::string(Call&)> run;
};

std::string Number(int n) { return std::to_string(n); }
// Ends every entry with a newline, the last one too, so an empty list gives empty text.
std::string Lines(const StringList& list) {
  std::string out;
  for (const WideString& s : list) out += ToUtf8(s) + "\n";
  return out;
}

const ModuleUtilities& Utilities() { return TheModule().Utilities(); }

// Built on the first call and kept for the life of the program, so RunCall may hold a reference to
// an entry. Being a std::map, it lists the operations in help by name, not in the order written
// here.
const std::map<std::string, Operation>& Operations() {
  static const std::map<std::string, Operation> ops = {
      {"GetVersion", {0, 0, "", [](Call& c) { return Number(c.object.GetVersion()); }}},
      {"Properties",
       {0, 0, "",
        [](Call& c) {
          // The sheet needs a window; keep what it changed with --save.
          RunPropertySheet(c.object);
          return std::string();
        }}},
      {"GetHtml",
       {0, 1, "[TEXT]", [](Call& c) { return ToUtf8(c.object.GetHtml(c.args.empty() ? u"" : c.Text(0).c_str())); }}},
      {"GetHeaderHtml", {0, 0, "", [](Call& c) { return ToUtf8(c.object.GetHeaderHtml()); }}},
      {"CopyFiles",
       {1, 2, "OUTPUT_FOLDER [TEXT]",
        [](Call& c) {
          // A left-out TEXT is passed as an empty string, not as null.
          return Number(c.object.CopyFiles(c.Text(0).c_str(), c.args.size() > 1 ? c.Text(1).c_str() : u""));
        }}},
      {"Move",
       {4, 4, "LEFT TOP RIGHT BOTTOM",
        [](Call& c) {
          // Braces evaluate left to right, so when several edges are not integers the error names
          // the first of them.
          RECT r{c.Int(0), c.Int(1), c.Int(2), c.Int(3)};
          c.object.Move(&r);
          return std::string();
        }}},
      {"UseDIV", {0, 0, "", [](Call& c) { return Number(c.object.UseDIV()); }}},
      {"GetMinimumSize",
       {0, 0, "",
        [](Call& c) {
          // Filled in by reference and printed as one line with a space between, such as "200 40".
          int w = 0;
          int h = 0;
          c.object.GetMinimumSize(w, h);
          return Number(w) + " " + Number(h);
        }}},
      {"GetBkColor", {0, 0, "", [](Call& c) { return ToUtf8(c.object.GetBkColor()); }}},
      {"GetBkImage", {0, 0, "", [](Call& c) { return ToUtf8(c.object.GetBkImage()); }}},
      {"GetUniqueName", {0, 0, "", [](Call& c) { return ToUtf8(c.object.GetUniqueName()); }}},
      {"SetUniqueName",
       {1, 1, "TEXT",
        [](Call& c) {
          c.object.SetUniqueName(c.Text(0).c_str());
          return std::string();
        }}},
      {"SetStyleSheet",
       {1, 1, "TEXT",
        [](Call& c) {
          c.object.SetStyleSheet(c.Text(0).c_str());
          return std::string();
        }}},
      {"SetID",
       {1, 1, "ID",
        [](Call& c) {
          c.object.SetID(c.Int(0));
          return std::string();
        }}},
      {"IncludePngFix", {0, 0, "", [](Call& c) { return Number(c.object.IncludePngFix()); }}},
      {"GetURLCount", {0, 0, "", [](Call& c) { return Number(c.object.GetURLCount()); }}},
      {"GetURL", {1, 1, "INDEX", [](Call& c) { return ToUtf8(c.object.GetURL(c.Int(0))); }}},
      {"SetURL",
       {2, 2, "INDEX TEXT",
        [](Call& c) {
          c.object.SetURL(c.Int(0), c.Text(1).c_str());
          return std::string();
        }}},
      {"GetStartofPageHTML", {0, 0, "", [](Call& c) { return ToUtf8(c.object.GetStartofPageHTML()); }}},
      {"GetAssetCount", {0, 0, "", [](Call& c) { return Number(c.object.GetAssetCount()); }}},
      {"GetAssetFileName", {1, 1, "INDEX", [](Call& c) { return ToUtf8(c.object.GetAssetFileName(c.Int(0))); }}},
      {"SetAssetFileName",
       {2, 2, "INDEX NAME",
        [](Call& c) {
          c.object.SetAssetFileName(c.Int(0), c.Text(1).c_str());
          return std::string();
        }}},
      {"GetDocumentReadyScript", {0, 0, "", [](Call& c) { return ToUtf8(c.object.GetDocumentReadyScript()); }}},
      {"IncludeResource",
       {0, SIZE_MAX, "[ENTRY...]",
        [](Call& c) {
          // The list goes in holding the arguments and is printed as the call leaves it, so the
          // output can include the entries that were given.
          StringList list = c.List();
          c.object.IncludeResource(list);
          return Lines(list);
        }}},
      {"GetTheme", {0, 0, "", [](Call& c) { return ToUtf8(c.object.GetTheme()); }}},
      {"SetPublishFolders",
       {0, SIZE_MAX, "[EXT|SUB...]",
        [](Call& c) {
          // An entry is one argument such as wav|media, which must be quoted in a shell because of
          // the bar.
          StringList list = c.List();
          c.object.SetPublishFolders(list);
          return std::string();
        }}},
      {"SetSiteStructure",
       {1, 1, "TEXT",
        [](Call& c) {
          c.object.SetSiteStructure(c.Text(0).c_str());
          return std::string();
        }}},
      {"SetRootFolder",
       {1, 1, "FOLDER",
        [](Call& c) {
          c.object.SetRootFolder(c.Text(0).c_str());
          return std::string();
        }}},
      {"SetSharedFolder",
       {1, 1, "PREFIX",
        [](Call& c) {
          c.object.SetSharedFolder(c.Text(0).c_str());
          return std::string();
        }}},
      {"GetBeginOfBodyHTML", {0, 0, "", [](Call& c) { return ToUtf8(c.object.GetBeginOfBodyHTML()); }}},
      {"GetEndOfBodyHTML", {0, 0, "", [](Call& c) { return ToUtf8(c.object.GetEndOfBodyHTML()); }}},
      {"GetCSS", {0, 0, "", [](Call& c) { return ToUtf8(c.object.GetCSS()); }}},
      {"IncludeFonts",
       {0, SIZE_MAX, "[FONT...]",
        [](Call& c) {
          StringList list = c.List();
          c.object.IncludeFonts(list);
          return Lines(list);
        }}},
      {"GetDisplayMode", {0, 0, "", [](Call& c) { return Number(c.object.GetDisplayMode()); }}},
      {"LoadBreakpointData",
       {1, 2, "BREAKPOINT [N]",
        [](Call& c) {
          // N counts as 0 when it is left out.
          c.object.LoadBreakpointData(c.Int(0), c.args.size() > 1 ? c.Int(1) : 0);
          return std::string();
        }}},
      {"GetBreakPointCSS",
       {4, 4, "A B BREAKPOINT D",
        [](Call& c) { return ToUtf8(c.object.GetBreakPointCSS(c.Int(0), c.Int(1), c.Int(2), c.Int(3))); }}},
      {"SetFontLibraryFolder",
       {2, 2, "LIBRARY_FOLDER FONT_AWESOME_FOLDER",
        [](Call& c) {
          c.object.SetFontLibraryFolder(c.Text(0).c_str(), c.Text(1).c_str());
          return std::string();
        }}},
      {"GetFontLibrary", {0, 0, "", [](Call& c) { return ToUtf8(c.object.GetFontLibrary()); }}},
      {"GetIconFontMap",
       {1, 1, "LIBRARY",
        [](Call& c) {
          // Starts empty and is purely output here, unlike the list of IncludeFonts, which starts
          // with the arguments.
          StringList list;
          Utilities().GetIconFontMap(c.object, c.Text(0).c_str(), list);
          return Lines(list);
        }}},
      {"GetIconFontGlyph",
       {2, 2, "LIBRARY ICON",
        [](Call& c) { return ToUtf8(Utilities().GetIconFontGlyph(c.object, c.Text(0).c_str(), c.Text(1).c_str())); }}},
      {"GetIconSVG",
       {1, 1, "ICON", [](Call& c) { return ToUtf8(Utilities().GetIconSVG(c.object, c.Text(0).c_str())); }}},
      {"GetFontAwesomeFileName",
       {0, 0, "", [](Call& c) { return ToUtf8(Utilities().GetFontAwesomeFileName(c.object)); }}},
      {"GetFamilyName",
       {1, 1, "LIBRARY", [](Call& c) { return ToUtf8(Utilities().GetFamilyName(c.object, c.Text(0).c_str())); }}},
      {"GetIconFontFileName",
       {1, 1, "LIBRARY", [](Call& c) { return ToUtf8(Utilities().GetIconFontFileName(c.object, c.Text(0).c_str())); }}},
  };
  return ops;
}

}  // namespace

std::string CallOperationsHelp() {
  std::string help = "operations:\n";
  // The space is added only before a non-empty argument text: "  GetURL INDEX" but "  GetCSS" with
  // nothing trailing.
  for (const auto& [name, op] : Operations()) help += "  " + name + (*op.arguments ? " " : "") + op.arguments + "\n";
  return help;
}

int RunCall(const Arguments& args) {
  const auto& pos = args.Positionals();
  if (pos.size() < 2) throw HostError("expected FILE and OPERATION (see plumora call --help)");
  auto found = Operations().find(pos[1]);
  if (found == Operations().end()) {
    // These two names are not in the table; they get an error that points to the command that does
    // the job.
    if (pos[1] == "Draw") throw HostError("Draw paints into a device context: use plumora preview");
    if (pos[1] == "Serialize") throw HostError("Serialize is how widget files are read and written: use plumora show");
    throw HostError("unknown operation " + pos[1] + " (see plumora call --help)");
  }
  const Operation& op = found->second;
  // The size check above makes begin() + 2 valid. The copy needs a name of its own because Call
  // refers to it until the operation has run.
  std::vector<std::string> opArgs(pos.begin() + 2, pos.end());
  if (opArgs.size() < op.minArgs || opArgs.size() > op.maxArgs)
    throw HostError("usage: plumora call FILE " + found->first + " " + op.arguments);
  // The checks up to here and the reading of the folder options come before the lock, so a
  // mistyped command fails without touching the widget file.
  if (args.Has("--save") && pos[0] == "-") throw HostError("--save needs a widget file, not -");
  FolderOptions folders = ReadFolderOptions(args);
  // Held from reading to storing, so that another command's change meanwhile is not overwritten.
  std::optional<WidgetFileLock> lock;
  if (args.Has("--save")) lock.emplace(pos[0]);
  auto object = OpenWidget(pos[0]);
  // Applied before the operation runs, so that it works with the folders given on the command
  // line.
  ApplyFolderOptions(folders, *object);
  Call call{*object, opArgs};
  WriteOut(op.run(call));
  // Reached only if the operation and the writing of its result did not throw; otherwise the file
  // keeps its old content. The lock is a local of this function and so is still held here.
  if (args.Has("--save")) WriteWidgetBytes(pos[0], StoreObject(*object));
  return 0;
}

}  // namespace host
