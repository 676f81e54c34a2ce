/*
 * Works out where published files go on disk and under which address the page reaches them. The
 * sub-folder comes from m_arrPublishFolders in both cases, so folder and address agree.
 */
#include "core/publish_folders.h"

#include <string>

#include "core/quorvex_extension.h"
#include "output/published_names.h"
#include "platform/files.h"

void CreateFolderPath(WideStringView path) {
  // Both separators lead to real folders here, so that paths written on the original platform work.
  std::string folder = platform::ToUtf8(path);
  for (char& c : folder)
    if (c == '\\') c = '/';
  platform::CreateFolders(folder);
}

WideString CQuorvexExtension::GetPublishRoot(const char16_t* fallback) {
  return m_strRootFolder.empty() ? WideString(fallback ? fallback : u"") : m_strRootFolder;
}

WideString CQuorvexExtension::GetPublishSubFolder(const char16_t* path) {
  return PublishSubFolder(m_arrPublishFolders, path ? path : u"");
}

WideString CQuorvexExtension::PrepareImagesFolder(const char16_t* root, const char16_t* path) {
  WideString sub = GetPublishSubFolder(path);
  // Root and sub-folder are joined as they stand, so root must bring its own separator: "out/" and
  // "img" give "out/img".
  CreateFolderPath(WideString(root ? root : u"") + sub);
  return sub.empty() ? WideString() : sub + u"/";
}

WideString CQuorvexExtension::GetSharedFolder() { return m_strSharedFolder; }

WideString CQuorvexExtension::ResolveMediaUrl(const WideString& path) {
  WideString url;
  // Kept as a local because the rule takes its address; it must live until Write returns.
  const PublishedNames names(m_settings.m_arrPlaylist);
  MediaUrlRule(m_arrPublishFolders, GetSharedFolder(), &names).Write(path, url);
  return url;
}
