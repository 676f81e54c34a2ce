#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace host {

// Decodes a settings archive into JSON keyed by member name (the version left out): ints as stored,
// colours as "#RRGGBB", texts as strings, the playlist as an array, the breakpoint map as an object.
// Throws HostError naming source when the bytes are truncated or not a settings archive.
nlohmann::ordered_json DecodeSettings(const std::vector<std::uint8_t>& bytes, const std::string& source);

// Encodes JSON of that form back into archive bytes; every member must be present.
std::vector<std::uint8_t> EncodeSettings(const nlohmann::ordered_json& settings);

// Changes one member from a VALUE text: JSON when it parses, else a plain string. Throws HostError
// for an unknown name (listing the valid ones) or a value of the wrong form.
void AssignSetting(nlohmann::ordered_json& settings, const std::string& name, const nlohmann::json& value);
nlohmann::json ParseValueText(const std::string& text);

}  // namespace host
