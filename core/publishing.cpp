#include "core/quorvex_extension.h"

// Publishing: being written.
WideString CQuorvexExtension::GetHeaderHtml() { return {}; }
int CQuorvexExtension::CopyFiles(const char16_t* /*outputFolder*/, const char16_t* /*text*/) { return 1; }
int CQuorvexExtension::GetAssetCount() { return 0; }
WideString CQuorvexExtension::GetAssetFileName(int /*index*/) { return {}; }
void CQuorvexExtension::SetAssetFileName(int /*index*/, const char16_t* /*name*/) {}
