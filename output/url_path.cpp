#include "output/url_path.h"

namespace {

bool IsPlain(char32_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return true;
  switch (c) {
    case u'-':
    case u'.':
    case u'_':
    case u'~':
    case u'!':
    case u'&':
    case u'\'':
    case u'(':
    case u')':
    case u'*':
    case u'+':
    case u',':
    case u';':
    case u'=':
    case u'@':
      return true;
    default:
      return false;
  }
}

void AppendPercentByte(WideString& out, unsigned byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += u'%';
  out += static_cast<char16_t>(kHex[(byte >> 4) & 0xF]);
  out += static_cast<char16_t>(kHex[byte & 0xF]);
}

void AppendEncodedCodePoint(WideString& out, char32_t c) {
  if (c < 0x80) {
    AppendPercentByte(out, c);
  } else if (c < 0x800) {
    AppendPercentByte(out, 0xC0 | (c >> 6));
    AppendPercentByte(out, 0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    AppendPercentByte(out, 0xE0 | (c >> 12));
    AppendPercentByte(out, 0x80 | ((c >> 6) & 0x3F));
    AppendPercentByte(out, 0x80 | (c & 0x3F));
  } else {
    AppendPercentByte(out, 0xF0 | (c >> 18));
    AppendPercentByte(out, 0x80 | ((c >> 12) & 0x3F));
    AppendPercentByte(out, 0x80 | ((c >> 6) & 0x3F));
    AppendPercentByte(out, 0x80 | (c & 0x3F));
  }
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

void AppendUrlPathSegment(WideString& out, WideStringView text) {
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsPlain(c)) continue;
    out.append(text.data() + run, i - run);
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      c = 0xFFFD;
    }
    AppendEncodedCodePoint(out, c);
    run = i + 1;
  }
  out.append(text.data() + run, text.size() - run);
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
