/*
 * Describes the stored settings as a constant table, so that code can walk them in order without
 * naming each member. An entry pairs a name and a kind with a function that finds the value inside
 * a given CQuorvexExtension. Two macros build the entries, one for members of the object itself
 * and one for members of its m_settings, and are undefined again after the table.
 */
#pragma once

#include "core/quorvex_extension.h"

// The 62 items of the stored settings, in their fixed order. Stored projects depend on this order.
enum class ArchiveItemKind { kVersion, kInt, kColor, kString, kStringList, kStringMap };

// One row of the table. The kind is the only record of the value's type, since the accessor gives
// back a bare void*.
struct ArchiveItem {
  const char* name;
  // Must agree with the member's real type: a cast chosen from a wrong kind would compile and then
  // misread memory.
  ArchiveItemKind kind;
  // Points into the object passed in, so the pointer lasts no longer than that object and can be
  // used to write as well as to read. Check for null before calling.
  void* (*member)(CQuorvexExtension&);  // null for the version
};

inline constexpr int kArchiveVersion = 100;

// The lambda captures nothing, which lets it convert to the plain function pointer. For example,
// (m_nID, kInt) gives the name "m_nID" and an accessor returning &o.m_nID. Renaming a member
// changes the name too.
#define PLUMORA_OBJECT_ITEM(NAME, KIND)                                                  \
  {                                                                                      \
#NAME, ArchiveItemKind::KIND, [](CQuorvexExtension & o) -> void* { return &o.NAME; } \
  }
// The name leaves out m_settings: m_nPadding is listed as "m_nPadding", though its address is
// &o.m_settings.m_nPadding.
#define PLUMORA_SETTING_ITEM(NAME, KIND)                                                            \
  {                                                                                                 \
#NAME, ArchiveItemKind::KIND, [](CQuorvexExtension & o) -> void* { return &o.m_settings.NAME; } \
  }

// Counting from 0, m_strIconFontName is item 22, amid the settings; grouping items by owner would
// shift those after it.
inline constexpr ArchiveItem kArchiveItems[] = {
    {"version", ArchiveItemKind::kVersion, nullptr},
    PLUMORA_OBJECT_ITEM(m_nID, kInt),
    PLUMORA_SETTING_ITEM(m_strFontName, kString),
    PLUMORA_SETTING_ITEM(m_nFontSize, kInt),
    PLUMORA_SETTING_ITEM(m_clrBackground, kColor),
    PLUMORA_SETTING_ITEM(m_clrControl, kColor),
    PLUMORA_SETTING_ITEM(m_clrInfoBackground, kColor),
    PLUMORA_SETTING_ITEM(m_clrInfoText, kColor),
    PLUMORA_SETTING_ITEM(m_nBorderWidth, kInt),
    PLUMORA_SETTING_ITEM(m_nBorderRadius, kInt),
    PLUMORA_SETTING_ITEM(m_nBackgroundAlpha, kInt),
    PLUMORA_SETTING_ITEM(m_nCoverSize, kInt),
    PLUMORA_SETTING_ITEM(m_nPadding, kInt),
    PLUMORA_SETTING_ITEM(m_nControlSize, kInt),
    PLUMORA_SETTING_ITEM(m_nControlRadius, kInt),
    PLUMORA_SETTING_ITEM(m_nInfoPaddingH, kInt),
    PLUMORA_SETTING_ITEM(m_nInfoPaddingV, kInt),
    PLUMORA_SETTING_ITEM(m_clrProgressTrack, kColor),
    PLUMORA_SETTING_ITEM(m_clrProgressActive, kColor),
    PLUMORA_SETTING_ITEM(m_clrAccent, kColor),
    PLUMORA_SETTING_ITEM(m_nSpacing, kInt),
    PLUMORA_SETTING_ITEM(m_nProgressThickness, kInt),
    PLUMORA_OBJECT_ITEM(m_strIconFontName, kString),
    PLUMORA_SETTING_ITEM(m_strPlayIcon, kString),
    PLUMORA_SETTING_ITEM(m_strPauseIcon, kString),
    PLUMORA_SETTING_ITEM(m_strPreviousIcon, kString),
    PLUMORA_SETTING_ITEM(m_strNextIcon, kString),
    PLUMORA_SETTING_ITEM(m_clrShadow, kColor),
    PLUMORA_SETTING_ITEM(m_nShadowOffsetX, kInt),
    PLUMORA_SETTING_ITEM(m_nShadowOffsetY, kInt),
    PLUMORA_SETTING_ITEM(m_nShadowBlur, kInt),
    PLUMORA_SETTING_ITEM(m_nShadowAlpha, kInt),
    PLUMORA_SETTING_ITEM(m_arrPlaylist, kStringList),
    PLUMORA_SETTING_ITEM(m_nDisplayMode, kInt),
    PLUMORA_SETTING_ITEM(m_nCoverRadius, kInt),
    PLUMORA_SETTING_ITEM(m_nPreset, kInt),
    PLUMORA_SETTING_ITEM(m_bShowPlayPause, kInt),
    PLUMORA_SETTING_ITEM(m_bShowProgress, kInt),
    PLUMORA_SETTING_ITEM(m_bShowCurrent, kInt),
    PLUMORA_SETTING_ITEM(m_bShowDuration, kInt),
    PLUMORA_SETTING_ITEM(m_bShowReserved1, kInt),
    PLUMORA_SETTING_ITEM(m_bShowReserved2, kInt),
    PLUMORA_SETTING_ITEM(m_bShowVolume, kInt),
    PLUMORA_SETTING_ITEM(m_bShowReserved3, kInt),
    PLUMORA_SETTING_ITEM(m_bShowTitle, kInt),
    PLUMORA_SETTING_ITEM(m_bShowArtist, kInt),
    PLUMORA_SETTING_ITEM(m_bShowRepeat, kInt),
    PLUMORA_SETTING_ITEM(m_bShowPrevious, kInt),
    PLUMORA_SETTING_ITEM(m_bShowNext, kInt),
    PLUMORA_SETTING_ITEM(m_bShowRandomize, kInt),
    PLUMORA_SETTING_ITEM(m_bShowEdge, kInt),
    PLUMORA_SETTING_ITEM(m_bShowPlaylist, kInt),
    PLUMORA_SETTING_ITEM(m_strLabelVolume, kString),
    PLUMORA_SETTING_ITEM(m_strLabelPlay, kString),
    PLUMORA_SETTING_ITEM(m_strLabelPause, kString),
    PLUMORA_SETTING_ITEM(m_strLabelPrevious, kString),
    PLUMORA_SETTING_ITEM(m_strLabelNext, kString),
    PLUMORA_SETTING_ITEM(m_strLabelRepeat, kString),
    PLUMORA_SETTING_ITEM(m_strLabelRandomize, kString),
    PLUMORA_SETTING_ITEM(m_strLabelProgress, kString),
    PLUMORA_SETTING_ITEM(m_nDefaultVolume, kInt),
    PLUMORA_OBJECT_ITEM(m_mapBreakpoints, kStringMap),
};

#undef PLUMORA_OBJECT_ITEM
#undef PLUMORA_SETTING_ITEM

// Catches an item added or dropped, but not two swapped or one given the wrong kind.
static_assert(sizeof(kArchiveItems) / sizeof(kArchiveItems[0]) == 62);
