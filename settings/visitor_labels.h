#pragma once

#include <array>
#include <string_view>

#include "settings/player_settings.h"

// The languages that the visitors' labels (the accessible names the player's controls carry on the
// page) come written in, each under its own name, so that a site builder fills them in for a site's
// language in one step.
struct VisitorLabelLanguage {
  std::string_view tag;  // a language tag: "de", "pt-BR"
  const char16_t* name;  // in the language itself: "Deutsch"
};

inline constexpr std::array<VisitorLabelLanguage, 6> kVisitorLabelLanguages = {{
    {"en", u"English"},
    {"de", u"Deutsch"},
    {"fr", u"Français"},
    {"es", u"Español"},
    {"ja", u"日本語"},
    {"pt-BR", u"Português (Brasil)"},
}};

// Returns the text of the label setting (by its member name, "m_strLabelPlay") in the language of
// kVisitorLabelLanguages[language]; nullptr for a setting that is no visitor label or a language out
// of range.
const char16_t* VisitorLabelText(std::string_view member, std::size_t language);

// Sets every visitor label of settings to its text in kVisitorLabelLanguages[language].
void FillVisitorLabels(PlayerSettings& settings, std::size_t language);
