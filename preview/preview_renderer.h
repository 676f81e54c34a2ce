#pragma once

#include <functional>

#include "platform/bitmap.h"
#include "platform/drawing/device_context.h"
#include "settings/player_settings.h"

namespace preview {

// Gives the font family name of an icon library.
using FamilyNameSource = std::function<WideString(const char16_t* library)>;

// Background value of DrawImageScaled that keeps what the context shows beneath the picture.
constexpr ColorRef kKeepBackground = 0xFFFFFFFF;

// Paints the design preview of a player with these settings into rect, leaving the context's state as
// it found it. logo is the placeholder picture shown in place of a cover.
void DrawPreview(DeviceContext& dc, RECT rect, const PlayerSettings& settings, const ImageList& logo, int logoWidth,
                 int logoHeight, const FamilyNameSource& familyName);

// Paints image index of list (each sourceWidth x sourceHeight) stretched to width x height at (x, y),
// its transparent pixels over background, or over what dc shows there for kKeepBackground.
void DrawImageScaled(DeviceContext& dc, int x, int y, int width, int height, const ImageList& list, int index,
                     int sourceWidth, int sourceHeight, ColorRef background);

// Returns a pixel height measured at dpi as the same height at 96 dots per inch.
int ScaleTo96Dpi(int height, int dpi);

}  // namespace preview
