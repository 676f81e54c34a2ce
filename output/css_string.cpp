#include "output/css_string.h"

namespace {

void AppendHexEscape(WideString& out, char16_t c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += u'\\';
  bool started = false;
  for (int shift = 12; shift >= 0; shift -= 4) {
    unsigned digit = (c >> shift) & 0xF;
    if (digit == 0 && !started && shift > 0) continue;
    started = true;
    out += static_cast<char16_t>(kHex[digit]);
  }
  // The space ends the escape, so that a following hex digit is not read into it.
  out += u' ';
}

}  // namespace

void AppendCssStringContent(WideString& out, WideStringView text) {
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    bool quoted = c == u'"' || c == u'\\';
    bool hex = c == u'<' || c == u'>' || c < 0x20 || c == 0x7F;
    if (!quoted && !hex) continue;
    out.append(text.substr(run, i - run));
    if (quoted) {
      out += u'\\';
      out += c;
    } else {
      AppendHexEscape(out, c);
    }
    run = i + 1;
  }
  out.append(text.substr(run));
}
