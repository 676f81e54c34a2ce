#include "output/html_escape.h"

namespace {

// The entity for a character that needs one, or null.
const char16_t* EntityFor(char16_t c) {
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
    default:
      return nullptr;
  }
}

}  // namespace

void AppendEscapedHtml(WideString& out, WideStringView text) {
  // One pass, copying the runs between the escaped characters whole; the entities are never
  // escaped again, as replacing "&" first would have it.
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Every character that needs an entity lies below '?'.
    if (text[i] > u'>') continue;
    const char16_t* entity = EntityFor(text[i]);
    if (entity == nullptr) continue;
    out.append(text.data() + run, i - run);
    out.append(entity);
    run = i + 1;
  }
  out.append(text.data() + run, text.size() - run);
}

WideString EscapeHtml(WideStringView text) {
  WideString out;
  out.reserve(text.size());
  AppendEscapedHtml(out, text);
  return out;
}
