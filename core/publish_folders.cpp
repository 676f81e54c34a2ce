#include "core/publish_folders.h"

#include <algorithm>  // std::erase
#include <optional>
#include <string>

#include "core/quorvex_extension.h"
#include "output/url_path.h"
#include "platform/files.h"

namespace {

using platform::SplitField;
using platform::ToLower;

bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// Returns the file-name part's extension without its dot, or nothing when the name has no dot.
std::optional<WideString> Extension(WideStringView path) {
  WideStringView name = path;
  for (size_t i = path.size(); i > 0; --i) {
    if (IsSeparator(path[i - 1])) {
      name = path.substr(i);
      break;
    }
  }
  size_t dot = name.rfind(u'.');
  if (dot == WideStringView::npos) return std::nullopt;
  return WideString(name.substr(dot + 1));
}

}  // namespace

void CreateFolderPath(WideStringView path) {
  // Both separators lead to real folders here, so that paths written on the original platform work.
  std::string folder = platform::ToUtf8(path);
  for (char& c : folder)
    if (c == '\\') c = '/';
  for (size_t i = 1; i < folder.size(); ++i)
    if (folder[i] == '/') platform::CreateDirectory(folder.substr(0, i));
  if (!folder.empty()) platform::CreateDirectory(folder);
}

bool IsWebAddress(WideStringView text) {
  WideString lower = ToLower(text);
  return lower.find(u"http:") != WideString::npos || lower.find(u"https:") != WideString::npos;
}

WideString ExtractFileName(WideStringView path) {
  for (size_t i = path.size(); i > 0; --i)
    if (IsSeparator(path[i - 1])) return WideString(path.substr(i));
  return WideString(path);
}

WideString CQuorvexExtension::GetPublishRoot(const char16_t* fallback) {
  return m_strRootFolder.empty() ? WideString(fallback ? fallback : u"") : m_strRootFolder;
}

WideString CQuorvexExtension::GetPublishSubFolder(const char16_t* path) {
  std::optional<WideString> extension = Extension(path ? path : u"");
  if (!extension) return {};
  WideString wanted = ToLower(*extension);
  std::erase(wanted, u'.');
  WideString sub;
  // The walk goes on past a match: the last entry for an extension wins.
  for (const WideString& entry : m_arrPublishFolders)
    if (ToLower(SplitField(entry, u'|', 0)) == wanted) sub = ToLower(SplitField(entry, u'|', 1));
  return sub;
}

WideString CQuorvexExtension::PrepareImagesFolder(const char16_t* root, const char16_t* path) {
  WideString sub = GetPublishSubFolder(path);
  CreateFolderPath(WideString(root ? root : u"") + sub);
  return sub.empty() ? WideString() : sub + u"/";
}

WideString CQuorvexExtension::GetSharedFolder() { return m_strSharedFolder; }

WideString CQuorvexExtension::ResolveMediaUrl(const WideString& path) {
  if (IsWebAddress(path)) return path;
  WideString url = GetSharedFolder();
  // Sub-folder and file name are encoded as path segments, so that "#", "?", "%", spaces and
  // non-ASCII names reach the file the copy put there; the shared prefix is the host's and stays.
  WideString sub = GetPublishSubFolder(path.c_str());
  if (!sub.empty()) {
    AppendUrlPath(url, sub);
    url += u'/';
  }
  AppendUrlPathSegment(url, ExtractFileName(path));
  return url;
}
