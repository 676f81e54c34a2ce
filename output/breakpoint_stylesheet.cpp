/*
 * Writes the CSS size rules of one widget at one breakpoint: the current settings fill six values,
 * a record stored for the breakpoint may replace them, and the sizes derived from the outcome go
 * out as rules scoped by "$ID$".
 */
#include "output/breakpoint_stylesheet.h"

#include "output/derived_sizes.h"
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
  // The map is keyed by text, so the number is formatted for the lookup; without an entry the
  // current values stand.
  if (auto found = breakpoints.find(FormatInteger(breakpoint)); found != breakpoints.end())
    ReadBreakpointRecord(found->second, values);
  const auto [fontSize, padding, paddingH, paddingV, controlSize, coverSize] = values;
  // All parameters are ints and cover comes before control, the reverse of the binding above, so a
  // swap would still compile. A control size of 10 gives 50, 36 and 20.
  const DerivedSizes sizes = DeriveSizes(padding, coverSize, controlSize);
  const Int play{sizes.playSize};
  const Int round{sizes.roundSize};
  const Int toggle{sizes.toggleSize};

  TextWriter out(kReserve);
  Emit(out, u"#$ID$\r\n{\r\n   font-size: ", FontPx{fontSize}, u"px;\r\n   padding: ", Int{sizes.outerPadding},
       u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-player\r\n{\r\n   padding: ", Int{padding}, u"px ", Int{sizes.sidePadding}, u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-playlist\r\n{\r\n   padding: ", Int{paddingV}, u"px ", Int{paddingH}, u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-cover\r\n{\r\n   width: min(100%, ", Int{sizes.coverWidth}, u"px);\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-play\r\n{\r\n   width: ", play, u"px;\r\n   height: ", play, u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-round\r\n{\r\n   width: ", round, u"px;\r\n   height: ", round, u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-repeat,\r\n#$ID$ .plm-randomize\r\n{\r\n   width: ", toggle, u"px;\r\n   height: ", toggle,
       u"px;\r\n}\r\n");
  return out.Take();
}
