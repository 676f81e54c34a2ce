#include "output/breakpoint_stylesheet.h"

#include <algorithm>  // std::max

#include "output/text_pieces.h"
#include "settings/breakpoint_values.h"
#include "settings/value_format.h"

namespace {

using pieces::Emit;
using pieces::FontPx;
using pieces::Int;

constexpr size_t kReserve = 512;

}  // namespace

WideString GetBreakpointCss(const PlayerSettings& s, const StringMap& breakpoints, int breakpoint) {
  BreakpointValues values = CurrentBreakpointValues(s);
  if (auto found = breakpoints.find(FormatInteger(breakpoint)); found != breakpoints.end())
    ReadBreakpointRecord(found->second, values);
  const auto [fontSize, padding, paddingH, paddingV, controlSize, coverSize] = values;
  // The same bounds as the widget rules, so that equal values give equal declarations.
  const Int play{std::max(WrappingAdd(controlSize, 40), 48)};
  const Int round{std::max(WrappingAdd(controlSize, 24), 36)};
  const Int toggle{std::max(controlSize, 20)};

  TextWriter out(kReserve);
  Emit(out, u"#$ID$\r\n{\r\n   font-size: ", FontPx{fontSize}, u"px;\r\n   padding: ", Int{std::max(padding / 2, 0)},
       u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-player\r\n{\r\n   padding: ", Int{padding}, u"px ",
       Int{std::max(WrappingAdd(padding, 10), 18)}, u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-playlist\r\n{\r\n   padding: ", Int{paddingV}, u"px ", Int{paddingH}, u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-cover\r\n{\r\n   width: min(100%, ", Int{std::max(coverSize, 0)}, u"px);\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-play\r\n{\r\n   width: ", play, u"px;\r\n   height: ", play, u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-round\r\n{\r\n   width: ", round, u"px;\r\n   height: ", round, u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-repeat,\r\n#$ID$ .plm-randomize\r\n{\r\n   width: ", toggle, u"px;\r\n   height: ", toggle,
       u"px;\r\n}\r\n");
  return out.Take();
}
