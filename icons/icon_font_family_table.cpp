#include "icons/icon_glyphs.h"

// Icon libraries as the host names them, and the family names their fonts declare.
const IconFontFamily IconFontFamilyTable[] = {
    {u"Font Awesome", u"FontAwesome"},
    {u"Material Icons", u"Material Icons"},
    {u"Drip Icons", u"dripicons-v2"},
    {u"Elusive Icons", u"elusiveicons"},
    {u"Feather", u"feathericon"},
    {u"Font Awesome 5 Brands", u"Font Awesome 5 Brands"},
    {u"Font Awesome 5 Regular", u"Font Awesome 5 Free"},
    {u"Font Awesome 5 Solid", u"Font Awesome 5 Free Solid"},
    {u"Foundation Icons", u"fontcustom"},
    {u"Glyphicons Halflings", u"GLYPHICONS Halflings"},
    {u"Ionicons", u"Ionicons"},
    {u"Linea Arrows", u"linea-arrows-10"},
    {u"Linea Basic", u"linea-basic-10"},
    {u"Linea Basic Elaboration", u"linea-basic-elaboration-10"},
    {u"Linea Ecommerce", u"linea-ecommerce-10"},
    {u"Linea Music", u"linea-music-10"},
    {u"Linea Software", u"linea-software-10"},
    {u"Linea Weather", u"linea-weather-10"},
    {u"Linearicons Free", u"Linearicons-Free"},
    {u"LineAwesome", u"LineAwesome"},
    {u"Open Iconic", u"Icons iconic"},
};

const int kIconFontFamilyCount = static_cast<int>(sizeof(IconFontFamilyTable) / sizeof(IconFontFamilyTable[0]));
