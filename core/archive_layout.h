/*
 * Builds a compile-time table that ties each stored item's name to its kind and to a function
 * finding the member in a given extension object. Code that walks the table can so reach a member
 * without naming it. Items in m_settings take their kind from their declaration through
 * ArchiveKindOf, while items held by the object itself state theirs by hand. The checks at the end
 * stop the build when the table and the declarations disagree.
 */
#pragma once

#include <string_view>

#include "core/quorvex_extension.h"
#include "settings/setting_table.h"

// The 62 items of the stored settings, in their fixed order. Stored projects depend on this order; what
// a setting is comes from its declaration in settings/setting_table.h. Settings declared beyond these
// items live in the map's extension entry (settings/extension_data.h).
enum class ArchiveItemKind { kVersion, kInt, kColor, kString, kStringList, kStringMap };

struct ArchiveItem {
  const char* name;
  // The member function answers an untyped address, so the kind alone tells a caller what it
  // points at.
  ArchiveItemKind kind;
  // A walker has to test for the version, or for null, before it calls this.
  void* (*member)(CQuorvexExtension&);  // null for the version
};

inline constexpr int kArchiveVersion = 100;

// For members of the object itself. The lambda captures nothing, so it converts to a plain
// function pointer and the table can stay constexpr. The kind is typed by hand and nothing here
// compares it with the member's type.
#define PLUMORA_OBJECT_ITEM(NAME, KIND)                                                  \
  {                                                                                      \
#NAME, ArchiveItemKind::KIND, [](CQuorvexExtension & o) -> void* { return &o.NAME; } \
  }
// For members of m_settings. The same token gives the stored name, the kind looked up and the
// member, so renaming a member renames its item too.
#define PLUMORA_SETTING_ITEM(NAME)                                                                 \
  {                                                                                                \
#NAME, ArchiveKindOf(#NAME), [](CQuorvexExtension & o) -> void* { return &o.m_settings.NAME; } \
  }

// The item kind of a setting declared to be stored among the archive's items; no other compiles. The
// declaration is walked by reference: the undefined-behaviour sanitizer's null checks would make a
// pointer's comparison with null no constant.
consteval ArchiveItemKind ArchiveKindOf(std::string_view name) {
  for (const SettingDecl& s : kSettings) {
    if (std::string_view(s.name) != name) continue;
    // A throw reached in a consteval function is no constant expression, so it becomes a build
    // error and not an exception at run time.
    if (s.home != SettingHome::kArchive) throw "not a setting of the archive";
    switch (s.kind) {
      // Flags and numbers share one item kind, so from the table alone a flag cannot be told from
      // a number.
      case SettingKind::kInt:
      case SettingKind::kFlag:
        return ArchiveItemKind::kInt;
      case SettingKind::kColor:
        return ArchiveItemKind::kColor;
      case SettingKind::kText:
        return ArchiveItemKind::kString;
      case SettingKind::kPlaylist:
        return ArchiveItemKind::kStringList;
    }
    // Reached when a setting's kind has no case above, as after a new SettingKind is added without
    // one.
    throw "unknown kind";
  }
  // No declaration carries this name, so a misspelt or removed setting fails here.
  throw "not a setting of the archive";
}

