#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/wide_string.h"
#include "platform/win_types.h"
#include "settings/limits.h"
#include "settings/player_settings.h"

// What a setting holds; it decides how it is stored, shown as JSON and edited.
enum class SettingKind { kInt, kFlag, kColor, kText, kPlaylist };

// Where a setting is stored: an item of the fixed archive (whose order core/archive_layout.h keeps),
// or a name=value pair of the extension entry (settings/extension_data.h), which older modules keep
// without reading.
enum class SettingHome { kArchive, kExtension };

// The page of the property sheet that edits a setting, and the kind of control it is bound to.
enum class SettingPage { kNone, kPlaylist, kSettings, kLabels, kListener };
enum class SettingControl { kNone, kNumber, kCheck, kColor, kText, kFontName, kFontSize, kPreset, kPlaylist };

// One setting, declared once: the archive, the harness's JSON, the defaults and the editor's pages all
// read this declaration. The editor's control is named here by kind; its identifier belongs to the
// page's template, and ui/ binds the two.
struct SettingDecl {
  const char* name;                  // the PlayerSettings member, also its JSON name
  void* (*member)(PlayerSettings&);  // the member, as the type its kind names
  SettingKind kind = SettingKind::kInt;
  SettingHome home = SettingHome::kArchive;
  const char16_t* key = nullptr;      // its name in the extension entry; only there
  std::int32_t defaultValue = 0;      // numbers, flags and colours
  const char16_t* defaultText = u"";  // texts; the playlist's default is the sample tracks
  std::int32_t minimum = INT32_MIN;   // what a control offers; numbers only
  std::int32_t maximum = INT32_MAX;
  bool validated = false;  // the editor refuses, and OK clamps to, a value outside the range
  SettingPage page = SettingPage::kNone;
  SettingControl control = SettingControl::kNone;  // its identifier: the page's binding in ui/setting_controls.h
};

namespace settings_detail {

// Refuses, at compile time, a kind that does not fit the member's type.
template <typename T>
consteval SettingKind Checked(SettingKind kind) {
  const bool fits = (kind == SettingKind::kInt || kind == SettingKind::kFlag) ? std::is_same_v<T, int>
                    : kind == SettingKind::kColor                             ? std::is_same_v<T, ColorRef>
                    : kind == SettingKind::kText                              ? std::is_same_v<T, WideString>
                                                                              : std::is_same_v<T, StringList>;
  if (!fits) throw "the kind does not fit the member's type";
  return kind;
}

}  // namespace settings_detail

#define PLUMORA_SETTING(NAME, KIND)                                            \
  .name = #NAME, .member = [](PlayerSettings& s) -> void* { return &s.NAME; }, \
  .kind = settings_detail::Checked<decltype(PlayerSettings::NAME)>(SettingKind::KIND)

