#include "host/page_publisher.h"

#include <sys/stat.h>
#include <unistd.h>  // isatty

#include <filesystem>
#include <iostream>
#include <set>
#include <system_error>  // std::error_code

#include "host/folder_options.h"
#include "host/host_error.h"
#include "host/publish_progress.h"
#include "platform/files.h"
#include "platform/wide_string.h"

namespace host {

namespace {

using platform::FromUtf8;
using platform::ToUtf8;

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// Tells the user what the widgets' copies did: each file written once, each failure once, and on a
// terminal how far long copying has come.
class PublishReport : public platform::FileObserver {
 public:
  explicit PublishReport(PublishProgress& progress) : m_progress(progress) {}
  void Written(const std::string& source, const std::string& target, std::uint64_t /*bytes*/) override {
    if (m_written.insert(target).second) {
      m_progress.Clear();
      std::cout << "wrote " << target << "\n";
    }
    m_progress.Finished(source, target);
  }
  void Current(const std::string& source, const std::string& target) override { m_progress.Finished(source, target); }
  void Copying(const std::string& source, const std::string& /*target*/, std::uint64_t bytes) override {
    m_progress.Copying(source, bytes);
  }
  void Failed(const std::string& source, const std::string& target, platform::FileFailure failure,
              const std::string& /*detail*/) override {
    if (m_failed.insert(source + '\n' + target).second) {
      m_progress.Clear();
      std::cerr << "plumora publish: warning: " << (source.empty() ? target : source)
                << " was not published: " << Why(source, target, failure) << "\n";
    }
    m_progress.Finished(source, target);
  }

 private:
  static std::string Why(const std::string& source, const std::string& target, platform::FileFailure failure) {
    switch (failure) {
      case platform::FileFailure::kSource:
        return "cannot read " + source;
      case platform::FileFailure::kFolder:
        return "the folder " + FolderOf(target) + " cannot be created";
      case platform::FileFailure::kTarget:
        break;
    }
    return "cannot write " + target;
  }
  PublishProgress& m_progress;
  std::set<std::string> m_written;
  std::set<std::string> m_failed;
};

// Counts into the progress line's total what the copies will handle: the local files that the
// widgets' asset lists name (web addresses and missing files are no local files) and the two
// resources that all widgets share.
void ExpectFiles(const std::vector<Module::ObjectPtr>& widgets, PublishProgress& progress) {
  for (const Module::ObjectPtr& w : widgets)
    for (int i = 0; i < w->GetAssetCount(); ++i) {
      std::string asset = ToUtf8(w->GetAssetFileName(i));
      struct stat st {};
      if (!asset.empty() && stat(asset.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        progress.Expect(asset, static_cast<std::uint64_t>(st.st_size));
    }
  progress.ExpectResources(2);
}

WideString ReplaceId(WideString text, const WideString& id) {
  static const WideString kPlaceholder = u"$ID$";
  for (std::size_t at = text.find(kPlaceholder); at != WideString::npos; at = text.find(kPlaceholder, at + id.size()))
    text.replace(at, kPlaceholder.size(), id);
  return text;
}

std::string BuildPage(const std::vector<Module::ObjectPtr>& widgets, const PublishOptions& options) {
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
    if (options.width > 0) {
      width = options.width;
      height = options.height;
      RECT bounds{0, 0, width, height};
      w.Move(&bounds);
    }
    head += ReplaceId(w.GetHeaderHtml(), id);
    css += ReplaceId(w.GetCSS(), id);
    body += u"<div id=\"qx_" + id + u"\" style=\"width:" + FromUtf8(std::to_string(width)) + u"px;min-height:" +
            FromUtf8(std::to_string(height)) + u"px\">\r\n" + ReplaceId(w.GetHtml(u""), id) + u"</div>\r\n";
  }
  for (const BreakpointCss& b : options.breakpoints) {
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

void PublishWidgets(const std::vector<Module::ObjectPtr>& widgets, const PublishOptions& options) {
  std::string out = AsFolder(options.out);
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (!std::filesystem::is_directory(out)) throw HostError(out + ": cannot create the folder");

  for (const Module::ObjectPtr& w : widgets) ApplyFolderOptions(options.folders, *w);
  for (std::size_t i = 0; i < widgets.size(); ++i) widgets[i]->SetID(static_cast<int>(i + 1));

  std::string page = BuildPage(widgets, options);
  std::string index = out + "index.html";
  std::string why;
  if (!platform::WriteFileAtomic(index, page.data(), page.size(), &why)) throw HostError(why);
  std::cout << "wrote " << index << "\n";

  PublishProgress progress(std::cerr, isatty(STDERR_FILENO) == 1);
  if (progress.Shown()) ExpectFiles(widgets, progress);
  PublishReport report(progress);
  platform::ScopedFileObserver observing(report);
  WideString folder = FromUtf8(out);
  for (const Module::ObjectPtr& w : widgets) w->CopyFiles(folder.c_str(), u"");
  progress.Clear();
}

}  // namespace host
