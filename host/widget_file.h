#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/module.h"

namespace host {

// Reads a widget file's bytes; throws HostError naming the file when it is missing or unreadable.
std::vector<std::uint8_t> ReadWidgetBytes(const std::string& path);

// Loads a widget file (or, for "-", nothing) into a new page object, as the host opens a project.
// Throws HostError naming the file and what is wrong when the bytes are not a whole settings archive.
Module::ObjectPtr OpenWidget(const std::string& path);

// Stores the object's settings archive.
std::vector<std::uint8_t> StoreObject(CQuorvexExtension& object);

// Writes a widget file of the archive bytes with the members named in changes (JSON of the form that
// `show` prints) set anew; every other stored value keeps its bytes. Throws HostError when the file
// cannot be written.
void SaveSettings(const std::string& path, const std::vector<std::uint8_t>& bytes,
                  const nlohmann::ordered_json& changes);

// Writes bytes to a widget file atomically; throws HostError on failure (the old file stays).
void WriteWidgetBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace host
