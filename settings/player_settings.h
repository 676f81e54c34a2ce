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
  // Beyond the stored items: what a listener gets beyond the buttons. Shown when on: the speed control,
  // the skip buttons with their seconds, download links, the list's track lengths (from field 4).
  int m_bShowSpeed = 0;
  int m_bShowSkip = 0;
  int m_nSkipBack = 15;
  int m_nSkipForward = 30;
  int m_bShowDownload = 0;
  int m_bShowLengths = 0;
  // What the published player does in the visitor's browser: remember the volume, mute and speed, the
  // place in long tracks, play a track on across the site's pages, and answer keys when focused.
  int m_bRememberVolume = 1;
  int m_bRememberPosition = 1;
  int m_bContinuePlaying = 1;
  int m_bKeys = 1;
  // Their labels; "%d" stands for the seconds of a skip and for the count of tracks.
  WideString m_strLabelSpeed = u"Speed";
  WideString m_strLabelSkipBack = u"Back %d seconds";
  WideString m_strLabelSkipForward = u"Forward %d seconds";
  WideString m_strLabelResume = u"Resume";
  WideString m_strLabelMute = u"Mute";
  WideString m_strLabelDownload = u"Download";
  WideString m_strLabelTracks = u"%d tracks";

  bool operator==(const PlayerSettings&) const = default;
};

// The seconds a skip button may move by.
inline constexpr int kSkipSecondsMin = 1;
inline constexpr int kSkipSecondsMax = 600;

// Gives every setting its default and appends the sample tracks to the playlist. The defaults are
// those of the declarations; it is defined beside them, in settings/setting_table.cpp.
void SetDefaultSettings(PlayerSettings& settings);

// Appends the five sample tracks of a new widget.
void AppendSampleTracks(StringList& playlist);

// The colour of the card's border, as the stylesheet and the preview both draw it: the control colour
// blended into the background.
ColorRef CardBorderColor(const PlayerSettings& settings);
