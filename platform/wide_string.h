#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/platform_export.h"

// UTF-16 text with value semantics, as every text crossing the host interface is.
using WideString = std::u16string;
using WideStringView = std::u16string_view;
using StringList = std::vector<WideString>;
using StringMap = std::unordered_map<WideString, WideString>;

namespace platform {

// Returns field n of text split at separator: the text after the n-th separator up to the next one;
// a field past the last separator is empty.
PLATFORM_API WideString SplitField(WideStringView text, char16_t separator, int n);

// Converts between UTF-8 and UTF-16; invalid sequences become U+FFFD.
PLATFORM_API std::string ToUtf8(WideStringView text);
PLATFORM_API WideString FromUtf8(std::string_view text);

// Widens an ASCII literal.
inline WideString Widen(std::string_view ascii) { return WideString(ascii.begin(), ascii.end()); }

// Lower-cases text as the platform's string class does (simple case mapping, whole BMP).
PLATFORM_API WideString ToLower(WideStringView text);

// Compares two texts ignoring case.
PLATFORM_API bool EqualsNoCase(WideStringView a, WideStringView b);

}  // namespace platform
