/*
 * Keeps a text record of the per-breakpoint settings under each breakpoint's number, replacing it
 * on store and merging it into m_settings on load.
 */
#include "core/quorvex_extension.h"
#include "settings/breakpoint_values.h"
#include "settings/value_format.h"

void CQuorvexExtension::StoreBreakpointData() {
  m_mapBreakpoints.insert_or_assign(FormatInteger(m_nCurrentBreakpoint),
                                    FormatBreakpointRecord(CurrentBreakpointValues(m_settings)));
}

void CQuorvexExtension::LoadBreakpointData(int breakpoint, int /*unused*/) {
  m_nCurrentBreakpoint = breakpoint;
  auto found = m_mapBreakpoints.find(FormatInteger(breakpoint));
  // The number is already current here, so without a record the settings stay.
  if (found == m_mapBreakpoints.end() || found->second.empty()) return;
  BreakpointValues values = CurrentBreakpointValues(m_settings);
  ReadBreakpointRecord(found->second, values);
  SetBreakpointValues(m_settings, values);
}
