/*
 * Turns dialog descriptions written as text into DialogTemplate values with a hand-written
 * recursive parser that reads the text directly, with no separate token pass. LoadDialogTemplate
 * fetches the resource bytes and ParseDialogTemplate hands them to a Parser, whose Parse reads
 * directives, header line, options and controls in that order. Each reading method returns false
 * on failure, so calls chain with && and stop at the first problem, whose message is the one kept.
 * Further Parser objects handle single directive lines and included headers; they share one name
 * table, so a #define in a nested header is known to the template after it.
 */
#include "platform/dialogs/dialog_template.h"

#include <algorithm>  // std::min
#include <cctype>
#include <charconv>  // std::from_chars
#include <cstdio>
#include <map>

#include "platform/resources.h"

namespace platform {

namespace {

const std::map<std::string_view, std::uint32_t>& StyleNames() {
  // The string_view keys point at string literals, so they stay valid as long as the map. A style
  // name absent from this table makes the whole template fail with "unknown style".
  static const std::map<std::string_view, std::uint32_t> names = {
      {"WS_TABSTOP", WS_TABSTOP},
      {"WS_GROUP", WS_GROUP},
      {"WS_HSCROLL", WS_HSCROLL},
      {"WS_VSCROLL", WS_VSCROLL},
      {"WS_BORDER", WS_BORDER},
      {"WS_CAPTION", WS_CAPTION},
      {"WS_DISABLED", WS_DISABLED},
      {"WS_VISIBLE", WS_VISIBLE},
      {"WS_CHILD", WS_CHILD},
      {"WS_POPUP", WS_POPUP},
      {"WS_SYSMENU", WS_SYSMENU},
      {"DS_MODALFRAME", DS_MODALFRAME},
      {"DS_SETFONT", DS_SETFONT},
      {"BS_PUSHBUTTON", BS_PUSHBUTTON},
      {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
      {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
      {"BS_GROUPBOX", BS_GROUPBOX},
      {"BS_OWNERDRAW", BS_OWNERDRAW},
      {"SS_LEFT", SS_LEFT},
      {"ES_LEFT", ES_LEFT},
      {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
      {"CBS_SIMPLE", CBS_SIMPLE},
      {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
      {"CBS_SORT", CBS_SORT},
      {"CBS_HASSTRINGS", CBS_HASSTRINGS},
      {"LVS_REPORT", LVS_REPORT},
      {"LVS_SINGLESEL", LVS_SINGLESEL},
      {"LVS_SHOWSELALWAYS", LVS_SHOWSELALWAYS},
      {"LVS_NOSORTHEADER", LVS_NOSORTHEADER},
      {"UDS_SETBUDDYINT", UDS_SETBUDDYINT},
      {"UDS_ALIGNRIGHT", UDS_ALIGNRIGHT},
      {"UDS_AUTOBUDDY", UDS_AUTOBUDDY},
      {"UDS_ARROWKEYS", UDS_ARROWKEYS},
      {"UDS_NOTHOUSANDS", UDS_NOTHOUSANDS},
  };
  return names;
}

// A control statement: its class, default style and whether its caption comes first.
struct Statement {
  std::string_view keyword;
  const char* className;
  std::uint32_t style;
  bool hasCaption;
};

// Control compares whole words against this table. Where hasCaption is false, as for EDITTEXT, the
// identifier follows the keyword directly; otherwise a quoted caption and a comma come first.
// WS_CHILD and WS_VISIBLE are not listed because Control adds them to every row.
constexpr Statement kStatements[] = {
    {"LTEXT", "Static", SS_LEFT | WS_GROUP, true},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"GROUPBOX", "Button", BS_GROUPBOX, true},
    {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, false},
};

// Identifiers that templates use without defining them, as the resource compiler's own headers give them.
const std::map<std::string, int, std::less<>>& BuiltInNames() {
  // Number looks here only when the parser's own table lacks the name, so a #define of the same
  // name wins.
  static const std::map<std::string, int, std::less<>> names = {{"IDOK", 1}, {"IDCANCEL", 2}, {"IDC_STATIC", -1}};
  return names;
}

// How deep included files may include others; deeper is taken for an include cycle.
constexpr int kMaxIncludeDepth = 8;

class Parser {
 public:
  using Names = std::map<std::string, int, std::less<>>;

  // Keeps a view of the text and a reference to the names, so both must outlive the parser.
  Parser(std::string_view text, Names& names, int depth = 0) : m_text(text), m_names(names), m_depth(depth) {}

  std::optional<DialogTemplate> Parse(std::string* error) {
    DialogTemplate dialog;
    // Directives are read only here, ahead of the header line; that lets the dialog's own id be a
    // name they define. A # line further down is a syntax error.
    bool ok = Directives() && Number(dialog.id) && Keyword("DIALOGEX") &&
              Rect(dialog.x, dialog.y, dialog.width, dialog.height);
    // Options may come in any order or be left out, and a repeated one overwrites the earlier
    // value. At the end of the text no Peek matches, so the Fail branch ends the loop.
    while (ok && !Peek("BEGIN")) {
      if (Peek("STYLE")) {
        Skip();
        ok = Style(0, dialog.style);
      } else if (Peek("CAPTION")) {
        Skip();
        ok = String(dialog.caption);
      } else if (Peek("FONT")) {
        Skip();
        // Takes a size and a face name only; a further value after them stops the next round with
        // the "expected STYLE" error.
        ok = Number(dialog.fontSize) && Comma() && String(dialog.fontName);
      } else {
        ok = Fail("expected STYLE, CAPTION, FONT or BEGIN");
      }
    }
    ok = ok && Keyword("BEGIN");
    while (ok && !Peek("END")) {
      DialogControl control;
      ok = Control(control);
      if (ok) dialog.controls.push_back(std::move(control));
    }
    ok = ok && Keyword("END");
    SkipSpace();
    if (ok && m_pos != m_text.size()) ok = Fail("text after END");
    if (!ok) {
      if (error) *error = m_error;
      return std::nullopt;
    }
    return dialog;
  }

 private:
  // Reads the lines that start with "#" at the current place: #include "file" of a header carried as a
  // module resource, #define NAME VALUE, and #pragma, which is ignored.
  bool Directives() {
    while (PeekChar('#')) {
      ++m_pos;
      const size_t end = std::min(m_text.find('\n', m_pos), m_text.size());
      const std::string_view line = m_text.substr(m_pos, end - m_pos);
      // Stops on the newline instead of after it, so that the next SkipSpace counts the line.
      m_pos = end;
      if (!Directive(line)) return false;
    }
    return true;
  }

  // Reads every directive of an included file; nothing else may stand in it.
  bool Definitions() {
    if (!Directives()) return false;
    SkipSpace();
    return m_pos == m_text.size() || Fail("expected a # line");
  }

  bool Directive(std::string_view line) {
    // A parser limited to this one line keeps a #define without a value from taking its value from
    // the next line. It gets the current line number so its errors point at the right place; those
    // are passed on with Adopt, since Fail would add a second line prefix.
    Parser words(line, m_names, m_depth);
    words.m_line = m_line;
    std::string directive;
    if (!words.Word(directive)) return Adopt(words.m_error);
    if (directive == "pragma") return true;
    if (directive == "define") {
      std::string name;
      int value = 0;
      if (!(words.Word(name) && words.Number(value))) return Adopt(words.m_error);
      // A later #define replaces an earlier one. The value was resolved on reading: after "#define
      // A 5" and "#define B A", B stays 5 even if A is redefined.
      m_names.insert_or_assign(name, value);
    } else if (directive == "include") {
      WideString file;
      if (!words.String(file)) return Adopt(words.m_error);
      if (!Include(ToUtf8(file))) return false;
    } else {
      return Fail("unknown directive #" + directive);
    }
    words.SkipSpace();
    return words.m_pos == line.size() || Fail("text after #" + directive);
  }

  bool Include(const std::string& file) {
    // Drops any directory: "res/ids.h" becomes "ids.h". Without a separator, npos + 1 wraps to 0
    // and the whole name is kept.
    const std::string name = file.substr(file.find_last_of("/\\") + 1);
    std::span<const std::uint8_t> data = FindResource("HEADER", name);
    if (data.empty() || m_depth >= kMaxIncludeDepth) return Fail("cannot include " + file);
    Parser included({reinterpret_cast<const char*>(data.data()), data.size()}, m_names, m_depth + 1);
    if (included.Definitions()) return true;
    return Fail(file + ": " + included.m_error);
  }

  bool Control(DialogControl& c) {
    std::string word;
    if (!Word(word)) return false;
    if (word == "CONTROL") {
      std::string className;
      WideString wideClass;
      // Order of the general form: caption, id, class, style, rectangle. Unlike the short
      // statements, the style comes before the rectangle and is required.
      bool ok = String(c.caption) && Comma() && Number(c.id) && Comma() && String(wideClass) && Comma() &&
                Style(WS_CHILD | WS_VISIBLE, c.style) && Comma() && Rect(c.x, c.y, c.width, c.height);
      c.className = ToUtf8(wideClass);
      return ok;
    }
    for (const Statement& s : kStatements) {
      if (word != s.keyword) continue;
      c.className = s.className;
      c.style = WS_CHILD | WS_VISIBLE | s.style;
      if (s.hasCaption && !(String(c.caption) && Comma())) return false;
      if (!(Number(c.id) && Comma() && Rect(c.x, c.y, c.width, c.height))) return false;
      if (PeekChar(',')) {
        Skip();
        // The defaults are passed by value, so using c.style for both arguments is sound. EDITTEXT
        // starts at 0x50810000; "NOT WS_BORDER | ES_AUTOHSCROLL" clears 0x00800000 and sets 0x80,
        // giving 0x50010080.
        return Style(c.style, c.style);
      }
      return true;
    }
    return Fail("unknown control statement " + word);
  }

  // Style expression: names and numbers joined by "|"; "NOT name" clears bits of the defaults.
  bool Style(std::uint32_t defaults, std::uint32_t& style) {
    style = defaults;
    do {
      // The loop condition only looks at the bar; it is consumed here.
      if (PeekChar('|')) Skip();
      bool negate = false;
      if (Peek("NOT")) {
        Skip();
        negate = true;
      }
      std::uint32_t value = 0;
      SkipSpace();
      if (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
        int n = 0;
        if (!Number(n)) return false;
        value = static_cast<std::uint32_t>(n);
      } else {
        std::string name;
        if (!Word(name)) return false;
        auto found = StyleNames().find(name);
        if (found == StyleNames().end()) return Fail("unknown style " + name);
        value = found->second;
      }
      // Terms apply from left to right and NOT covers just the term after it, so a name following
      // a NOT can set the same bit again.
      style = negate ? (style & ~value) : (style | value);
    } while (PeekChar('|'));
    return true;
  }

  bool Rect(int& x, int& y, int& w, int& h) {
    return Number(x) && Comma() && Number(y) && Comma() && Number(w) && Comma() && Number(h);
  }

  // Counts lines as it passes newlines. A // comment is skipped up to its newline, which the next
  // round then counts.
  void SkipSpace() {
    while (m_pos < m_text.size()) {
      if (std::isspace(static_cast<unsigned char>(m_text[m_pos]))) {
        if (m_text[m_pos] == '\n') ++m_line;
        ++m_pos;
      } else if (m_text.substr(m_pos, 2) == "//") {
        while (m_pos < m_text.size() && m_text[m_pos] != '\n') ++m_pos;
      } else {
        break;
      }
    }
  }

  // Moves past blanks but leaves the keyword itself unread. The character after it must not
  // continue a word, so "END" does not match "ENDING" or "END_X".
  bool Peek(std::string_view keyword) {
    SkipSpace();
    if (m_text.substr(m_pos, keyword.size()) != keyword) return false;
    size_t end = m_pos + keyword.size();
    return end == m_text.size() || !(std::isalnum(static_cast<unsigned char>(m_text[end])) || m_text[end] == '_');
  }

  bool PeekChar(char c) {
    SkipSpace();
    return m_pos < m_text.size() && m_text[m_pos] == c;
  }

  // Steps over the word or character that Peek or PeekChar found.
  void Skip() {
    // Relies on a successful peek just before: m_pos must be on a character, as there is no bounds
    // check here.
    if (std::isalpha(static_cast<unsigned char>(m_text[m_pos]))) {
      std::string ignored;
      Word(ignored);
    } else {
      ++m_pos;
    }
  }

  bool Keyword(std::string_view keyword) {
    if (!Peek(keyword)) return Fail("expected " + std::string(keyword));
    m_pos += keyword.size();
    return true;
  }

  bool Comma() {
    if (!PeekChar(',')) return Fail("expected ,");
    ++m_pos;
    return true;
  }

  bool Word(std::string& word) {
    SkipSpace();
    size_t start = m_pos;
    while (m_pos < m_text.size() && (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_'))
      ++m_pos;
    if (start == m_pos) return Fail("expected a name");
    word = std::string(m_text.substr(start, m_pos - start));
    return true;
  }

  // A number, or a name that a #define or the built-in names give a number.
  bool Number(int& value) {
    SkipSpace();
    if (m_pos < m_text.size() && (std::isalpha(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_')) {
      std::string name;
      Word(name);
      const Names& table = m_names.contains(name) ? m_names : BuiltInNames();
      auto found = table.find(name);
      if (found == table.end()) return Fail("unknown identifier " + name);
      value = found->second;
      return true;
    }
    const char* begin = m_text.data() + m_pos;
    const char* end = m_text.data() + m_text.size();
    int base = 10;
    if (end - begin > 2 && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X')) {
      begin += 2;
      base = 16;
    }
    long long parsed = 0;
    auto [next, ec] = std::from_chars(begin, end, parsed, base);
    // Accepts the signed and the unsigned 32-bit range together, which is why parsing uses long
    // long. A style such as 0x80000000 fits, and 4294967295 and -1 both end up as -1 in the int.
    if (ec != std::errc() || parsed < -2147483648LL || parsed > 4294967295LL) return Fail("expected a number");
    value = static_cast<int>(static_cast<std::uint32_t>(parsed));
    m_pos = static_cast<size_t>(next - m_text.data());
    return true;
  }

  // A quoted UTF-8 string; "" stands for one quote.
  bool String(WideString& value) {
    if (!PeekChar('"')) return Fail("expected a quoted text");
    std::string bytes;
    ++m_pos;
    while (true) {
      if (m_pos >= m_text.size()) return Fail("unterminated text");
      // Doubled quotes are the only escape: "Say ""hi""" reads as Say "hi", while a backslash
      // stays an ordinary character. Bytes are collected first and converted together, because one
      // UTF-8 character can span several of them.
      char c = m_text[m_pos++];
      if (c == '"') {
        if (m_pos < m_text.size() && m_text[m_pos] == '"') {
          bytes += '"';
          ++m_pos;
          continue;
        }
        break;
      }
      bytes += c;
    }
    value = FromUtf8(bytes);
    return true;
  }

  // The result is false in every case, so callers can write "return Fail(...)" or "condition ||
  // Fail(...)".
  bool Fail(const std::string& what) { return Adopt("line " + std::to_string(m_line) + ": " + what); }

  // Keeps the first error, which already says where it is.
  bool Adopt(const std::string& error) {
    if (m_error.empty()) m_error = error;
    return false;
  }

  std::string_view m_text;
  // Shared with the nested parsers, which add their definitions straight to it.
  Names& m_names;
  int m_depth;
  size_t m_pos = 0;
  int m_line = 1;
  std::string m_error;
};

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text, std::string* error) {
  // A fresh table for each call, so definitions never carry over from one template to the next.
  Parser::Names names;
  return Parser(text, names).Parse(error);
}

DialogTemplate LoadDialogTemplate(int id) {
  std::span<const std::uint8_t> data = FindResource("DIALOG", std::to_string(id));
  // Reported when no data was found; a failed parse overwrites it with the parser's message.
  std::string error = "no such resource";
  std::optional<DialogTemplate> dialog;
  if (!data.empty()) dialog = ParseDialogTemplate({reinterpret_cast<const char*>(data.data()), data.size()}, &error);
  if (dialog) return *dialog;
  // A template is built into the module: failing to read one is a build fault, not a user's.
  std::fprintf(stderr, "dialog template %d: %s\n", id, error.c_str());
  return {};
}

}  // namespace platform
