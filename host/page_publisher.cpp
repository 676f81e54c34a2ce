#include "host/page_publisher.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>  // isatty

#include <algorithm>  // std::min
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string_view>
#include <system_error>  // std::error_code
#include <utility>       // std::pair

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

// Appends text to out as UTF-8 with every "$ID$" replaced by id, a piece at a time: a widget's
// markup for a long playlist is tens of megabytes, and no whole copy of it is made.
void AppendReplacingId(std::string& out, WideStringView text, std::string_view id) {
  static constexpr WideStringView kPlaceholder = u"$ID$";
  static constexpr std::size_t kPiece = 1 << 16;
  auto append = [&out](WideStringView part) {
    while (!part.empty()) {
      std::size_t n = std::min(part.size(), kPiece);
      // Never between the two halves of a surrogate pair.
      if (n < part.size() && part[n - 1] >= 0xD800 && part[n - 1] <= 0xDBFF) ++n;
      out += ToUtf8(part.substr(0, n));
      part.remove_prefix(n);
    }
  };
  std::size_t from = 0;
  for (std::size_t at = text.find(kPlaceholder); at != WideStringView::npos; at = text.find(kPlaceholder, from)) {
    append(text.substr(from, at - from));
    out += id;
    from = at + kPlaceholder.size();
  }
  append(text.substr(from));
}

// The bytes that AppendReplacingId adds for text, so that the page can make room for them at once
// rather than doubling (and copying) its buffer.
std::size_t Utf8SizeReplacingId(WideStringView text, std::string_view id) {
  std::size_t size = 0;
  for (char16_t c : text) size += c < 0x80 ? 1 : c < 0x800 || (c >= 0xD800 && c <= 0xDFFF) ? 2 : 3;
  for (std::size_t at = text.find(u"$ID$"); at != WideStringView::npos; at = text.find(u"$ID$", at + 4))
    size = size - 4 + id.size();
  return size;
}

std::string Utf8ReplacingId(WideStringView text, std::string_view id) {
  std::string out;
  AppendReplacingId(out, text, id);
  return out;
}

// Adds the header's elements that the page does not hold yet: every widget repeats the stylesheet
// link and the script tag. A script element over several lines counts as one.
void AppendHeaderOnce(std::string& head, std::set<std::string>& seen, const std::string& header) {
  for (std::size_t at = 0, end = 0; at < header.size(); at = end) {
    std::size_t close = header.compare(at, 7, "<script") == 0 ? header.find("</script>", at) : at;
    end = header.find('\n', close == std::string::npos ? at : close);
    end = end == std::string::npos ? header.size() : end + 1;
    std::string element = header.substr(at, end - at);
    if (seen.insert(element).second) head += element;
  }
}

// Builds the page in UTF-8 as it goes: each widget's markup is converted into it straight from the
// module's answer, so the page costs its own bytes and one widget's markup at a time.
std::string BuildPage(const std::vector<Module::ObjectPtr>& widgets, const PublishOptions& options) {
  std::string head;
  std::set<std::string> headerElements;
  std::string css;
  std::vector<std::pair<int, int>> sizes;
  auto idOf = [](std::size_t i) { return "plumora" + std::to_string(i + 1); };  // an HTML id and a script name
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    CQuorvexExtension& w = *widgets[i];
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
    sizes.emplace_back(width, height);
    AppendHeaderOnce(head, headerElements, Utf8ReplacingId(w.GetHeaderHtml(), idOf(i)));
    AppendReplacingId(css, w.GetCSS(), idOf(i));
  }
  for (const BreakpointCss& b : options.breakpoints) {
    css += "@media (max-width: " + std::to_string(b.maxWidth) + "px)\r\n{\r\n";
    for (std::size_t i = 0; i < widgets.size(); ++i)
      AppendReplacingId(css, widgets[i]->GetBreakPointCSS(0, 0, b.breakpoint, 0), idOf(i));
    css += "}\r\n";
  }
  std::string page =
      "<!doctype html>\r\n"
      "<html lang=\"en\">\r\n"
      "<head>\r\n"
      "<meta charset=\"utf-8\">\r\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
      "<title>Plumora</title>\r\n"
      // An empty icon: else every browser asks the server for a favicon.ico that is not there.
      "<link rel=\"icon\" href=\"data:,\">\r\n" +
      head + "<style>\r\n" + css + "</style>\r\n</head>\r\n<body>\r\n";
  std::string().swap(css);
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    page += "<div id=\"qx_" + idOf(i) + "\" style=\"width:" + std::to_string(sizes[i].first) +
            "px;max-width:100%;min-height:" + std::to_string(sizes[i].second) + "px\">\r\n";
    const WideString html = widgets[i]->GetHtml(u"");
    page.reserve(page.size() + Utf8SizeReplacingId(html, idOf(i)) + 64);
    AppendReplacingId(page, html, idOf(i));
    page += "</div>\r\n";
  }
  page += "</body>\r\n</html>\r\n";
  return page;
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
