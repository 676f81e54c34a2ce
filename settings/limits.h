#pragma once

// The bounds that more than one part of the module keeps to.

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
