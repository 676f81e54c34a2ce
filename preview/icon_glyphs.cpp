#include "core/quorvex_extension.h"

// Icon glyphs: being written.
WideString CQuorvexExtension::GetFamilyName(const char16_t* library) { return library ? library : u""; }
WideString CQuorvexExtension::GetIconFontFileName(const char16_t* /*library*/) { return {}; }