// Every setting of PlayerSettings, in the order of its members. A new one beyond the archive's items is
// declared with home kExtension and a key of its own (docs/architecture.md, "Adding a setting").
inline constexpr SettingDecl kSettings[] = {
    {PLUMORA_SETTING(m_strFontName, kText), .defaultText = u"Arial", .page = SettingPage::kSettings,
     .control = SettingControl::kFontName},
    {PLUMORA_SETTING(m_nFontSize, kInt), .defaultValue = 12, .page = SettingPage::kSettings,
     .control = SettingControl::kFontSize},
    {PLUMORA_SETTING(m_arrPlaylist, kPlaylist), .page = SettingPage::kPlaylist, .control = SettingControl::kPlaylist},
    {PLUMORA_SETTING(m_clrBackground, kColor), .defaultValue = 0x00FEF3E5, .page = SettingPage::kSettings,
     .control = SettingControl::kColor},
    {PLUMORA_SETTING(m_nBackgroundAlpha, kInt), .defaultValue = 255},
    {PLUMORA_SETTING(m_clrControl, kColor), .defaultValue = 0x00FE875C, .page = SettingPage::kSettings,
     .control = SettingControl::kColor},
    {PLUMORA_SETTING(m_clrInfoBackground, kColor), .defaultValue = 0x00F2E3CE, .page = SettingPage::kSettings,
     .control = SettingControl::kColor},
    {PLUMORA_SETTING(m_clrInfoText, kColor), .defaultValue = 0x00908B85, .page = SettingPage::kSettings,
     .control = SettingControl::kColor},
    {PLUMORA_SETTING(m_clrProgressTrack, kColor), .defaultValue = 0x00ECDCC7, .page = SettingPage::kSettings,
     .control = SettingControl::kColor},
    {PLUMORA_SETTING(m_clrProgressActive, kColor), .defaultValue = 0x00FE875C, .page = SettingPage::kSettings,
     .control = SettingControl::kColor},
    {PLUMORA_SETTING(m_clrAccent, kColor), .defaultValue = 0x003C4CE7, .page = SettingPage::kSettings,
     .control = SettingControl::kColor},
    {PLUMORA_SETTING(m_nSpacing, kInt), .defaultValue = 18, .minimum = 0, .maximum = 999,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nProgressThickness, kInt), .defaultValue = 14},
    {PLUMORA_SETTING(m_nBorderWidth, kInt), .defaultValue = 0, .minimum = 0, .maximum = 999,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nBorderRadius, kInt), .defaultValue = 110, .minimum = 0, .maximum = 999,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nCoverSize, kInt), .defaultValue = 180, .minimum = 0, .maximum = 999,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nCoverRadius, kInt), .defaultValue = 110, .minimum = 0, .maximum = 999,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nControlSize, kInt), .defaultValue = 40, .minimum = 0, .maximum = 999,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nControlRadius, kInt), .defaultValue = 50, .minimum = 0, .maximum = 999,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nPadding, kInt), .defaultValue = 34, .minimum = 0, .maximum = 99, .page = SettingPage::kSettings,
     .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nInfoPaddingH, kInt), .defaultValue = 12, .minimum = 0, .maximum = 99,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nInfoPaddingV, kInt), .defaultValue = 8, .minimum = 0, .maximum = 99,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_strPlayIcon, kText), .defaultText = u"play"},
    {PLUMORA_SETTING(m_strPauseIcon, kText), .defaultText = u"pause"},
    {PLUMORA_SETTING(m_strPreviousIcon, kText), .defaultText = u"step-backward"},
    {PLUMORA_SETTING(m_strNextIcon, kText), .defaultText = u"step-forward"},
    {PLUMORA_SETTING(m_clrShadow, kColor), .defaultValue = 0x00FFFFFA, .page = SettingPage::kSettings,
     .control = SettingControl::kColor},
    {PLUMORA_SETTING(m_nShadowOffsetX, kInt), .defaultValue = 5, .minimum = 0, .maximum = 255,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nShadowOffsetY, kInt), .defaultValue = 5, .minimum = 0, .maximum = 255,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nShadowBlur, kInt), .defaultValue = 10, .minimum = 0, .maximum = 255,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nShadowAlpha, kInt), .defaultValue = 255, .minimum = 0, .maximum = 255,
     .page = SettingPage::kSettings, .control = SettingControl::kNumber},
    // Reported through GetDisplayMode, which answers 3 for the stored default 1.
    {PLUMORA_SETTING(m_nDisplayMode, kInt), .defaultValue = 1},
    {PLUMORA_SETTING(m_nPreset, kInt), .defaultValue = 0, .page = SettingPage::kSettings,
     .control = SettingControl::kPreset},
    {PLUMORA_SETTING(m_bShowPlayPause, kFlag), .defaultValue = 1, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowProgress, kFlag), .defaultValue = 1, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowCurrent, kFlag), .defaultValue = 1, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowDuration, kFlag), .defaultValue = 1, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    // The reserved flags have no control and no output reads them.
    {PLUMORA_SETTING(m_bShowReserved1, kFlag), .defaultValue = 1},
    {PLUMORA_SETTING(m_bShowReserved2, kFlag), .defaultValue = 1},
    {PLUMORA_SETTING(m_bShowVolume, kFlag), .defaultValue = 1, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowReserved3, kFlag), .defaultValue = 1},
    {PLUMORA_SETTING(m_bShowTitle, kFlag), .defaultValue = 1, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowArtist, kFlag), .defaultValue = 1, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowRepeat, kFlag), .defaultValue = 1, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowPrevious, kFlag), .defaultValue = 1, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowNext, kFlag), .defaultValue = 1, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowRandomize, kFlag), .defaultValue = 1, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowEdge, kFlag), .defaultValue = 1, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowPlaylist, kFlag), .defaultValue = 0, .page = SettingPage::kSettings,
     .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_strLabelVolume, kText), .defaultText = u"Volume", .page = SettingPage::kLabels,
     .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelPlay, kText), .defaultText = u"Play", .page = SettingPage::kLabels,
     .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelPause, kText), .defaultText = u"Pause", .page = SettingPage::kLabels,
     .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelPrevious, kText), .defaultText = u"Previous", .page = SettingPage::kLabels,
     .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelNext, kText), .defaultText = u"Next", .page = SettingPage::kLabels,
     .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelRepeat, kText), .defaultText = u"Repeat", .page = SettingPage::kLabels,
     .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelRandomize, kText), .defaultText = u"Randomize", .page = SettingPage::kLabels,
     .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelProgress, kText), .defaultText = u"Playback progress", .page = SettingPage::kLabels,
     .control = SettingControl::kText},
    {PLUMORA_SETTING(m_nDefaultVolume, kInt), .defaultValue = kMaxVolume, .minimum = kMinVolume, .maximum = kMaxVolume,
     .validated = true, .page = SettingPage::kLabels, .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_bWaveformProgress, kFlag), .home = SettingHome::kExtension, .key = u"waveform",
     .page = SettingPage::kLabels, .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bEvenLoudness, kFlag), .home = SettingHome::kExtension, .key = u"even-loudness",
     .page = SettingPage::kLabels, .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowChapters, kFlag), .home = SettingHome::kExtension, .key = u"chapters", .defaultValue = 0,
     .page = SettingPage::kLabels, .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowLyrics, kFlag), .home = SettingHome::kExtension, .key = u"lyrics", .defaultValue = 0,
     .page = SettingPage::kLabels, .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_strLabelChapters, kText), .home = SettingHome::kExtension, .key = u"label-chapters",
     .defaultText = u"Chapters", .page = SettingPage::kLabels, .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelLyrics, kText), .home = SettingHome::kExtension, .key = u"label-lyrics",
     .defaultText = u"Lyrics", .page = SettingPage::kLabels, .control = SettingControl::kText},
    // What a listener gets beyond the buttons, and what the published player does for them.
    {PLUMORA_SETTING(m_bShowSpeed, kFlag), .home = SettingHome::kExtension, .key = u"show-speed", .defaultValue = 0,
     .page = SettingPage::kListener, .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowSkip, kFlag), .home = SettingHome::kExtension, .key = u"show-skip", .defaultValue = 0,
     .page = SettingPage::kListener, .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_nSkipBack, kInt), .home = SettingHome::kExtension, .key = u"skip-back", .defaultValue = 15,
     .minimum = kSkipSecondsMin, .maximum = kSkipSecondsMax, .validated = true, .page = SettingPage::kListener,
     .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_nSkipForward, kInt), .home = SettingHome::kExtension, .key = u"skip-forward", .defaultValue = 30,
     .minimum = kSkipSecondsMin, .maximum = kSkipSecondsMax, .validated = true, .page = SettingPage::kListener,
     .control = SettingControl::kNumber},
    {PLUMORA_SETTING(m_bShowDownload, kFlag), .home = SettingHome::kExtension, .key = u"show-download",
     .defaultValue = 0, .page = SettingPage::kListener, .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bShowLengths, kFlag), .home = SettingHome::kExtension, .key = u"show-lengths", .defaultValue = 0,
     .page = SettingPage::kListener, .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bRememberVolume, kFlag), .home = SettingHome::kExtension, .key = u"remember-volume",
     .defaultValue = 1, .page = SettingPage::kListener, .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bRememberPosition, kFlag), .home = SettingHome::kExtension, .key = u"remember-position",
     .defaultValue = 1, .page = SettingPage::kListener, .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bContinuePlaying, kFlag), .home = SettingHome::kExtension, .key = u"continue-playing",
     .defaultValue = 1, .page = SettingPage::kListener, .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_bKeys, kFlag), .home = SettingHome::kExtension, .key = u"keys", .defaultValue = 1,
     .page = SettingPage::kListener, .control = SettingControl::kCheck},
    {PLUMORA_SETTING(m_strLabelSpeed, kText), .home = SettingHome::kExtension, .key = u"label-speed",
     .defaultText = u"Speed", .page = SettingPage::kListener, .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelSkipBack, kText), .home = SettingHome::kExtension, .key = u"label-skip-back",
     .defaultText = u"Back %d seconds", .page = SettingPage::kListener, .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelSkipForward, kText), .home = SettingHome::kExtension, .key = u"label-skip-forward",
     .defaultText = u"Forward %d seconds", .page = SettingPage::kListener, .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelResume, kText), .home = SettingHome::kExtension, .key = u"label-resume",
     .defaultText = u"Resume", .page = SettingPage::kListener, .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelMute, kText), .home = SettingHome::kExtension, .key = u"label-mute",
     .defaultText = u"Mute", .page = SettingPage::kListener, .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelDownload, kText), .home = SettingHome::kExtension, .key = u"label-download",
     .defaultText = u"Download", .page = SettingPage::kListener, .control = SettingControl::kText},
    {PLUMORA_SETTING(m_strLabelTracks, kText), .home = SettingHome::kExtension, .key = u"label-tracks",
     .defaultText = u"%d tracks", .page = SettingPage::kListener, .control = SettingControl::kText},
};

