#include "output/breakpoint_stylesheet.h"

#include <algorithm>  // std::max

#include "output/css_writer.h"
#include "output/value_format.h"

namespace {

constexpr size_t kReserve = 512;
constexpr int kFields = 6;

}  // namespace

WideString GetBreakpointCss(const PlayerSettings& s, const StringMap& breakpoints, int breakpoint) {
  // Font size, padding, playlist padding H and V, control size, cover size: the stored order.
  int values[kFields] = {s.m_nFontSize,     s.m_nPadding,     s.m_nInfoPaddingH,
                         s.m_nInfoPaddingV, s.m_nControlSize, s.m_nCoverSize};
  auto found = breakpoints.find(FormatInteger(breakpoint));
  if (found != breakpoints.end() && !found->second.empty()) {
    for (int i = 0; i < kFields; ++i) {
      WideString item = platform::SplitField(found->second, u'|', i);
      if (!item.empty()) values[i] = ParseDecimal(item);
    }
  }
  const auto [fontSize, padding, paddingH, paddingV, controlSize, coverSize] = values;

  WideString out;
  out.reserve(kReserve);
  CssWriter css(out);
  css.Rule("#$ID$").Begin("font-size: ").FontSize(fontSize).Done("px;");
  css.Px("padding: ", std::max(padding / 2, 0)).End();
  css.Rule("#$ID$ .plm-player");
  css.Begin("padding: ").Int(padding).Text("px ").Int(std::max(WrappingAdd(padding, 10), 18)).Done("px;").End();
  css.Rule("#$ID$ .plm-playlist");
  css.Begin("padding: ").Int(paddingV).Text("px ").Int(paddingH).Done("px;").End();
  css.Rule("#$ID$ .plm-cover").Begin("width: min(100%, ").Int(std::max(coverSize, 0)).Done("px);").End();
  const int playSize = std::max(WrappingAdd(controlSize, 40), 48);
  const int roundSize = std::max(WrappingAdd(controlSize, 24), 36);
  const int toggleSize = std::max(controlSize, 20);
  css.Rule("#$ID$ .plm-play").Px("width: ", playSize).Px("height: ", playSize).End();
  css.Rule("#$ID$ .plm-round").Px("width: ", roundSize).Px("height: ", roundSize).End();
  css.Rule("#$ID$ .plm-repeat,\n#$ID$ .plm-randomize").Px("width: ", toggleSize).Px("height: ", toggleSize).End();
  return out;
}