// The position in this list is the item's place in the archive: version is 0, m_nID is 1,
// m_strFontName is 2.
inline constexpr ArchiveItem kArchiveItems[] = {
    {"version", ArchiveItemKind::kVersion, nullptr},
    PLUMORA_OBJECT_ITEM(m_nID, kInt),
    PLUMORA_SETTING_ITEM(m_strFontName),
    PLUMORA_SETTING_ITEM(m_nFontSize),
    PLUMORA_SETTING_ITEM(m_clrBackground),
    PLUMORA_SETTING_ITEM(m_clrControl),
    PLUMORA_SETTING_ITEM(m_clrInfoBackground),
    PLUMORA_SETTING_ITEM(m_clrInfoText),
    PLUMORA_SETTING_ITEM(m_nBorderWidth),
    PLUMORA_SETTING_ITEM(m_nBorderRadius),
    PLUMORA_SETTING_ITEM(m_nBackgroundAlpha),
    PLUMORA_SETTING_ITEM(m_nCoverSize),
    PLUMORA_SETTING_ITEM(m_nPadding),
    PLUMORA_SETTING_ITEM(m_nControlSize),
    PLUMORA_SETTING_ITEM(m_nControlRadius),
    PLUMORA_SETTING_ITEM(m_nInfoPaddingH),
    PLUMORA_SETTING_ITEM(m_nInfoPaddingV),
    PLUMORA_SETTING_ITEM(m_clrProgressTrack),
    PLUMORA_SETTING_ITEM(m_clrProgressActive),
    PLUMORA_SETTING_ITEM(m_clrAccent),
    PLUMORA_SETTING_ITEM(m_nSpacing),
    PLUMORA_SETTING_ITEM(m_nProgressThickness),
    PLUMORA_OBJECT_ITEM(m_strIconFontName, kString),
    PLUMORA_SETTING_ITEM(m_strPlayIcon),
    PLUMORA_SETTING_ITEM(m_strPauseIcon),
    PLUMORA_SETTING_ITEM(m_strPreviousIcon),
    PLUMORA_SETTING_ITEM(m_strNextIcon),
    PLUMORA_SETTING_ITEM(m_clrShadow),
    PLUMORA_SETTING_ITEM(m_nShadowOffsetX),
    PLUMORA_SETTING_ITEM(m_nShadowOffsetY),
    PLUMORA_SETTING_ITEM(m_nShadowBlur),
    PLUMORA_SETTING_ITEM(m_nShadowAlpha),
    PLUMORA_SETTING_ITEM(m_arrPlaylist),
    PLUMORA_SETTING_ITEM(m_nDisplayMode),
    PLUMORA_SETTING_ITEM(m_nCoverRadius),
    PLUMORA_SETTING_ITEM(m_nPreset),
    PLUMORA_SETTING_ITEM(m_bShowPlayPause),
    PLUMORA_SETTING_ITEM(m_bShowProgress),
    PLUMORA_SETTING_ITEM(m_bShowCurrent),
    PLUMORA_SETTING_ITEM(m_bShowDuration),
    PLUMORA_SETTING_ITEM(m_bShowReserved1),
    PLUMORA_SETTING_ITEM(m_bShowReserved2),
    PLUMORA_SETTING_ITEM(m_bShowVolume),
    PLUMORA_SETTING_ITEM(m_bShowReserved3),
    PLUMORA_SETTING_ITEM(m_bShowTitle),
    PLUMORA_SETTING_ITEM(m_bShowArtist),
    PLUMORA_SETTING_ITEM(m_bShowRepeat),
    PLUMORA_SETTING_ITEM(m_bShowPrevious),
    PLUMORA_SETTING_ITEM(m_bShowNext),
    PLUMORA_SETTING_ITEM(m_bShowRandomize),
    PLUMORA_SETTING_ITEM(m_bShowEdge),
    PLUMORA_SETTING_ITEM(m_bShowPlaylist),
    PLUMORA_SETTING_ITEM(m_strLabelVolume),
    PLUMORA_SETTING_ITEM(m_strLabelPlay),
    PLUMORA_SETTING_ITEM(m_strLabelPause),
    PLUMORA_SETTING_ITEM(m_strLabelPrevious),
    PLUMORA_SETTING_ITEM(m_strLabelNext),
    PLUMORA_SETTING_ITEM(m_strLabelRepeat),
    PLUMORA_SETTING_ITEM(m_strLabelRandomize),
    PLUMORA_SETTING_ITEM(m_strLabelProgress),
    PLUMORA_SETTING_ITEM(m_nDefaultVolume),
    PLUMORA_OBJECT_ITEM(m_mapBreakpoints, kStringMap),
};

#undef PLUMORA_OBJECT_ITEM
#undef PLUMORA_SETTING_ITEM

// Catches a line added or dropped by mistake. Neither this nor the next assert sees the order: two
// swapped lines still compile but change the stored layout.
static_assert(sizeof(kArchiveItems) / sizeof(kArchiveItems[0]) == 62);

// Every setting declared with home kArchive is one of the items, once.
consteval bool EveryArchiveSettingIsAnItem() {
  for (const SettingDecl& s : kSettings) {
    int found = 0;
    // Each match adds 1. The version is left out because it is no setting, even if one had that
    // name.
    for (const ArchiveItem& item : kArchiveItems)
      found += item.kind != ArchiveItemKind::kVersion && std::string_view(item.name) == s.name;
    // A setting of the archive that is missing gives 0 and one listed twice gives 2; both differ
    // from 1 and fail. A setting stored elsewhere fails when it is found once.
    if ((s.home == SettingHome::kArchive) != (found == 1)) return false;
  }
  return true;
}
static_assert(EveryArchiveSettingIsAnItem());
