#include "icons/icon_map_reader.h"

#include <cstddef>
#include <utility>

#include "platform/files.h"

namespace {

enum class TokenKind { kObject, kArray, kString, kPrimitive };

// A token's text runs from start to end (character indexes); its parent is -1 at the top level.
struct Token {
  TokenKind kind;
  std::size_t start;
  std::size_t end;
  std::size_t size;  // direct children
  std::ptrdiff_t parent;
};

constexpr std::ptrdiff_t kNoToken = -1;

bool IsBlank(char16_t c) { return c == u'\t' || c == u'\r' || c == u'\n' || c == u' '; }

bool IsHexDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

bool EndsPrimitive(char16_t c) { return IsBlank(c) || c == u',' || c == u']' || c == u'}'; }

// Splits the text into tokens in one pass. Brackets nest strictly, so the innermost open token is
// the top of a stack of open ones; the current token may also be a closed one (after ":" or ","),
// which is how the format attaches a value to its key.
int Tokenize(WideStringView text, std::vector<Token>& tokens) {
  std::vector<std::size_t> open;
  std::ptrdiff_t current = kNoToken;
  auto add = [&](TokenKind kind, std::size_t start, std::size_t end) {
    tokens.push_back({kind, start, end, 0, current});
    if (current != kNoToken) ++tokens[static_cast<std::size_t>(current)].size;
    return static_cast<std::ptrdiff_t>(tokens.size() - 1);
  };
  const std::size_t n = text.size();
  std::size_t pos = 0;
  while (pos < n) {
    const char16_t c = text[pos];
    if (IsBlank(c)) {
      ++pos;
    } else if (c == u'/') {
      while (pos < n && text[pos] != u'\r' && text[pos] != u'\n') ++pos;
    } else if (c == u'{' || c == u'[') {
      current = add(c == u'{' ? TokenKind::kObject : TokenKind::kArray, pos, pos);
      open.push_back(static_cast<std::size_t>(current));
      ++pos;
    } else if (c == u'}' || c == u']') {
      if (open.empty()) return kIconMapInvalid;
      Token& closed = tokens[open.back()];
      if (closed.kind != (c == u'}' ? TokenKind::kObject : TokenKind::kArray)) return kIconMapInvalid;
      closed.end = pos + 1;
      open.pop_back();
      current = closed.parent;
      ++pos;
    } else if (c == u'"') {
      std::size_t j = pos + 1;
      bool terminated = false;
      while (j < n && !terminated) {
        const char16_t s = text[j];
        if (s == u'"') {
          terminated = true;
        } else if (s != u'\\') {
          ++j;
        } else if (j + 1 >= n) {
          j = n;
        } else {
          const char16_t e = text[j + 1];
          j += 2;
          if (e == u'u') {
            for (int k = 0; k < 4 && j < n; ++k, ++j)
              if (!IsHexDigit(text[j])) return kIconMapInvalid;
          } else if (e != u'"' && e != u'/' && e != u'\\' && e != u'b' && e != u'f' && e != u'n' && e != u'r' &&
                     e != u't') {
            return kIconMapInvalid;
          }
        }
      }
      if (!terminated) break;  // a string without its closing quote is dropped
      add(TokenKind::kString, pos + 1, j);
      pos = j + 1;
    } else if (c == u':') {
      current = static_cast<std::ptrdiff_t>(tokens.size()) - 1;
      ++pos;
    } else if (c == u',') {
      if (current != kNoToken) {
        const Token& t = tokens[static_cast<std::size_t>(current)];
        if (t.kind != TokenKind::kObject && t.kind != TokenKind::kArray) current = t.parent;
      }
      ++pos;
    } else {
      const std::size_t start = pos;
      for (; pos < n && !EndsPrimitive(text[pos]); ++pos)
        if (text[pos] < u'!' || text[pos] > u'~') return kIconMapInvalid;
      add(TokenKind::kPrimitive, start, pos);
    }
  }
  return open.empty() ? kIconMapOk : kIconMapIncomplete;
}

// Turns the tokens into nodes without recursion. A token's subtree is the run of tokens after it
// up to subtreeEnd, since every token is added below the current one, which is never left behind.
void BuildDocument(WideStringView text, const std::vector<Token>& tokens, IconMapDocument& document) {
  std::vector<std::size_t> subtreeEnd(tokens.size());
  for (std::size_t i = tokens.size(); i-- > 0;) {
    if (subtreeEnd[i] < i + 1) subtreeEnd[i] = i + 1;
    if (tokens[i].parent != kNoToken) {
      std::size_t& parentEnd = subtreeEnd[static_cast<std::size_t>(tokens[i].parent)];
      if (parentEnd < subtreeEnd[i]) parentEnd = subtreeEnd[i];
    }
  }
  auto textOf = [&](std::size_t t) {
    return WideString(text.substr(tokens[t].start, tokens[t].end - tokens[t].start));
  };
  auto forEachChild = [&](std::size_t t, auto&& visit) {
    for (std::size_t c = t + 1; c < subtreeEnd[t]; c = subtreeEnd[c]) visit(c);
  };

  std::vector<std::pair<std::size_t, std::size_t>> pending;  // (node, token whose content goes into it)
  auto newChild = [&](std::size_t node, WideString name) {
    document.nodes.push_back({std::move(name), {}, {}});
    const std::size_t child = document.nodes.size() - 1;
    document.nodes[node].children.push_back(child);
    return child;
  };
  // An array value gives one node per element, each named after the key.
  auto addValue = [&](std::size_t node, const WideString& name, std::size_t value) {
    if (tokens[value].kind == TokenKind::kArray)
      forEachChild(value, [&](std::size_t element) { pending.emplace_back(newChild(node, name), element); });
    else
      pending.emplace_back(newChild(node, name), value);
  };

  for (std::size_t t = 0; t < tokens.size(); t = subtreeEnd[t]) pending.emplace_back(0, t);
  while (!pending.empty()) {
    // Plain copies, not a structured binding: the lambdas below capture them.
    const std::size_t node = pending.back().first;
    const std::size_t token = pending.back().second;
    pending.pop_back();
    switch (tokens[token].kind) {
      case TokenKind::kString:
      case TokenKind::kPrimitive:
        document.nodes[node].value = textOf(token);
        break;
      case TokenKind::kObject:
        forEachChild(token, [&](std::size_t key) {
          const WideString name = textOf(key);
          forEachChild(key, [&](std::size_t value) { addValue(node, name, value); });
        });
        break;
      case TokenKind::kArray:
        forEachChild(token, [&](std::size_t element) { pending.emplace_back(newChild(node, u"unknown"), element); });
        break;
    }
  }
}

}  // namespace

