#include "core/quorvex_extension.h"

// Folder rules: being written.
WideString CQuorvexExtension::GetPublishRoot(const char16_t* fallback) {
  return m_strRootFolder.empty() ? WideString(fallback ? fallback : u"") : m_strRootFolder;
}
WideString CQuorvexExtension::GetPublishSubFolder(const char16_t* /*path*/) { return {}; }
WideString CQuorvexExtension::PrepareImagesFolder(const char16_t* /*root*/, const char16_t* /*path*/) { return {}; }
WideString CQuorvexExtension::GetSharedFolder() { return m_strSharedFolder; }
WideString CQuorvexExtension::ResolveMediaUrl(const WideString& path) { return path; }
