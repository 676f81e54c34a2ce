#include "output/url_path.h"

#include "output/char_scan.h"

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

// The lane form of IsPlain: the plain characters make up four ranges and five single characters.
auto PlainLanes(scan::Lanes v) {
  using scan::Splat;
  auto within = [v](char16_t low, char16_t high) { return v - Splat(low) <= Splat(high - low); };
  return within(u'&', u'.') | within(u'0', u'9') | within(u'@', u'Z') | within(u'a', u'z') | (v == Splat(u'!')) |
         (v == Splat(u';')) | (v == Splat(u'=')) | (v == Splat(u'_')) | (v == Splat(u'~'));
}

char16_t* WritePercentByte(char16_t* to, unsigned byte) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  to[0] = u'%';
  to[1] = kHex[(byte >> 4) & 0xF];
  to[2] = kHex[byte & 0xF];
  return to + 3;
}

// Appends the UTF-8 bytes of c percent-encoded, in one append.
void AppendEncodedCodePoint(WideString& out, char32_t c) {
  char16_t buffer[12];
  char16_t* to = buffer;
  if (c < 0x80) {
    to = WritePercentByte(to, c);
  } else if (c < 0x800) {
    to = WritePercentByte(to, 0xC0 | (c >> 6));
    to = WritePercentByte(to, 0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    to = WritePercentByte(to, 0xE0 | (c >> 12));
    to = WritePercentByte(to, 0x80 | ((c >> 6) & 0x3F));
    to = WritePercentByte(to, 0x80 | (c & 0x3F));
  } else {
    to = WritePercentByte(to, 0xF0 | (c >> 18));
    to = WritePercentByte(to, 0x80 | ((c >> 12) & 0x3F));
    to = WritePercentByte(to, 0x80 | ((c >> 6) & 0x3F));
    to = WritePercentByte(to, 0x80 | (c & 0x3F));
  }
  out.append(buffer, static_cast<size_t>(to - buffer));
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

void AppendUrlPathSegment(WideString& out, WideStringView text) {
  const char16_t* data = text.data();
  const size_t size = text.size();
  auto encoded = [](char16_t c) { return !IsPlain(c); };
  auto encodedLanes = [](scan::Lanes v) { return ~PlainLanes(v); };
  size_t run = 0;
  for (size_t i = scan::FindIf(data, 0, size, encodedLanes, encoded); i < size;
       i = scan::FindIf(data, run, size, encodedLanes, encoded)) {
    out.append(data + run, i - run);
    char32_t c = data[i];
    if (IsHighSurrogate(data[i]) && i + 1 < size && IsLowSurrogate(data[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (data[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(data[i]) || IsLowSurrogate(data[i])) {
      c = 0xFFFD;
    }
    AppendEncodedCodePoint(out, c);
    run = i + 1;
  }
  out.append(data + run, size - run);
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
