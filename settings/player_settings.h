#pragma once

#include "platform/wide_string.h"
#include "platform/win_types.h"
#include "settings/playlist_entry.h"

// Everything the user can set for one player widget; settings/setting_table.h declares each member.
struct PlayerSettings {
  WideString m_strFontName;
  int m_nFontSize;
  StringList m_arrPlaylist;  // PlaylistEntry: audio|title|artist|cover, then further fields
  ColorRef m_clrBackground;
  int m_nBackgroundAlpha;
  ColorRef m_clrControl;
  ColorRef m_clrInfoBackground;
  ColorRef m_clrInfoText;
  ColorRef m_clrProgressTrack;
  ColorRef m_clrProgressActive;
  ColorRef m_clrAccent;
  int m_nSpacing;
  int m_nProgressThickness;
  int m_nBorderWidth;
  int m_nBorderRadius;
  int m_nCoverSize;
  int m_nCoverRadius;
  int m_nControlSize;
  int m_nControlRadius;
  int m_nPadding;
  int m_nInfoPaddingH;
  int m_nInfoPaddingV;
  WideString m_strPlayIcon;
  WideString m_strPauseIcon;
  WideString m_strPreviousIcon;
  WideString m_strNextIcon;
  ColorRef m_clrShadow;
  int m_nShadowOffsetX;
  int m_nShadowOffsetY;
  int m_nShadowBlur;
  int m_nShadowAlpha;
  int m_nDisplayMode;  // reported through GetDisplayMode, which answers 3 for the stored default 1
  int m_nPreset;
  int m_bShowPlayPause;
  int m_bShowProgress;
  int m_bShowCurrent;
  int m_bShowDuration;
  // The three reserved flags have no control and no output reads them; they keep their places in the
  // stored settings and come back from the editor as they went in.
  int m_bShowReserved1;
  int m_bShowReserved2;
  int m_bShowVolume;
  int m_bShowReserved3;
  int m_bShowTitle;
  int m_bShowArtist;
  int m_bShowRepeat;
  int m_bShowPrevious;
  int m_bShowNext;
  int m_bShowRandomize;
  int m_bShowEdge;
  int m_bShowPlaylist;
  WideString m_strLabelVolume;
  WideString m_strLabelPlay;
  WideString m_strLabelPause;
  WideString m_strLabelPrevious;
  WideString m_strLabelNext;
  WideString m_strLabelRepeat;
  WideString m_strLabelRandomize;
  WideString m_strLabelProgress;
  int m_nDefaultVolume;
  // Beyond the stored items: the progress slider drawn as the track's waveform, and every track played
  // at the loudness of the quietest (settings/track_analysis.h holds what they read).
  int m_bWaveformProgress = 0;
  int m_bEvenLoudness = 0;
  // Chapters and lyrics read from the tracks, shown on the page, and their labels.
  int m_bShowChapters = 0;
  int m_bShowLyrics = 0;
  WideString m_strLabelChapters = u"Chapters";
  WideString m_strLabelLyrics = u"Lyrics";

  bool operator==(const PlayerSettings&) const = default;
};

// Gives every setting its default and appends the sample tracks to the playlist. The defaults are
// those of the declarations; it is defined beside them, in settings/setting_table.cpp.
void SetDefaultSettings(PlayerSettings& settings);

// Appends the five sample tracks of a new widget.
void AppendSampleTracks(StringList& playlist);

// The colour of the card's border, as the stylesheet and the preview both draw it: the control colour
// blended into the background.
ColorRef CardBorderColor(const PlayerSettings& settings);
