#include "host/page_publisher.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>  // isatty

#include <filesystem>
#include <iostream>
#include <map>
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

// Tells the user what the widgets' copies did: each file written once, each failure once, files of
// two widgets that meet at one target, and on a terminal how far long copying has come. Keeps what
// did not arrive for the closing summary.
class PublishReport : public platform::FileObserver {
 public:
  explicit PublishReport(PublishProgress& progress) : m_progress(progress) {}
  // Names the widget, counted from 1, whose files are copied next.
  void SetWidget(std::size_t widget) { m_nWidget = widget; }
  void Written(const std::string& source, const std::string& target, std::uint64_t /*bytes*/) override {
    if (m_written.insert(target).second) {
      m_progress.Clear();
      std::cout << "wrote " << target << "\n";
    }
    Arrived(source, target, true);
    m_progress.Finished(source, target);
  }
  void Current(const std::string& source, const std::string& target) override {
    Arrived(source, target, false);
    m_progress.Finished(source, target);
  }
  void Copying(const std::string& source, const std::string& /*target*/, std::uint64_t bytes) override {
    m_progress.Copying(source, bytes);
  }
  void Failed(const std::string& source, const std::string& target, platform::FileFailure failure,
              const std::string& detail) override {
    m_files.insert(source + '\n' + target);
    if (m_failed.insert(source + '\n' + target).second) {
      m_progress.Clear();
      std::cerr << "plumora publish: warning: " << NameOf(source, target)
                << " was not published: " << Why(source, target, failure, detail) << "\n";
      m_missing.push_back(NameOf(source, target));
    }
    m_progress.Finished(source, target);
  }
  // The files that publishing handled, and those of them that did not arrive, in order.
  std::size_t Files() const { return m_files.size(); }
  const std::vector<std::string>& Missing() const { return m_missing; }

 private:
  struct Origin {
    std::size_t widget;
    std::string source;
  };
  static std::string NameOf(const std::string& source, const std::string& target) {
    return source.empty() ? target : source;
  }
  static std::string Why(const std::string& source, const std::string& target, platform::FileFailure failure,
                         const std::string& detail) {
    switch (failure) {
      case platform::FileFailure::kSource:
        return "cannot read " + source;
      case platform::FileFailure::kFolder:
        return "the folder " + FolderOf(target) + " cannot be created";
      case platform::FileFailure::kRefused:
        return detail;
      case platform::FileFailure::kTarget:
        break;
    }
    return "cannot write " + target;
  }
  // A widget names its files apart; two widgets may still bring different files of one name.
  void Arrived(const std::string& source, const std::string& target, bool replaced) {
    if (!m_files.insert(source + '\n' + target).second || source.empty()) return;
    auto [origin, added] = m_origins.emplace(target, Origin{m_nWidget, source});
    if (added || origin->second.source == source) return;
    m_progress.Clear();
    std::cerr << "plumora publish: warning: widget " << origin->second.widget << " (" << origin->second.source
              << ") and widget " << m_nWidget << " (" << source << ") both publish " << target
              << "; it holds only one of them\n";
    // The file there is the later one when it was copied, else still the earlier one.
    m_missing.push_back(replaced ? origin->second.source : source);
    if (replaced) origin->second = {m_nWidget, source};
  }

  PublishProgress& m_progress;
  std::size_t m_nWidget = 0;
  std::set<std::string> m_written;
  std::set<std::string> m_failed;
  std::set<std::string> m_files;
  std::map<std::string, Origin> m_origins;  // target to the widget and file that it holds
  std::vector<std::string> m_missing;
};