void IconMapDocument::Clear() {
  typeName.clear();
  nodes.assign(1, IconMapNode{});
}

int ReadIconMapText(IconMapDocument& document, WideStringView text) {
  document.Clear();
  std::vector<Token> tokens;
  const int result = Tokenize(text, tokens);
  if (result != kIconMapOk) return result;
  document.typeName = u"JSON";
  BuildDocument(text, tokens, document);
  return kIconMapOk;
}

int ReadIconMapBytes(IconMapDocument& document, const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  return ReadIconMapText(document, platform::FromUtf8(bytes));
}

int ReadIconMapFile(IconMapDocument& document, const std::string& path) {
  const auto bytes = platform::ReadWholeFile(path);
  if (!bytes) {
    document.Clear();
    return kIconMapInvalid;
  }
  return ReadIconMapBytes(document, bytes->data(), bytes->size());
}

WideString DecodeIconMapEntities(WideStringView text) {
  struct Entity {
    WideStringView name;  // with its ";"
    char16_t character;
  };
  static constexpr Entity kEntities[] = {{u"amp;", u'&'},  {u"lt;", u'<'},    {u"gt;", u'>'},
                                         {u"quot;", u'"'}, {u"apos;", u'\''}, {u"nbsp;", u' '}};
  WideString out;
  out.reserve(text.size());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] != u'&') {
      out += text[i];
      continue;
    }
    const WideStringView rest = text.substr(i + 1);
    bool decoded = false;
    for (const Entity& e : kEntities) {
      if (rest.size() >= e.name.size() && platform::EqualsNoCase(rest.substr(0, e.name.size()), e.name)) {
        out += e.character;
        i += e.name.size();
        decoded = true;
        break;
      }
    }
    if (!decoded && !rest.empty() && rest[0] == u'#') {
      std::size_t j = 1;
      char32_t code = 0;
      while (j < rest.size() && rest[j] >= u'0' && rest[j] <= u'9') {
        if (code <= 0x10FFFF) code = code * 10 + (rest[j] - u'0');
        ++j;
      }
      // Code 0 and anything beyond Unicode name no character: that text stays as it is.
      if (j > 1 && j < rest.size() && rest[j] == u';' && code >= 1 && code <= 0x10FFFF) {
        platform::AppendCodePoint(out, code);
        i += j + 1;
        decoded = true;
      }
    }
    if (!decoded) out += u'&';
  }
  return out;
}
