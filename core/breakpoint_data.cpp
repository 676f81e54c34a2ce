#include "core/quorvex_extension.h"
#include "output/value_format.h"

namespace {

struct BreakpointField {
  int PlayerSettings::*member;
};

// The six values kept per breakpoint, in the order of the stored text.
constexpr BreakpointField kBreakpointFields[] = {
    {&PlayerSettings::m_nFontSize},     {&PlayerSettings::m_nPadding},     {&PlayerSettings::m_nInfoPaddingH},
    {&PlayerSettings::m_nInfoPaddingV}, {&PlayerSettings::m_nControlSize}, {&PlayerSettings::m_nCoverSize},
};

}  // namespace

void CQuorvexExtension::StoreBreakpointData() {
  WideString value;
  for (const BreakpointField& field : kBreakpointFields) {
    if (!value.empty()) value += u'|';
    value += FormatInteger(m_settings.*field.member);
  }
  m_mapBreakpoints.insert_or_assign(FormatInteger(m_nCurrentBreakpoint), std::move(value));
}

void CQuorvexExtension::LoadBreakpointData(int breakpoint, int /*unused*/) {
  m_nCurrentBreakpoint = breakpoint;
  auto found = m_mapBreakpoints.find(FormatInteger(breakpoint));
  if (found == m_mapBreakpoints.end() || found->second.empty()) return;
  for (int i = 0; i < 6; ++i) {
    WideString item = platform::SplitField(found->second, u'|', i);
    if (!item.empty()) m_settings.*kBreakpointFields[i].member = ParseDecimal(item);
  }
}
