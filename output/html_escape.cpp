#include "output/html_escape.h"

namespace {

struct Entity {
  const char16_t* text;
  size_t length;
};

// The entity for a character that needs one; every such character lies below '?'.
Entity EntityFor(char16_t c) {
  switch (c) {
    case u'&':
      return {u"&amp;", 5};
    case u'<':
      return {u"&lt;", 4};
    case u'>':
      return {u"&gt;", 4};
    case u'"':
      return {u"&quot;", 6};
    case u'\'':
      return {u"&#39;", 5};
    default:
      return {nullptr, 0};
  }
}

}  // namespace

void AppendEscapedHtml(WideString& out, WideStringView text) {
  // One pass, copying the runs between the escaped characters whole; the entities are never
  // escaped again, as replacing "&" first would have it.
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] > u'>') continue;
    Entity entity = EntityFor(text[i]);
    if (entity.text == nullptr) continue;
    out.append(text.data() + run, i - run);
    out.append(entity.text, entity.length);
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
