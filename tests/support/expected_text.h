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

// The rules of the current settings: 12pt, padding 34, playlist 12/8, controls 40, cover 180.
inline constexpr const char* kDefaultBreakpointRules = R"(#$ID$
{
   font-size: 16px;
   padding: 17px;
}
#$ID$ .plm-player
{
   padding: 34px 44px;
}
#$ID$ .plm-playlist
{
   padding: 8px 12px;
}
#$ID$ .plm-cover
{
   width: min(100%, 180px);
}
#$ID$ .plm-play
{
   width: 80px;
   height: 80px;
}
#$ID$ .plm-round
{
   width: 64px;
   height: 64px;
}
#$ID$ .plm-repeat,
#$ID$ .plm-randomize
{
   width: 40px;
   height: 40px;
}
)";

// Generated texts are compared as UTF-8 so that a failure prints readably.
inline std::string Utf8(WideStringView text) { return platform::ToUtf8(text); }

}  // namespace testing_support
