#pragma once

#include <array>
#include <string_view>

// The languages the editor part speaks, as language tags: English, in which its texts are written,
// and its translations. "qps-ploc" is the pseudo-language of every text wrapped and lengthened, in
// which a text left untranslated or a caption cut short stands out.
inline constexpr std::array<std::string_view, 7> kEditorLanguages = {"en", "de", "fr", "es", "ja", "pt-BR", "qps-ploc"};
