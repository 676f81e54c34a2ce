#pragma once

// The bounds that more than one part of the module keeps to.

#include <cstdint>

// The start volume a player offers, in percent.
inline constexpr int kMinVolume = 0;
inline constexpr int kMaxVolume = 100;

// The smallest size of a widget on the page, which the host keeps it at or above.
inline constexpr int kWidgetMinimumWidth = 320;
inline constexpr int kWidgetMinimumHeight = 340;

// A playlist is shown, in the page and in the preview, only from this many tracks on.
inline constexpr int kPlaylistFromTracks = 2;

// The playlist rows the design preview draws at most.
inline constexpr int kPreviewPlaylistRows = 3;

// The most playlist entries (and pairs of the stored map), and the longest text of a one-line field
// (any text member, playlist entry or breakpoint value) in characters, that a widget may hold for the
// commands that make pages and pictures of it: beyond them the page would be absurd, and building it
// would take gigabytes. The editor and every command that writes a widget file keep to them too.
inline constexpr std::uint32_t kMostPlaylistEntries = 100000;
inline constexpr std::uint32_t kLongestText = 1 << 20;
