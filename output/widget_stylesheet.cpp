#include "output/widget_stylesheet.h"

#include <algorithm>  // std::max

#include "output/css_string.h"
#include "output/css_writer.h"
#include "output/value_format.h"

namespace {

// The widget rules come to about 2,700 characters with the usual values.
constexpr size_t kReserve = 4096;
constexpr int kBorderMixWeight = 45;

}  // namespace

WideString GetWidgetCss(const PlayerSettings& s) {
  const int outerPadding = std::max(s.m_nPadding / 2, 0);
  const int sidePadding = std::max(WrappingAdd(s.m_nPadding, 10), 18);
  const int coverWidth = std::max(s.m_nCoverSize, 0);
  const int rowGap = std::max(s.m_nSpacing, 0);
  const int playSize = std::max(WrappingAdd(s.m_nControlSize, 40), 48);
  const int roundSize = std::max(WrappingAdd(s.m_nControlSize, 24), 36);
  const int toggleSize = std::max(s.m_nControlSize, 20);
  const int trackHeight = std::max(s.m_nProgressThickness / 2, 3);
  const int playlistRadius = std::max(s.m_nControlRadius, 8);
  const ColorRef borderColor = MixColors(s.m_clrControl, s.m_clrBackground, kBorderMixWeight);
  const int x = s.m_nShadowOffsetX;
  const int y = s.m_nShadowOffsetY;
  const int blur = s.m_nShadowBlur;

  WideString out;
  out.reserve(kReserve);
  CssWriter css(out);

  css.Rule("#qx_$ID$").Begin("height: auto !important;").Done("").End();

  css.Rule("#$ID$").Begin("width: 100%;").Done("").Begin("height: 100%;").Done("");
  css.Px("padding: ", outerPadding);
  css.Begin("background: ").Rgba(s.m_clrBackground, s.m_nBackgroundAlpha).Done(";");
  css.Color("color: ", s.m_clrControl);
  css.Begin("font-family: \"");
  AppendCssStringContent(out, s.m_strFontName);
  css.Done("\";");
  css.Begin("font-size: ").FontSize(s.m_nFontSize).Done("px;").End();

  css.Rule("#$ID$ .plm-player");
  css.Begin("padding: ").Int(s.m_nPadding).Text("px ").Int(sidePadding).Done("px;");
  css.Px("border-radius: ", s.m_nBorderRadius);
  css.Color("background: ", s.m_clrBackground);
  css.Begin("border: ").Int(s.m_nBorderWidth).Text("px solid ").Hex(borderColor).Done(";");
  css.Px("gap: ", rowGap);
  css.Begin("box-shadow: ").Int(x).Text("px ").Int(y).Text("px ").Int(blur).Text("px ");
  css.Rgba(s.m_clrInfoBackground, s.m_nShadowAlpha).Text(", -").Int(x).Text("px -").Int(y).Text("px ");
  css.Int(blur).Text("px ").Rgba(s.m_clrShadow, s.m_nShadowAlpha).Done(";").End();

  css.Rule("#$ID$ .plm-cover");
  css.Begin("width: min(100%, ").Int(coverWidth).Done("px);");
  css.Begin("aspect-ratio: 1;").Done("");
  css.Px("border-radius: ", s.m_nCoverRadius);
  css.Color("background: ", s.m_clrInfoBackground);
  css.Begin("box-shadow: inset ").Int(x).Text("px ").Int(y).Text("px ").Int(blur).Text("px ");
  css.Rgba(s.m_clrInfoBackground, s.m_nShadowAlpha).Text(", inset -").Int(x).Text("px -").Int(y).Text("px ");
  css.Int(blur).Text("px ").Rgba(s.m_clrShadow, s.m_nShadowAlpha).Done(";").End();

  css.Rule("#$ID$ .plm-title").Color("color: ", s.m_clrControl).End();
  css.Rule("#$ID$ .plm-artist,\n#$ID$ .plm-duration-row,\n#$ID$ .plm-volume-row");
  css.Color("color: ", s.m_clrInfoText).End();
  css.Rule("#$ID$ .plm-button").Color("color: ", s.m_clrControl).End();
  css.Rule("#$ID$ .plm-button:hover").Color("color: ", s.m_clrAccent).End();

  css.Rule("#$ID$ .plm-round,\n#$ID$ .plm-edge").Color("background: ", s.m_clrBackground);
  css.Begin("box-shadow: 5px 5px 10px ").Hex(s.m_clrInfoBackground).Text(", -5px -5px 10px ");
  css.Hex(s.m_clrShadow).Done(";").End();
  css.Rule("#$ID$ .plm-round.pressed");
  css.Begin("box-shadow: inset 5px 5px 10px ").Hex(s.m_clrInfoBackground).Text(", inset -5px -5px 10px ");
  css.Hex(s.m_clrShadow).Done(";").End();

  css.Rule("#$ID$ .plm-play,\n#$ID$ .plm-audio-progress").Color("background: ", s.m_clrProgressActive).End();
  css.Rule("#$ID$ .plm-audio-progress::after").Color("border-color: ", s.m_clrProgressActive).End();

  css.Rule("#$ID$ .plm-play").Px("width: ", playSize).Px("height: ", playSize);
  css.Px("border-radius: ", s.m_nControlRadius).End();
  css.Rule("#$ID$ .plm-round").Px("width: ", roundSize).Px("height: ", roundSize);
  css.Px("border-radius: ", s.m_nControlRadius).End();
  css.Rule("#$ID$ .plm-repeat,\n#$ID$ .plm-randomize").Px("width: ", toggleSize).Px("height: ", toggleSize).End();

  css.Rule("#$ID$ .plm-audio-control").Color("background: ", s.m_clrProgressTrack);
  css.Px("height: ", trackHeight).End();
  css.Rule("#$ID$ .plm-volume").Color("accent-color: ", s.m_clrProgressActive).End();

  css.Rule("#$ID$ .plm-playlist").Color("color: ", s.m_clrInfoText).Color("background: ", s.m_clrInfoBackground);
  css.Begin("padding: ").Int(s.m_nInfoPaddingV).Text("px ").Int(s.m_nInfoPaddingH).Done("px;");
  css.Px("border-radius: ", playlistRadius).End();
  css.Rule("#$ID$ .plm-playlist-item.active").Color("color: ", s.m_clrControl);
  css.Color("background: ", s.m_clrInfoBackground).End();
  return out;
}
