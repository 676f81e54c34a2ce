#include "core/quorvex_extension.h"

// Icon-font utilities: being written.
void CQuorvexExtension::GetIconFontMap(const char16_t* /*library*/, StringList& /*list*/) {}
WideString CQuorvexExtension::GetIconFontGlyph(const char16_t* /*library*/, const char16_t* /*icon*/) { return {}; }
WideString CQuorvexExtension::GetIconSVG(const char16_t* /*icon*/) { return {}; }
WideString CQuorvexExtension::GetFontAwesomeFileName() { return m_strFontAwesomeFolder + u"fontawesome-webfont.ttf"; }
