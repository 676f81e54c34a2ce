#include "core/publish_folders.h"
#include "core/quorvex_extension.h"
#include "output/breakpoint_stylesheet.h"
#include "output/markup.h"
#include "output/widget_stylesheet.h"

// Addresses follow the same rule as ResolveMediaUrl.
WideString CQuorvexExtension::GetHtml(const char16_t* /*text*/) {
  return GetPageHtml(m_settings, m_arrPublishFolders, GetSharedFolder());
}

WideString CQuorvexExtension::GetCSS() { return GetWidgetCss(m_settings); }

WideString CQuorvexExtension::GetBreakPointCSS(int /*unused1*/, int /*unused2*/, int breakpoint, int /*unused4*/) {
  return GetBreakpointCss(m_settings, m_mapBreakpoints, breakpoint);
}

// The start-up script comes with the header lines.
WideString CQuorvexExtension::GetDocumentReadyScript() { return {}; }
