#pragma once

#include "output/breakpoint_stylesheet.h"
#include "output/markup.h"
#include "output/widget_stylesheet.h"
#include "settings/breakpoint_values.h"
#include "settings/player_settings.h"

namespace testing_support {

// The page texts of one new widget, from the output functions alone, with the state the page object
// hands them: its settings, breakpoint records and folders.
struct PageTexts {
  PageTexts() {
    SetDefaultSettings(m_settings);
    m_mapBreakpoints[u"-1"] = FormatBreakpointRecord(CurrentBreakpointValues(m_settings));
  }
  WideString GetHtml(const char16_t* /*text*/) const {
    return GetWidgetHtml(m_settings, MediaUrlRule(m_arrPublishFolders, m_strSharedFolder));
  }
  WideString GetCSS() const { return GetWidgetCss(m_settings); }
  WideString GetBreakPointCSS(int /*unused1*/, int /*unused2*/, int breakpoint, int /*unused4*/) const {
    return GetBreakpointCss(m_settings, m_mapBreakpoints, breakpoint);
  }
  void SetPublishFolders(const StringList& folders) { m_arrPublishFolders = folders; }
  void SetSharedFolder(const char16_t* folder) { m_strSharedFolder = folder; }

  PlayerSettings m_settings{};
  StringMap m_mapBreakpoints;
  StringList m_arrPublishFolders;
  WideString m_strSharedFolder;
};

}  // namespace testing_support