// Counts into the progress line's total what the copies will handle: the local files that the
// widgets' asset lists name (web addresses and missing files are no local files) and the two
// resources that all widgets share.
void ExpectFiles(const std::vector<Module::ObjectPtr>& widgets, PublishProgress& progress) {
  for (const Module::ObjectPtr& w : widgets)
    for (int i = 0; i < w->GetAssetCount(); ++i) {
      std::string asset = ToUtf8(w->GetAssetFileName(i));
      struct stat st {};
      if (!asset.empty() && !platform::HoldsNul(asset) && stat(asset.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        progress.Expect(asset, static_cast<std::uint64_t>(st.st_size));
    }
  progress.ExpectResources(2);
}

// In one pass: replacing in place moves the rest of the text at every placeholder.
WideString ReplaceId(WideStringView text, const WideString& id) {
  static constexpr WideStringView kPlaceholder = u"$ID$";
  WideString out;
  out.reserve(text.size() + text.size() / 4);
  std::size_t from = 0;
  for (std::size_t at = text.find(kPlaceholder); at != WideStringView::npos; at = text.find(kPlaceholder, from)) {
    out.append(text.substr(from, at - from)).append(id);
    from = at + kPlaceholder.size();
  }
  return out.append(text.substr(from));
}

// Adds the header's elements that the page does not hold yet: every widget repeats the stylesheet
// link and the script tag. A script element over several lines counts as one.
void AppendHeaderOnce(WideString& head, std::set<WideString>& seen, const WideString& header) {
  for (std::size_t at = 0, end = 0; at < header.size(); at = end) {
    std::size_t close = header.compare(at, 7, u"<script") == 0 ? header.find(u"</script>", at) : at;
    end = header.find(u'\n', close == WideString::npos ? at : close);
    end = end == WideString::npos ? header.size() : end + 1;
    WideString element = header.substr(at, end - at);
    if (seen.insert(element).second) head += element;
  }
}

std::string BuildPage(const std::vector<Module::ObjectPtr>& widgets, const PublishOptions& options) {
  WideString head;
  std::set<WideString> headerElements;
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
    AppendHeaderOnce(head, headerElements, ReplaceId(w.GetHeaderHtml(), id));
    css += ReplaceId(w.GetCSS(), id);
    body += u"<div id=\"qx_" + id + u"\" style=\"width:" + FromUtf8(std::to_string(width)) +
            u"px;max-width:100%;min-height:" + FromUtf8(std::to_string(height)) + u"px\">\r\n" +
            ReplaceId(w.GetHtml(u""), id) + u"</div>\r\n";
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
      u"<title>Plumora</title>\r\n"
      // An empty icon: else every browser asks the server for a favicon.ico that is not there.
      u"<link rel=\"icon\" href=\"data:,\">\r\n" +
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

void CreateFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (std::filesystem::is_directory(folder)) return;
  // Naming the first part of the path that is in the way says more than the system's reason.
  std::filesystem::path blocking = folder;
  while (!blocking.empty() && !std::filesystem::exists(blocking)) blocking = blocking.parent_path();
  if (!blocking.empty() && !std::filesystem::is_directory(blocking))
    throw HostError(folder + ": cannot create the folder: " + blocking.string() + " is a file, not a folder");
  throw HostError(folder + ": cannot create the folder: " + error.message());
}

int PublishWidgets(const std::vector<Module::ObjectPtr>& widgets, const PublishOptions& options) {
  // A reader that goes away (publish ... | head) must not end the publish half way: writes to it
  // fail instead, and main reports the lost output.
  signal(SIGPIPE, SIG_IGN);
  std::string out = AsFolder(options.out);
  CreateFolder(out);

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
  {
    platform::ScopedFileObserver observing(report);
    WideString folder = FromUtf8(out);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
      report.SetWidget(i + 1);
      widgets[i]->CopyFiles(folder.c_str(), u"");
    }
  }
  progress.Clear();
  if (report.Missing().empty()) return 0;
  std::string missing;
  for (const std::string& name : report.Missing()) missing += (missing.empty() ? "" : ", ") + name;
  // The page itself arrived: some of the site was published.
  std::cerr << "plumora publish: " << report.Missing().size() << " of " << report.Files() + 1
            << " files were not published: " << missing << "\n";
  return 1;
}

}  // namespace host
