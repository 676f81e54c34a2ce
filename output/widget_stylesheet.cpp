/*
 * Builds the stylesheet of one widget from its settings. GetWidgetCss derives the sizes, formats
 * the values that several rules share, and then emits the rules in order into one TextWriter. The
 * selectors carry "$ID$", which the host replaces, so that the rules apply to one widget only.
 * Rule order matters: where an element matches two rules of equal specificity, the later one wins.
 */
#include "output/widget_stylesheet.h"

#include <algorithm>  // std::max

#include "output/derived_sizes.h"
#include "output/text_pieces.h"
#include "settings/value_format.h"

namespace {

using pieces::CssString;
using pieces::Emit;
using pieces::FontPx;
using pieces::Hex;
using pieces::Int;
using pieces::Rgba;

// The widget rules come to about 1,900 characters with the usual values.
constexpr size_t kReserve = 2560;

}  // namespace

// Each Emit writes the end of one rule and the next up to its first value; the layout is that of every
// rule: selector lines, "{", declarations indented by three spaces, "}", each line ended by CR LF.
WideString GetWidgetCss(const PlayerSettings& s) {
  // The names are bound by position, so their order must follow the order of the members that
  // DeriveSizes returns.
  const auto [outerPadding, sidePadding, coverWidth, playSize, roundSize, toggleSize] =
      DeriveSizes(s.m_nPadding, s.m_nCoverSize, s.m_nControlSize);
  // CSS accepts no negative gap and would drop the declaration, so a negative spacing counts as 0.
  const int rowGap = std::max(s.m_nSpacing, 0);
  // Half the thickness, rounded down, but at least 3 pixels: 9 gives 4, and 4 gives 3.
  const int trackHeight = std::max(s.m_nProgressThickness / 2, 3);
  // The playlist's corners have a radius of at least 8 pixels, while the buttons below use the
  // control radius as it is set.
  const int playlistRadius = std::max(s.m_nControlRadius, 8);
  // Values that several rules share, each formatted once.
  const WideString border = FormatHexColor(CardBorderColor(s));
  // dark and light form a pair that shares one alpha: with offsets 4 and 4, dark is written at 4px
  // 4px and light at -4px -4px.
  const WideString dark = FormatRgbaColor(s.m_clrInfoBackground, s.m_nShadowAlpha);
  const WideString light = FormatRgbaColor(s.m_clrShadow, s.m_nShadowAlpha);
  const WideString x = FormatInteger(s.m_nShadowOffsetX);
  const WideString y = FormatInteger(s.m_nShadowOffsetY);
  const WideString blur = FormatInteger(s.m_nShadowBlur);
  // This form has no alpha. The widget's outer area applies m_nBackgroundAlpha to the same colour,
  // so only that area can be translucent while the player card stays opaque.
  const WideString background = FormatHexColor(s.m_clrBackground);
  const WideString control = FormatHexColor(s.m_clrControl);
  const WideString infoBackground = FormatHexColor(s.m_clrInfoBackground);
  const WideString infoText = FormatHexColor(s.m_clrInfoText);
  const WideString active = FormatHexColor(s.m_clrProgressActive);
  const WideString shadow = FormatHexColor(s.m_clrShadow);

  TextWriter out(kReserve);
  // qx_ is the host's wrapper element around the widget's markup: it follows the content's height, not
  // the box the widget has on the design canvas.
  Emit(out, u"#qx_$ID$\r\n{\r\n   height: auto !important;\r\n}\r\n");
  // The font name stands between double quotes, so it goes through CssString, which writes it as
  // the content of a CSS string. The other values in this rule are formatted numbers and colours.
  Emit(out, u"#$ID$\r\n{\r\n   width: 100%;\r\n   height: 100%;\r\n   padding: ", Int{outerPadding},
       u"px;\r\n   background: ", Rgba{s.m_clrBackground, s.m_nBackgroundAlpha}, u";\r\n   color: ", control,
       u";\r\n   font-family: \"", CssString{s.m_strFontName}, u"\";\r\n   font-size: ", FontPx{s.m_nFontSize},
       u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-player\r\n{\r\n   padding: ", Int{s.m_nPadding}, u"px ", Int{sidePadding},
       u"px;\r\n   border-radius: ", Int{s.m_nBorderRadius}, u"px;\r\n   background: ", background, u";\r\n   border: ",
       Int{s.m_nBorderWidth}, u"px solid ", border, u";\r\n   gap: ", Int{rowGap}, u"px;\r\n   box-shadow: ", x, u"px ",
       y, u"px ", blur, u"px ", dark, u", -", x, u"px -", y, u"px ", blur, u"px ", light, u";\r\n}\r\n");
  // min() lets the cover shrink when the widget is narrower than coverWidth. No height is given,
  // because aspect-ratio derives it from the width and keeps the cover square. The inset keyword
  // draws both shadows inside the box, so the cover looks sunken where the card looks raised.
  Emit(out, u"#$ID$ .plm-cover\r\n{\r\n   width: min(100%, ", Int{coverWidth},
       u"px);\r\n   aspect-ratio: 1;\r\n   border-radius: ", Int{s.m_nCoverRadius}, u"px;\r\n   background: ",
       infoBackground, u";\r\n   box-shadow: inset ", x, u"px ", y, u"px ", blur, u"px ", dark, u", inset -", x,
       u"px -", y, u"px ", blur, u"px ", light, u";\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-title\r\n{\r\n   color: ", control, u";\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-artist,\r\n#$ID$ .plm-duration-row,\r\n#$ID$ .plm-volume-row\r\n{\r\n   color: ", infoText,
       u";\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-button\r\n{\r\n   color: ", control, u";\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-button:hover\r\n{\r\n   color: ", Hex{s.m_clrAccent}, u";\r\n}\r\n");
  // These shadows have a fixed offset and blur and opaque colours; the shadow settings for offset,
  // blur and alpha do not reach them.
  Emit(out, u"#$ID$ .plm-round,\r\n#$ID$ .plm-edge\r\n{\r\n   background: ", background,
       u";\r\n   box-shadow: 5px 5px 10px ", infoBackground, u", -5px -5px 10px ", shadow, u";\r\n}\r\n");
  // Repeats the two shadows of the rule above with inset, so that a pressed button appears to
  // sink. Keep the lengths and colours of both rules alike. The two classes in the selector
  // outrank .plm-round alone.
  Emit(out, u"#$ID$ .plm-round.pressed\r\n{\r\n   box-shadow: inset 5px 5px 10px ", infoBackground,
       u", inset -5px -5px 10px ", shadow, u";\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-play,\r\n#$ID$ .plm-audio-progress\r\n{\r\n   background: ", active, u";\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-audio-progress::after\r\n{\r\n   border-color: ", active, u";\r\n}\r\n");
  // Width and height come from one value, so a control radius of at least half of it makes the
  // button a circle.
  Emit(out, u"#$ID$ .plm-play\r\n{\r\n   width: ", Int{playSize}, u"px;\r\n   height: ", Int{playSize},
       u"px;\r\n   border-radius: ", Int{s.m_nControlRadius}, u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-round\r\n{\r\n   width: ", Int{roundSize}, u"px;\r\n   height: ", Int{roundSize},
       u"px;\r\n   border-radius: ", Int{s.m_nControlRadius}, u"px;\r\n}\r\n");
  // This selector is as specific as .plm-round, so an element with both classes gets the toggle
  // size only because this rule comes later.
  Emit(out, u"#$ID$ .plm-repeat,\r\n#$ID$ .plm-randomize\r\n{\r\n   width: ", Int{toggleSize}, u"px;\r\n   height: ",
       Int{toggleSize}, u"px;\r\n}\r\n");
  Emit(out, u"#$ID$ .plm-audio-control\r\n{\r\n   background: ", Hex{s.m_clrProgressTrack}, u";\r\n   height: ",
       Int{trackHeight}, u"px;\r\n}\r\n");
  // This rule must stay apart from the next one: a browser that does not know a pseudo-element in
  // a selector list drops the whole rule.
  Emit(out, u"#$ID$ .plm-volume\r\n{\r\n   accent-color: ", active, u";\r\n}\r\n");
  // Firefox gives the accent to the filled track only; its drawn thumb and fill take the colour here.
  Emit(out, u"#$ID$ .plm-volume::-moz-range-progress,\r\n#$ID$ .plm-volume::-moz-range-thumb\r\n{\r\n   background: ",
       active, u";\r\n}\r\n");
  // border-radius rounds the background but does not cut off the items inside; clip-path does, and
  // needs the same radius to follow the same corners.
  Emit(out, u"#$ID$ .plm-playlist\r\n{\r\n   color: ", infoText, u";\r\n   background: ", infoBackground,
       u";\r\n   padding: ", Int{s.m_nInfoPaddingV}, u"px ", Int{s.m_nInfoPaddingH}, u"px;\r\n   border-radius: ",
       Int{playlistRadius}, u"px;\r\n   clip-path: inset(0 round ", Int{playlistRadius}, u"px);\r\n}\r\n");
  // The background equals the playlist's own, so the active item stands out by its text colour.
  Emit(out, u"#$ID$ .plm-playlist-item.active\r\n{\r\n   color: ", control, u";\r\n   background: ", infoBackground,
       u";\r\n}\r\n");
  // Take cuts the string to the length written and empties the writer, so it has to come last.
  return out.Take();
}
