#pragma once

#include <string_view>

#include "resources/resource_ids.h"
#include "settings/setting_table.h"

// Binds each declared setting that has a control (settings/setting_table.h says which page and which
// kind) to its identifiers in the page's template, in the order the page exchanges them: numbers with
// their up-down controls, then check boxes, then colours; the font and preset combos keep in step
// through their handlers.
struct SettingControlIds {
  std::string_view name;  // the setting's member
  int id;
  int spinId = 0;
};

inline constexpr SettingControlIds kSettingControls[] = {
    {"m_nBorderWidth", IDC_BORDER_WIDTH, IDC_BORDER_WIDTH_SPIN},
    {"m_nCoverSize", IDC_COVER_SIZE, IDC_COVER_SIZE_SPIN},
    {"m_nCoverRadius", IDC_COVER_RADIUS, IDC_COVER_RADIUS_SPIN},
    {"m_nPadding", IDC_PADDING, IDC_PADDING_SPIN},
    {"m_nBorderRadius", IDC_BORDER_RADIUS, IDC_BORDER_RADIUS_SPIN},
    {"m_nSpacing", IDC_SPACING, IDC_SPACING_SPIN},
    {"m_nInfoPaddingH", IDC_INFO_PADDING_H, IDC_INFO_PADDING_H_SPIN},
    {"m_nInfoPaddingV", IDC_INFO_PADDING_V, IDC_INFO_PADDING_V_SPIN},
    {"m_nControlSize", IDC_CONTROL_SIZE, IDC_CONTROL_SIZE_SPIN},
    {"m_nControlRadius", IDC_CONTROL_RADIUS, IDC_CONTROL_RADIUS_SPIN},
    {"m_nShadowOffsetX", IDC_SHADOW_OFFSET_X, IDC_SHADOW_OFFSET_X_SPIN},
    {"m_nShadowOffsetY", IDC_SHADOW_OFFSET_Y, IDC_SHADOW_OFFSET_Y_SPIN},
    {"m_nShadowAlpha", IDC_SHADOW_ALPHA, IDC_SHADOW_ALPHA_SPIN},
    {"m_nShadowBlur", IDC_SHADOW_BLUR, IDC_SHADOW_BLUR_SPIN},
    {"m_bShowPlayPause", IDC_SHOW_PLAY_PAUSE},
    {"m_bShowProgress", IDC_SHOW_PROGRESS},
    {"m_bShowCurrent", IDC_SHOW_CURRENT},
    {"m_bShowDuration", IDC_SHOW_DURATION},
    {"m_bShowVolume", IDC_SHOW_VOLUME},
    {"m_bShowTitle", IDC_SHOW_TITLE},
    {"m_bShowArtist", IDC_SHOW_ARTIST},
    {"m_bShowRepeat", IDC_SHOW_REPEAT},
    {"m_bShowPrevious", IDC_SHOW_PREVIOUS},
    {"m_bShowNext", IDC_SHOW_NEXT},
    {"m_bShowRandomize", IDC_SHOW_RANDOMIZE},
    {"m_bShowEdge", IDC_SHOW_EDGE},
    {"m_bShowPlaylist", IDC_SHOW_PLAYLIST},
    {"m_clrBackground", IDC_BACKGROUND_COLOR},
    {"m_clrProgressTrack", IDC_PROGRESS_TRACK_COLOR},
    {"m_clrProgressActive", IDC_PROGRESS_ACTIVE_COLOR},
    {"m_clrAccent", IDC_ACCENT_COLOR},
    {"m_clrInfoText", IDC_INFO_TEXT_COLOR},
    {"m_clrInfoBackground", IDC_INFO_BACKGROUND_COLOR},
    {"m_clrControl", IDC_CONTROL_COLOR},
    {"m_clrShadow", IDC_SHADOW_COLOR},
    {"m_strFontName", IDC_FONT_NAME},
    {"m_nFontSize", IDC_FONT_SIZE},
    {"m_nPreset", IDC_PRESET},
    {"m_strLabelVolume", IDC_LABEL_VOLUME},
    {"m_strLabelPlay", IDC_LABEL_PLAY},
    {"m_strLabelPause", IDC_LABEL_PAUSE},
    {"m_strLabelPrevious", IDC_LABEL_PREVIOUS},
    {"m_strLabelNext", IDC_LABEL_NEXT},
    {"m_strLabelRepeat", IDC_LABEL_REPEAT},
    {"m_strLabelRandomize", IDC_LABEL_RANDOMIZE},
    {"m_strLabelProgress", IDC_LABEL_PROGRESS},
    {"m_nDefaultVolume", IDC_DEFAULT_VOLUME, IDC_DEFAULT_VOLUME_SPIN},
    {"m_bWaveformProgress", IDC_WAVEFORM_PROGRESS},
    {"m_bEvenLoudness", IDC_EVEN_LOUDNESS},
    {"m_bShowChapters", IDC_SHOW_CHAPTERS},
    {"m_bShowLyrics", IDC_SHOW_LYRICS},
    {"m_strLabelChapters", IDC_LABEL_CHAPTERS},
    {"m_strLabelLyrics", IDC_LABEL_LYRICS},
    {"m_bShowSpeed", IDC_SHOW_SPEED},
    {"m_bShowSkip", IDC_SHOW_SKIP},
    {"m_nSkipBack", IDC_SKIP_BACK, IDC_SKIP_BACK_SPIN},
    {"m_nSkipForward", IDC_SKIP_FORWARD, IDC_SKIP_FORWARD_SPIN},
    {"m_bShowDownload", IDC_SHOW_DOWNLOAD},
    {"m_bShowLengths", IDC_SHOW_LENGTHS},
    {"m_bRememberVolume", IDC_REMEMBER_VOLUME},
    {"m_bRememberPosition", IDC_REMEMBER_POSITION},
    {"m_bContinuePlaying", IDC_CONTINUE_PLAYING},
    {"m_bKeys", IDC_KEYS},
    {"m_strLabelSpeed", IDC_LABEL_SPEED},
    {"m_strLabelSkipBack", IDC_LABEL_SKIP_BACK},
    {"m_strLabelSkipForward", IDC_LABEL_SKIP_FORWARD},
    {"m_strLabelResume", IDC_LABEL_RESUME},
    {"m_strLabelMute", IDC_LABEL_MUTE},
    {"m_strLabelDownload", IDC_LABEL_DOWNLOAD},
    {"m_strLabelTracks", IDC_LABEL_TRACKS},
    {"m_arrPlaylist", IDC_TRACK_LIST},
};

// Every setting declared with a control has exactly one binding, every binding names one, and a
// number has its up-down control.
consteval bool EverySettingControlIsBound() {
  for (const SettingDecl& s : kSettings) {
    int bound = 0;
    for (const SettingControlIds& c : kSettingControls) bound += c.name == s.name;
    if (bound != (s.control == SettingControl::kNone ? 0 : 1)) return false;
  }
  // By reference: the undefined-behaviour sanitizer's null checks would make a pointer's comparison
  // with null no constant.
  for (const SettingControlIds& c : kSettingControls) {
    int declared = 0;
    for (const SettingDecl& s : kSettings) {
      if (c.name != s.name) continue;
      ++declared;
      if (s.control == SettingControl::kNone) return false;
      if ((s.control == SettingControl::kNumber) != (c.spinId != 0)) return false;
    }
    if (declared != 1) return false;
  }
  return true;
}
static_assert(EverySettingControlIsBound());

// Calls f(declaration, identifiers) for each control of page, in exchange order.
template <typename F>
void ForEachControlOf(SettingPage page, F&& f) {
  for (const SettingControlIds& c : kSettingControls) {
    const SettingDecl& s = *FindSetting(c.name);
    if (s.page == page) f(s, c);
  }
}
