#pragma once

#include <algorithm>  // std::copy

#include "platform/wide_string.h"

// Collects a page text in a string sized ahead from an estimate. Pieces are copied in place, so that
// a fixed piece, whose length the compiler knows, costs a few moves rather than a library call.
class TextWriter {
 public:
  explicit TextWriter(size_t estimate) : m_strText(estimate, u'\0') {}

  // A fixed piece: its length is known where it is written.
  template <size_t N>
  void Append(const char16_t (&fixed)[N]) {
    Append(WideStringView(fixed, N - 1));
  }
  void Append(WideStringView text) {
    if (m_nUsed + text.size() > m_strText.size()) Grow(text.size());
    std::copy(text.begin(), text.end(), m_strText.data() + m_nUsed);
    m_nUsed += text.size();
  }

  // Returns the text written; the writer is empty afterwards.
  WideString Take() {
    m_strText.resize(m_nUsed);
    m_nUsed = 0;
    return std::move(m_strText);
  }

 private:
  // Makes room for count more units when the estimate falls short.
  void Grow(size_t count);

  WideString m_strText;
  size_t m_nUsed = 0;
};
