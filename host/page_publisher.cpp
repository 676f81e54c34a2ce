#include "host/page_publisher.h"

#include <sys/stat.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <system_error>  // std::error_code

#include "host/folder_options.h"
#include "host/host_error.h"
#include "platform/files.h"
#include "platform/wide_string.h"

namespace host {

namespace {

using platform::FromUtf8;
using platform::ToUtf8;

// The identity of a file before publishing: a file that arrived is a new one (the module always
// writes through a temporary file and a rename), even when an old copy was already there.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};

  bool operator==(const FileStamp& o) const {
    return exists == o.exists && device == o.device && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};

FileStamp StampOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return {true, st.st_dev, st.st_ino, st.st_mtim};
}

// One file that publishing should produce.
struct ExpectedFile {
  std::string source;  // empty for the module's own resources
  std::string target;
  FileStamp before;
};

bool IsWebAddress(const std::string& path) {
  std::string lower = ToUtf8(platform::ToLower(FromUtf8(path)));
  return lower.find("http:") != std::string::npos || lower.find("https:") != std::string::npos;
}

std::string FileNameOf(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// The module's sub-folder rule, reached by its exported symbol as the host reaches its utilities.
std::string SubFolderOf(CQuorvexExtension& object, const std::string& path) {
  using Fn = WideString (*)(CQuorvexExtension*, const char16_t*);
  static auto fn = reinterpret_cast<Fn>(TheModule().Symbol("_ZN17CQuorvexExtension19GetPublishSubFolderB5cxx11EPKDs"));
  if (fn == nullptr) throw HostError("the module does not export GetPublishSubFolder");
  std::string sub = ToUtf8(fn(&object, FromUtf8(path).c_str()));
  return sub.empty() ? sub : sub + "/";
}

WideString ReplaceId(WideString text, const WideString& id) {
  static const WideString kPlaceholder = u"$ID$";
  for (std::size_t at = text.find(kPlaceholder); at != WideString::npos; at = text.find(kPlaceholder, at + id.size()))
    text.replace(at, kPlaceholder.size(), id);
  return text;
}

std::string BuildPage(const std::vector<Module::ObjectPtr>& widgets, const std::vector<BreakpointCss>& breakpoints,
                      const Arguments& args) {
  WideString head;
  WideString css;
  WideString body;
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    CQuorvexExtension& w = *widgets[i];
    // Valid as an HTML id and as a script variable name.
    WideString id = u"plumora" + FromUtf8(std::to_string(i + 1));
    // The wrapper takes the size the widget has on the page; without one, its minimum size.
    int width = 0;
    int height = 0;
    w.GetMinimumSize(width, height);
    if (args.Has("--size")) {
      ParseSize(args.Value("--size"), width, height);
      RECT bounds{0, 0, width, height};
      w.Move(&bounds);
    }
    head += ReplaceId(w.GetHeaderHtml(), id);
    css += ReplaceId(w.GetCSS(), id);
    body += u"<div id=\"qx_" + id + u"\" style=\"width:" + FromUtf8(std::to_string(width)) + u"px;min-height:" +
            FromUtf8(std::to_string(height)) + u"px\">\r\n" + ReplaceId(w.GetHtml(u""), id) + u"</div>\r\n";
  }
  for (const BreakpointCss& b : breakpoints) {
    css += u"@media (max-width: " + FromUtf8(std::to_string(b.maxWidth)) + u"px)\r\n{\r\n";
    for (std::size_t i = 0; i < widgets.size(); ++i)
      css +=
          ReplaceId(widgets[i]->GetBreakPointCSS(0, 0, b.breakpoint, 0), u"plumora" + FromUtf8(std::to_string(i + 1)));
    css += u"}\r\n";
  }
  WideString page =
      u"<!doctype html>\r\n"
      u"<html lang=\"en\">\r\n"
      u"<head>\r\n"
      u"<meta charset=\"utf-8\">\r\n"
      u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
      u"<title>Plumora</title>\r\n" +
      head + u"<style>\r\n" + css + u"</style>\r\n</head>\r\n<body>\r\n" + body + u"</body>\r\n</html>\r\n";
  return ToUtf8(page);
}

// Lists the files that CopyFiles of one widget should produce, as the module's folder rules place them.
void ExpectFiles(CQuorvexExtension& w, const Arguments& args, const std::string& out, std::vector<ExpectedFile>& files,
                 std::set<std::string>& seen) {
  std::string root = args.Value("--root");
  if (root.empty()) root = out;
  auto expect = [&](const std::string& source, const std::string& target) {
    if (seen.insert(source + '\n' + target).second) files.push_back({source, target, StampOf(target)});
  };
  for (int i = 0; i < w.GetAssetCount(); ++i) {
    std::string asset = ToUtf8(w.GetAssetFileName(i));
    if (asset.empty() || IsWebAddress(asset)) continue;
    expect(asset, root + SubFolderOf(w, asset) + FileNameOf(asset));
  }
  expect({}, out + SubFolderOf(w, "x.js") + "plumora.min.js");
  expect({}, out + SubFolderOf(w, "x.css") + "plumora.css");
}

std::string WhyMissing(const ExpectedFile& f) {
  if (!f.source.empty() && !platform::ReadWholeFile(f.source)) return "cannot read " + f.source;
  struct stat st {};
  std::string folder = FolderOf(f.target);
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return "the folder " + folder + " cannot be created";
  return "cannot write " + f.target;
}

}  // namespace

BreakpointCss ParseBreakpointCss(const std::string& text) {
  std::size_t colon = text.find(':');
  if (colon == std::string::npos) throw HostError("--breakpoint-css expects N:MAXWIDTH, got " + text);
  BreakpointCss b{ParseInt(text.substr(0, colon), "--breakpoint-css N"),
                  ParseInt(text.substr(colon + 1), "--breakpoint-css MAXWIDTH")};
  if (b.maxWidth <= 0) throw HostError("--breakpoint-css MAXWIDTH must be positive, got " + text);
  return b;
}

std::string AsFolder(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

void PublishWidgets(const std::vector<Module::ObjectPtr>& widgets, const Arguments& args,
                    const std::vector<BreakpointCss>& breakpoints, const std::string& outDir) {
  std::string out = AsFolder(outDir);
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (!std::filesystem::is_directory(out)) throw HostError(out + ": cannot create the folder");

  for (const Module::ObjectPtr& w : widgets) ApplyFolderOptions(args, *w);
  for (std::size_t i = 0; i < widgets.size(); ++i) widgets[i]->SetID(static_cast<int>(i + 1));

  std::string page = BuildPage(widgets, breakpoints, args);
  std::string index = out + "index.html";
  std::string why;
  if (!platform::WriteFileAtomic(index, page.data(), page.size(), &why)) throw HostError(why);
  std::cout << "wrote " << index << "\n";

  std::vector<ExpectedFile> files;
  std::set<std::string> seen;
  for (const Module::ObjectPtr& w : widgets) ExpectFiles(*w, args, out, files, seen);
  WideString folder = FromUtf8(out);
  for (const Module::ObjectPtr& w : widgets) w->CopyFiles(folder.c_str(), u"");

  std::set<std::string> reported;
  for (const ExpectedFile& f : files) {
    FileStamp after = StampOf(f.target);
    if (after.exists && !(after == f.before)) {
      if (reported.insert(f.target).second) std::cout << "wrote " << f.target << "\n";
    } else {
      std::cerr << "plumora publish: warning: " << (f.source.empty() ? f.target : f.source)
                << " was not published: " << WhyMissing(f) << "\n";
    }
  }
}

}  // namespace host
