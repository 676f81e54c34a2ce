#include "output/css_string.h"

void AppendCssStringContent(WideString& out, WideStringView text) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    bool quoted = c == u'"' || c == u'\\';
    bool hex = c == u'<' || c == u'>' || c < 0x20 || c == 0x7F;
    if (!quoted && !hex) continue;
    out.append(text.data() + run, i - run);
    out += u'\\';
    if (quoted) {
      out += c;
    } else {
      // Control characters, "<" and ">" all lie below 0x80: two hex digits at most. The space ends
      // the escape, so that a following hex digit is not read into it.
      if (c >= 0x10) out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
      out += u' ';
    }
    run = i + 1;
  }
  out.append(text.data() + run, text.size() - run);
}
