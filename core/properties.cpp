/*
 * Opens the property sheet and gives its preview pane two views of the settings being edited: the
 * drawn design and the page as published. Properties passes both as callbacks and, on OK, brings
 * the dependent data up to date.
 */
#include <string_view>

#include "core/quorvex_extension.h"
#include "core/settings_editor.h"
#include "output/breakpoint_stylesheet.h"
#include "output/markup.h"
#include "output/media_url.h"
#include "output/playlist_path.h"
#include "output/published_names.h"
#include "output/widget_stylesheet.h"
#include "platform/resources.h"
#include "resources/runtime_files.h"

namespace {

constexpr std::string_view kPageId = "plumora1";

std::string ReplacingId(WideStringView text) {
  std::string out = platform::ToUtf8(text);
  // The search goes on behind the inserted id, so "#$ID$" becomes "#plumora1" and the new text is
  // not scanned again.
  for (std::size_t at = out.find("$ID$"); at != std::string::npos; at = out.find("$ID$", at + kPageId.size()))
    out.replace(at, 4, kPageId);
  return out;
}

std::string ResourceText(std::string_view type, std::string_view name) {
  const std::span<const std::uint8_t> bytes = platform::FindResource(type, name);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

PublishedPage CQuorvexExtension::PublishedPageOf(const PlayerSettings& settings) const {
  PublishedPage page;
  page.id = kPageId;
  // No publish folders and no shared prefix: every local file is addressed by its published name alone.
  page.markup = ReplacingId(GetPageHtml(settings, {}, u""));
  // The breakpoint rules come last, so they win over widget rules of equal specificity.
  page.css = ReplacingId(GetWidgetCss(settings) + GetBreakpointCss(settings, m_mapBreakpoints, m_nCurrentBreakpoint));
  page.baseCss = ResourceText(kRuntimeStylesheetType, kRuntimeStylesheetName);
  // With the sound script whatever the switches, so that turning one on shows at once.
  page.script = ResourceText(kRuntimeScriptType, kRuntimeScriptName) + "\n" +
                ResourceText(kRuntimeScriptType, kRuntimeSoundScriptName);
  const PublishedNames names(settings.m_arrPlaylist);
  const MediaUrlRule rule({}, u"", &names);
  for (const WideString& entry : settings.m_arrPlaylist) {
    // The views point into entry. From "a.mp3|T|A|c.jpg" the loop below takes a.mp3 and c.jpg.
    WideStringView fields[4];
    platform::SplitFields(entry, u'|', fields, 4);
    for (WideStringView path : {fields[0], fields[3]}) {
      // Publishing applies the same tests before it copies a playlist file.
      if (path.empty() || IsWebAddress(path) || !IsPublishedMediaType(path)) continue;
      WideString address;
      rule.Write(path, address);
      page.files.emplace_back(platform::ToUtf8(address), platform::ToUtf8(path));
    }
  }
  return page;
}

void CQuorvexExtension::Properties(HWND parent) {
  // The pane beside the pages draws at the size the widget has on the page, or its smallest.
  SheetPreview preview;
  preview.paint = [this](DeviceContext& dc, RECT rect, const PlayerSettings& settings) {
    DrawPreviewOf(dc, rect, settings);
  };
  preview.publish = [this](const PlayerSettings& settings) { return PublishedPageOf(settings); };
  preview.width = m_rcBounds.right - m_rcBounds.left;
  preview.height = m_rcBounds.bottom - m_rcBounds.top;
  // One missing side replaces both: bounds of 300 by 0 give the full minimum size.
  if (preview.width <= 0 || preview.height <= 0) GetMinimumSize(preview.width, preview.height);
  SettingsEditor* editor = LoadSettingsEditor();
  // Without the editor part, or on Cancel, neither step below runs.
  if (editor == nullptr || !editor->EditSettings(m_settings, parent, &preview)) return;
  // Changes m_settings, so it has to come before the breakpoint data is stored.
  ApplyPreset(m_settings.m_nPreset);
  StoreBreakpointData();
}
