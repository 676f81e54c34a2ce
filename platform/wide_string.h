#pragma once

#include <algorithm>  // std::min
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

// Returns the field of text that begins at start, up to the next separator, and moves start past that
// separator, or past the end of text when the field is the last one. The one splitting rule of the
// module: SplitField and SplitFields both walk with it.
inline WideStringView NextField(WideStringView text, char16_t separator, size_t& start) {
  const size_t end = std::min(text.find(separator, start), text.size());
  const WideStringView field = text.substr(start, end - start);
  start = end + 1;
  return field;
}

// Returns field n of text split at separator: the text after the n-th separator up to the next one;
// a field past the last separator is empty.
PLATFORM_API WideString SplitField(WideStringView text, char16_t separator, int n);

// Puts fields 0 to count - 1 of text into fields, as SplitField gives them, in one pass and without
// copying: the views point into text.
inline void SplitFields(WideStringView text, char16_t separator, WideStringView fields[], int count) {
  size_t start = 0;
  for (int i = 0; i < count; ++i)
    fields[i] = start <= text.size() ? NextField(text, separator, start) : WideStringView();
}

// Returns the code point that starts at i, joining a surrogate pair, and moves i past it; a lone
// surrogate comes back as it is. The one reading of UTF-16 in the module.
PLATFORM_API char32_t NextCodePoint(WideStringView text, size_t& i);
// Appends the UTF-16 units of a code point up to U+10FFFF: a surrogate pair above U+FFFF.
PLATFORM_API void AppendCodePoint(WideString& out, char32_t c);

// Converts between UTF-8 and UTF-16; invalid sequences become U+FFFD.
PLATFORM_API std::string ToUtf8(WideStringView text);
PLATFORM_API WideString FromUtf8(std::string_view text);

// Widens an ASCII literal.
inline WideString Widen(std::string_view ascii) { return WideString(ascii.begin(), ascii.end()); }

// Lower-cases by the simple case mapping of Unicode, one code point for one, so that the answer is the
// same on every system and in every locale ("\u0130" gives "i", U+212A KELVIN SIGN gives "k").
PLATFORM_API WideString ToLower(WideStringView text);
PLATFORM_API char32_t LowerCodePoint(char32_t c);

// Compares two texts ignoring case.
PLATFORM_API bool EqualsNoCase(WideStringView a, WideStringView b);

}  // namespace platform
