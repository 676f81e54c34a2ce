/*
 * Splits text at separators, converts between UTF-8 and UTF-16 and lower-cases by table. The
 * conversions and the lower-casing work one code point at a time: UTF-16 is read through
 * NextCodePoint and written through AppendCodePoint, so surrogate pairs are joined and split in
 * one place. Malformed text is not an error; converting it to or from UTF-8 puts U+FFFD in its
 * place.
 */
#include "platform/wide_string.h"

#include <algorithm>  // std::upper_bound

#include "platform/lower_case_table.h"

namespace platform {

WideString SplitField(WideStringView text, char16_t separator, int n) {
  size_t start = 0;
  // After the last field start is size + 1, which ends the walk: "a|b" with n = 2 goes 0, 2, 4 and
  // gives empty text.
  for (int i = 0; i < n && start <= text.size(); ++i) NextField(text, separator, start);
  return start <= text.size() ? WideString(NextField(text, separator, start)) : WideString();
}

char32_t NextCodePoint(WideStringView text, size_t& i) {
  const char32_t c = text[i++];
  // The caller must keep i below the size. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
  if (c >= 0xD800 && c <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
    return 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
  return c;
}

void AppendCodePoint(WideString& out, char32_t c) {
  if (c >= 0x10000) {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  } else {
    out += static_cast<char16_t>(c);
  }
}

std::string ToUtf8(WideStringView text) {
  // At most three bytes for each unit: a pair of units gives four.
  std::string out(3 * text.size(), '\0');
  size_t n = 0;
  auto put = [&](char32_t byte) { out[n++] = static_cast<char>(byte); };
  for (size_t i = 0; i < text.size();) {
    char32_t c = NextCodePoint(text, i);
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    if (c < 0x80) {
      put(c);
    } else if (c < 0x800) {
      put(0xC0 | (c >> 6));
      put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      put(0xE0 | (c >> 12));
      put(0x80 | ((c >> 6) & 0x3F));
      put(0x80 | (c & 0x3F));
    } else {
      put(0xF0 | (c >> 18));
      put(0x80 | ((c >> 12) & 0x3F));
      put(0x80 | ((c >> 6) & 0x3F));
      put(0x80 | (c & 0x3F));
    }
  }
  out.resize(n);
  return out;
}

WideString FromUtf8(std::string_view text) {
  WideString out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    char32_t c = 0xFFFD;
    size_t len = 1;
    if (b < 0x80) {
      c = b;
    } else if (b >= 0xC2 && b < 0xF5) {
      size_t need = b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
      char32_t v = b & (0x3F >> need);
      bool ok = true;
      for (size_t k = 1; ok && k <= need; ++k) {
        if (i + k >= text.size()) {
          ok = false;
          break;
        }
        auto cb = static_cast<unsigned char>(text[i + k]);
        if ((cb & 0xC0) != 0x80) {
          ok = false;
          break;
        }
        v = (v << 6) | (cb & 0x3F);
      }
      // Refuses overlong forms, surrogates and values past U+10FFFF. On failure len stays 1, so a
      // cut-off E2 82 becomes two U+FFFD.
      if (ok && !(need == 2 && v < 0x800) && !(need == 3 && (v < 0x10000 || v > 0x10FFFF)) &&
          !(v >= 0xD800 && v <= 0xDFFF)) {
        c = v;
        len = need + 1;
      }
    }
    AppendCodePoint(out, c);
    i += len;
  }
  return out;
}

char32_t LowerCodePoint(char32_t c) {
  const LowerCaseRange* end = kLowerCaseRanges + kLowerCaseRangeCount;
  // Finds the first range starting after c, so only the one before it can hold c; the table must
  // be sorted by first.
  const LowerCaseRange* range =
      std::upper_bound(kLowerCaseRanges, end, c, [](char32_t v, const LowerCaseRange& r) { return v < r.first; });
  if (range == kLowerCaseRanges) return c;
  --range;
  // With stride 2 only every second code point from first on is mapped.
  if (c > range->last || (c - range->first) % static_cast<char32_t>(range->stride) != 0) return c;
  return static_cast<char32_t>(static_cast<std::int32_t>(c) + range->delta);
}

WideString ToLower(WideStringView text) {
  WideString out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char16_t unit = text[i];
    if (unit < 0x80) {
      out += unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit;
      ++i;
      continue;
    }
    AppendCodePoint(out, LowerCodePoint(NextCodePoint(text, i)));
  }
  return out;
}

bool EqualsNoCase(WideStringView a, WideStringView b) { return a.size() == b.size() && ToLower(a) == ToLower(b); }

}  // namespace platform
