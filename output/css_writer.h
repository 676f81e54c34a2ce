#pragma once

#include <string_view>

#include "output/value_format.h"
#include "platform/wide_string.h"

// Appends CSS rules in the page layout: selector lines, "{", declarations indented by three spaces,
// "}", every line ended by CR LF.
class CssWriter {
 public:
  explicit CssWriter(WideString& out) : m_strOut(out) {}

  // Opens a rule; selectors holds its selector lines separated by "\n".
  CssWriter& Rule(std::string_view selectors) {
    size_t start = 0;
    for (size_t end = selectors.find('\n');; end = selectors.find('\n', start)) {
      Line(selectors.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    Line("{");
    return *this;
  }
  CssWriter& End() {
    Line("}");
    return *this;
  }

  // Starts a declaration line with its fixed text; the pieces below continue it; Done() ends it.
  CssWriter& Begin(std::string_view text) {
    AppendAscii(m_strOut, "   ");
    return Text(text);
  }
  CssWriter& Text(std::string_view text) {
    AppendAscii(m_strOut, text);
    return *this;
  }
  CssWriter& Int(int n) {
    AppendInteger(m_strOut, n);
    return *this;
  }
  CssWriter& Hex(ColorRef c) {
    AppendHexColor(m_strOut, c);
    return *this;
  }
  CssWriter& Rgba(ColorRef c, int alpha) {
    AppendRgbaColor(m_strOut, c, alpha);
    return *this;
  }
  CssWriter& FontSize(int points) {
    AppendFontSize(m_strOut, points);
    return *this;
  }
  CssWriter& Done(std::string_view text) {
    AppendAscii(m_strOut, text);
    AppendAscii(m_strOut, "\r\n");
    return *this;
  }
  // A whole declaration of the form "name: <n>px;".
  CssWriter& Px(std::string_view name, int n) { return Begin(name).Int(n).Done("px;"); }
  // A whole declaration of the form "name: #RRGGBB;".
  CssWriter& Color(std::string_view name, ColorRef c) { return Begin(name).Hex(c).Done(";"); }

  WideString& Out() { return m_strOut; }

 private:
  void Line(std::string_view text) {
    AppendAscii(m_strOut, text);
    AppendAscii(m_strOut, "\r\n");
  }

  WideString& m_strOut;
};
