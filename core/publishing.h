#pragma once

#include "platform/resources.h"
#include "platform/wide_string.h"

// Writes the resource of the given name and type into a file of folder named after the resource in
// lower case, through a temporary file, so that a failed write leaves the previous file in place.
// Returns whether the file was written; a resource that cannot be found writes nothing.
bool WriteResourceFile(WideStringView name, WideStringView type, WideStringView folder);
bool WriteResourceFile(WideStringView name, WideStringView type, WideStringView folder, platform::HINSTANCE module);
