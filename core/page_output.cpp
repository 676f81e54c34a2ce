#include "core/publish_folders.h"
#include "core/quorvex_extension.h"
#include "output/breakpoint_stylesheet.h"
#include "output/markup.h"
#include "output/published_names.h"
#include "output/widget_stylesheet.h"

WideString CQuorvexExtension::GetHtml(const char16_t* /*text*/) {
  // The rule of ResolveMediaUrl, prepared once for every address of the page.
  const PublishedNames names(m_settings.m_arrPlaylist);
  return GetWidgetHtml(m_settings, MediaUrlRule(m_arrPublishFolders, GetSharedFolder(), &names));
}

WideString CQuorvexExtension::GetCSS() { return GetWidgetCss(m_settings); }

WideString CQuorvexExtension::GetBreakPointCSS(int /*unused1*/, int /*unused2*/, int breakpoint, int /*unused4*/) {
  return GetBreakpointCss(m_settings, m_mapBreakpoints, breakpoint);
}

// The start-up script comes with the header lines.
WideString CQuorvexExtension::GetDocumentReadyScript() { return {}; }
