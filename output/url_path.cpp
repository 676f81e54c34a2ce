#include "output/url_path.h"

#include <string>

namespace {

// The ASCII characters written as they are: the unreserved ones and the sub-delimiters but "$".
bool IsPlain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~!&'()*+,;=@").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

void AppendUrlPathSegment(WideString& out, WideStringView text) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  auto put = [&out](unsigned char byte) {
    if (IsPlain(byte)) {
      out += static_cast<char16_t>(byte);
    } else {
      const char16_t encoded[3] = {u'%', kHex[byte >> 4], kHex[byte & 0xF]};
      out.append(encoded, 3);
    }
  };
  // An ASCII unit is its own UTF-8 byte; runs of other units go through the platform's conversion.
  for (size_t i = 0; i < text.size();) {
    if (text[i] < 0x80) {
      put(static_cast<unsigned char>(text[i++]));
      continue;
    }
    size_t end = i;
    while (end < text.size() && text[end] >= 0x80) ++end;
    for (unsigned char byte : platform::ToUtf8(text.substr(i, end - i))) put(byte);
    i = end;
  }
}

void AppendUrlPath(WideString& out, WideStringView path) {
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != u'/' && path[i] != u'\\') continue;
    if (start > 0) out += u'/';
    AppendUrlPathSegment(out, path.substr(start, i - start));
    start = i + 1;
  }
}
