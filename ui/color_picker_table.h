#pragma once

#include <QColor>
#include <QCoreApplication>
#include <array>

#include "platform/win_types.h"

// One colour of the picker's palette with the name its tooltip shows.
struct NamedColor {
  ColorRef color;
  const char* name;
};

// Returns the colour's name in the user's language.
inline QString ColorName(const NamedColor& named) { return QCoreApplication::translate("NamedColor", named.name); }

// The entry after the palette's cells that opens the colour dialog, in the user's language.
inline QString MoreColorsText() { return QCoreApplication::translate("CColorPicker", "More Colors..."); }

// The palette in grid order: entry i sits in row i / 14 and column i % 14.
extern const std::array<NamedColor, 140> NamedColorTable;

inline QColor ToQColor(ColorRef color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }
inline ColorRef FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }
