#include "icons/icon_library.h"

IconLibrary WhichIconLibrary(WideStringView library, IconUse use) {
  if (library == u"Font Awesome" || (use == IconUse::kOutline && library == u"FontAwesome"))
    return IconLibrary::kFontAwesome;
  if (library == u"Material Icons") return IconLibrary::kMaterialIcons;
  if (platform::EqualsNoCase(library, u"glyphicons halflings")) return IconLibrary::kGlyphiconsHalflings;
  return IconLibrary::kFolder;
}
