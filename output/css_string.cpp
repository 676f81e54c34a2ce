#include "output/css_string.h"

void AppendCssStringContent(TextWriter& out, WideStringView text) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    bool quoted = c == u'"' || c == u'\\';
    // "$" too, which the host's "$ID$" replacement would reach.
    bool hex = c == u'<' || c == u'>' || c == u'$' || c < 0x20 || c == 0x7F;
    if (!quoted && !hex) continue;
    out.Append(text.substr(run, i - run));
    if (quoted) {
      const char16_t escaped[2] = {u'\\', c};
      out.Append(WideStringView(escaped, 2));
    } else {
      // Control characters, "<", ">" and "$" all lie below 0x80: two hex digits at most. The space ends
      // the escape, so that a following hex digit is not read into it.
      char16_t escaped[4] = {u'\\'};
      size_t length = 1;
      if (c >= 0x10) escaped[length++] = kHex[(c >> 4) & 0xF];
      escaped[length++] = kHex[c & 0xF];
      escaped[length++] = u' ';
      out.Append(WideStringView(escaped, length));
    }
    run = i + 1;
  }
  out.Append(text.substr(run));
}
