#include "core/quorvex_extension.h"

// Page output: being written.
WideString CQuorvexExtension::GetHtml(const char16_t* /*text*/) { return {}; }
WideString CQuorvexExtension::GetCSS() { return {}; }
WideString CQuorvexExtension::GetBreakPointCSS(int, int, int, int) { return {}; }
WideString CQuorvexExtension::GetDocumentReadyScript() { return {}; }
