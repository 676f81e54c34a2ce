#include "output/html_escape.h"

namespace {

// The entity for a character that needs one, or empty text.
WideStringView EntityFor(char16_t c) {
  switch (c) {
    case u'&':
      return u"&amp;";
    case u'<':
      return u"&lt;";
    case u'>':
      return u"&gt;";
    case u'"':
      return u"&quot;";
    case u'\'':
      return u"&#39;";
    case u'$':
      // Out of reach of the host's "$ID$" replacement, which would change the text.
      return u"&#36;";
    default:
      return {};
  }
}

}  // namespace

// One pass, copying the runs between the escaped characters whole; the entities are never escaped
// again, as replacing "&" first would have it.
void AppendEscapedHtml(TextWriter& out, WideStringView text) {
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] > u'>') continue;  // every character with an entity lies below
    const WideStringView entity = EntityFor(text[i]);
    if (entity.empty()) continue;
    out.Append(text.substr(run, i - run));
    out.Append(entity);
    run = i + 1;
  }
  out.Append(text.substr(run));
}

WideString EscapeHtml(WideStringView text) {
  TextWriter out(text.size());
  AppendEscapedHtml(out, text);
  return out.Take();
}