#undef PLUMORA_SETTING

inline constexpr int kSettingCount = static_cast<int>(std::size(kSettings));

// Returns the declaration of the member called name, or null.
constexpr const SettingDecl* FindSetting(std::string_view name, std::span<const SettingDecl> table = kSettings) {
  for (const SettingDecl& s : table)
    if (name == s.name) return &s;
  return nullptr;
}

// Names are unique; every extension setting has a key of its own, in kebab-case ("even-loudness": lower-case
// letters and digits, words joined by single "-", no separator of its entry), and holds no list.
consteval bool DeclarationsAreWellFormed() {
  for (const SettingDecl& a : kSettings) {
    if (a.home == SettingHome::kExtension) {
      if (a.key == nullptr || a.key[0] == 0 || a.key[0] == u'-' || a.kind == SettingKind::kPlaylist) return false;
      for (const char16_t* c = a.key; *c; ++c) {
        const bool word = (*c >= u'a' && *c <= u'z') || (*c >= u'0' && *c <= u'9');
        if (!word && !(*c == u'-' && c[1] != 0 && c[1] != u'-')) return false;
      }
    }
    for (const SettingDecl& b : kSettings) {
      if (&a == &b) continue;
      if (std::string_view(a.name) == b.name) return false;
      if (a.key != nullptr && b.key != nullptr && std::u16string_view(a.key) == b.key) return false;
    }
  }
  return true;
}
static_assert(DeclarationsAreWellFormed());

