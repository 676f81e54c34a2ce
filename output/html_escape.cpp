#include "output/html_escape.h"

#include "output/char_scan.h"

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

namespace {

// One pass, copying the runs between the escaped characters whole; the entities are never escaped
// again, as replacing "&" first would have it.
template <typename Out>
void EscapeInto(Out& out, WideStringView text) {
  const char16_t* data = text.data();
  const size_t size = text.size();
  // The characters with an entity all lie below 64: one bit each.
  constexpr unsigned long long kSpecial =
      (1ull << u'&') | (1ull << u'<') | (1ull << u'>') | (1ull << u'"') | (1ull << u'\'');
  auto special = [](char16_t c) { return c < 64 && ((kSpecial >> c) & 1) != 0; };
  auto specialLanes = [](scan::Lanes v) {
    using scan::Splat;
    return (v == Splat(u'&')) | (v == Splat(u'<')) | (v == Splat(u'>')) | (v == Splat(u'"')) | (v == Splat(u'\''));
  };
  size_t run = 0;
  for (size_t i = scan::FindIf(data, 0, size, specialLanes, special); i < size;
       i = scan::FindIf(data, run, size, specialLanes, special)) {
    Entity entity = EntityFor(data[i]);
    out.append(data + run, i - run);
    out.append(entity.text, entity.length);
    run = i + 1;
  }
  out.append(data + run, size - run);
}

}  // namespace

void AppendEscapedHtml(WideString& out, WideStringView text) { EscapeInto(out, text); }

void AppendEscapedHtml(TextWriter& out, WideStringView text) { EscapeInto(out, text); }

WideString EscapeHtml(WideStringView text) {
  WideString out;
  out.reserve(text.size());
  AppendEscapedHtml(out, text);
  return out;
}
