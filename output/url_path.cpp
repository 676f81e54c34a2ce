#include "output/url_path.h"

namespace {

// The ASCII characters written as they are, one bit each.
struct PlainSet {
  unsigned long long m_nLow = 0;
  unsigned long long m_nHigh = 0;
  constexpr PlainSet() {
    auto add = [this](char16_t c) { (c < 64 ? m_nLow : m_nHigh) |= 1ull << (c & 63); };
    for (char16_t c = u'a'; c <= u'z'; ++c) add(c);
    for (char16_t c = u'A'; c <= u'Z'; ++c) add(c);
    for (char16_t c = u'0'; c <= u'9'; ++c) add(c);
    for (char16_t c : WideStringView(u"-._~!&'()*+,;=@")) add(c);
  }
};
constexpr PlainSet kPlain;

inline bool IsPlain(char16_t c) {
  if (c >= 128) return false;
  return (((c < 64 ? kPlain.m_nLow : kPlain.m_nHigh) >> (c & 63)) & 1) != 0;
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
    if (IsPlain(text[i])) continue;
    char32_t c = text[i];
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
