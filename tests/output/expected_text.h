#pragma once

#include <string>
#include <string_view>

#include "platform/wide_string.h"

namespace testing_support {

// Expected page texts are written with plain line ends; the page uses CR LF after every line.
inline std::string Crlf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Generated texts are compared as UTF-8 so that a failure prints readably.
inline std::string Utf8(WideStringView text) { return platform::ToUtf8(text); }

}  // namespace testing_support
