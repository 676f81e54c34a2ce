/*
 * Gives a PlayerSettings its starting values and derives the card's border colour from two of its
 * colours. The numbers and texts are assigned, but the sample tracks are appended, so a second
 * call on the same object lists them twice. The struct has no initialisers of its own, so a new
 * number member needs a line in SetDefaultSettings.
 */
#include "settings/player_settings.h"

#include "settings/value_format.h"

namespace {

struct SampleTrack {
  const char16_t* title;
  const char16_t* artist;
  const char* audioPath;
  const char* coverPath;
};

constexpr SampleTrack kSampleTracks[] = {
    {u"Soft Relief", u"Embossed Echoes", "/support/audio/audio-demo-01.mp3", "/support/audio/cover-art-06.jpg"},
    {u"Raised Horizon", u"Plm Form", "/support/audio/audio-demo-02.mp3", "/support/audio/cover-art-07.jpg"},
    {u"Inset Dreams", u"Tactile Tones", "/support/audio/audio-demo-03.mp3", "/support/audio/cover-art-08.jpg"},
    {u"Velvet Contours", u"Soft Shadow", "/support/audio/audio-demo-04.mp3", "/support/audio/cover-art-09.jpg"},
    {u"Pressed Light", u"Sculpted Sound", "/support/audio/audio-demo-05.mp3", "/support/audio/cover-art-10.jpg"},
};

}  // namespace

void SetDefaultSettings(PlayerSettings& s) {
  s.m_strFontName = u"Arial";
  s.m_nFontSize = 12;
  // Colours hold red in the lowest byte and blue in the third, so this one is #E5F3FE.
  s.m_clrBackground = 0x00FEF3E5;
  s.m_nBackgroundAlpha = 255;
  s.m_clrControl = 0x00FE875C;
  s.m_clrInfoBackground = 0x00F2E3CE;
  s.m_clrInfoText = 0x00908B85;
  s.m_clrProgressTrack = 0x00ECDCC7;
  s.m_clrProgressActive = 0x00FE875C;
  s.m_clrAccent = 0x003C4CE7;
  s.m_nSpacing = 18;
  s.m_nProgressThickness = 14;
  s.m_nBorderWidth = 0;
  s.m_nBorderRadius = 110;
  s.m_nCoverSize = 180;
  s.m_nCoverRadius = 110;
  s.m_nControlSize = 40;
  s.m_nControlRadius = 50;
  s.m_nPadding = 34;
  s.m_nInfoPaddingH = 12;
  s.m_nInfoPaddingV = 8;
  s.m_strPlayIcon = u"play";
  s.m_strPauseIcon = u"pause";
  s.m_strPreviousIcon = u"step-backward";
  s.m_strNextIcon = u"step-forward";
  s.m_clrShadow = 0x00FFFFFA;
  s.m_nShadowOffsetX = 5;
  s.m_nShadowOffsetY = 5;
  s.m_nShadowBlur = 10;
  s.m_nShadowAlpha = 255;
  s.m_nDisplayMode = 1;
  // Index 0 is "Custom" in kColorPresets, which writes no colours, so the ones set above stay in
  // force.
  s.m_nPreset = 0;
  s.m_bShowPlayPause = 1;
  s.m_bShowProgress = 1;
  s.m_bShowCurrent = 1;
  s.m_bShowDuration = 1;
  s.m_bShowReserved1 = 1;
  s.m_bShowReserved2 = 1;
  s.m_bShowVolume = 1;
  s.m_bShowReserved3 = 1;
  s.m_bShowTitle = 1;
  s.m_bShowArtist = 1;
  s.m_bShowRepeat = 1;
  s.m_bShowPrevious = 1;
  s.m_bShowNext = 1;
  s.m_bShowRandomize = 1;
  s.m_bShowEdge = 1;
  s.m_bShowPlaylist = 0;
  s.m_strLabelVolume = u"Volume";
  s.m_strLabelPlay = u"Play";
  s.m_strLabelPause = u"Pause";
  s.m_strLabelPrevious = u"Previous";
  s.m_strLabelNext = u"Next";
  s.m_strLabelRepeat = u"Repeat";
  s.m_strLabelRandomize = u"Randomize";
  s.m_strLabelProgress = u"Playback progress";
  s.m_nDefaultVolume = 100;

  const WideString server = platform::Widen(PLUMORA_SAMPLE_SERVER);
  // The pieces must follow the field order that PlaylistEntry splits by. A "|" inside a title or
  // artist would push the later fields one place on.
  for (const SampleTrack& t : kSampleTracks)
    s.m_arrPlaylist.push_back(server + platform::Widen(t.audioPath) + u"|" + t.title + u"|" + t.artist + u"|" + server +
                              platform::Widen(t.coverPath));
}

// The control colour has 45 of 255 parts. With the default colours, red becomes (92 * 45 + 229 *
// 210) / 255 = 204.
ColorRef CardBorderColor(const PlayerSettings& s) { return MixColors(s.m_clrControl, s.m_clrBackground, 45); }
