/*
 * Copies six of a player's settings to and from an array, and that array to and from one text, all
 * in the order set by a single table of member pointers.
 */
#include "settings/breakpoint_values.h"

#include "settings/value_format.h"

namespace {

// A field's position here is its position in the stored text, so reordering would load saved
// numbers into the wrong settings.
constexpr std::array<int PlayerSettings::*, 6> kFields = {
    &PlayerSettings::m_nFontSize,     &PlayerSettings::m_nPadding,     &PlayerSettings::m_nInfoPaddingH,
    &PlayerSettings::m_nInfoPaddingV, &PlayerSettings::m_nControlSize, &PlayerSettings::m_nCoverSize,
};

}  // namespace

BreakpointValues CurrentBreakpointValues(const PlayerSettings& settings) {
  BreakpointValues values{};
  for (std::size_t i = 0; i < kFields.size(); ++i) values[i] = settings.*kFields[i];
  return values;
}

void SetBreakpointValues(PlayerSettings& settings, const BreakpointValues& values) {
  for (std::size_t i = 0; i < kFields.size(); ++i) settings.*kFields[i] = values[i];
}

WideString FormatBreakpointRecord(const BreakpointValues& values) {
  WideString record;
  for (int value : values) {
    if (!record.empty()) record += u'|';
    record += FormatInteger(value);
  }
  return record;
}

// Fill values beforehand: "14||8" replaces the first and third and keeps the other four.
void ReadBreakpointRecord(WideStringView record, BreakpointValues& values) {
  WideStringView items[std::tuple_size_v<BreakpointValues>];
  platform::SplitFields(record, u'|', items, static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i)
    if (!items[i].empty()) values[i] = ParseDecimal(items[i]);
}