// Returns the declaration stored in the extension entry under key, or null.
const SettingDecl* FindExtensionSetting(WideStringView key, std::span<const SettingDecl> table = kSettings);

// The member a declaration names, as its kind's type.
inline int& IntOf(const SettingDecl& s, PlayerSettings& p) { return *static_cast<int*>(s.member(p)); }
inline ColorRef& ColorOf(const SettingDecl& s, PlayerSettings& p) { return *static_cast<ColorRef*>(s.member(p)); }
inline WideString& TextOf(const SettingDecl& s, PlayerSettings& p) { return *static_cast<WideString*>(s.member(p)); }
inline StringList& ListOf(const SettingDecl& s, PlayerSettings& p) { return *static_cast<StringList*>(s.member(p)); }
inline int IntOf(const SettingDecl& s, const PlayerSettings& p) { return IntOf(s, const_cast<PlayerSettings&>(p)); }
inline ColorRef ColorOf(const SettingDecl& s, const PlayerSettings& p) {
  return ColorOf(s, const_cast<PlayerSettings&>(p));
}
inline const WideString& TextOf(const SettingDecl& s, const PlayerSettings& p) {
  return TextOf(s, const_cast<PlayerSettings&>(p));
}
inline const StringList& ListOf(const SettingDecl& s, const PlayerSettings& p) {
  return ListOf(s, const_cast<PlayerSettings&>(p));
}

// SetDefaultSettings (settings/player_settings.h) gives every setting but the playlist its declared
// default.

// Gives the setting its declared default (the playlist: empty).
void SetDeclaredDefault(const SettingDecl& s, PlayerSettings& settings);
// Whether the setting holds its declared default.
bool HoldsDefault(const SettingDecl& s, const PlayerSettings& settings);
// Whether two records hold the same value of one setting.
bool SameSetting(const SettingDecl& s, const PlayerSettings& a, const PlayerSettings& b);
// Copies one setting from one record to another.
void CopySetting(const SettingDecl& s, const PlayerSettings& from, PlayerSettings& to);
