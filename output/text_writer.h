#pragma once

#include <algorithm>  // std::max
#include <cstdint>
#include <cstring>  // std::memcpy

#include "platform/wide_string.h"

// Writes a page text through a pointer into a string sized ahead from an estimate, so that a piece
// costs a bounds check and a copy; the string grows only when the estimate falls short.
class TextWriter {
 public:
  explicit TextWriter(size_t estimate) : m_strText(estimate, u'\0') { Rebase(0); }

  void Append(const char16_t* units, size_t count) {
    char16_t* to = Room(count);
    if (count <= 16)
      CopyShort(to, units, count);
    else
      std::memcpy(to, units, count * sizeof(char16_t));
    m_pPos += count;
  }
  // WideString's spelling of Append, so that one template writes into either.
  void append(const char16_t* units, size_t count) { Append(units, count); }
  // A literal's length is known at compile time, and so is the size of its copy: a short one becomes a
  // few moves; a long one goes to the library's copy, quicker than the string instructions the
  // compiler would emit for it.
  template <size_t N>
  void Append(const char16_t (&fixed)[N]) {
    if constexpr (N - 1 <= kInlineCopy) {
      std::memcpy(Room(N - 1), fixed, (N - 1) * sizeof(char16_t));
      m_pPos += N - 1;
    } else {
      CopyOut(fixed, N - 1);
    }
  }
  void Append(WideStringView text) { Append(text.data(), text.size()); }

  // Returns where the next units go, with room for count of them; Advance(end) takes what was written.
  [[gnu::always_inline]] char16_t* Room(size_t count) {
    if (static_cast<size_t>(m_pEnd - m_pPos) < count) Grow(count);
    return m_pPos;
  }
  void Advance(char16_t* end) { m_pPos = end; }

  // Returns the text written; the writer is empty afterwards.
  WideString Take() {
    m_strText.resize(static_cast<size_t>(m_pPos - m_strText.data()));
    WideString text = std::move(m_strText);
    Rebase(0);
    return text;
  }

 private:
  static constexpr size_t kInlineCopy = 32;

  // Most runs between escaped characters are short: two overlapping copies of a fixed size cost less
  // than a call of the library's copy.
  static void CopyShort(char16_t* to, const char16_t* from, size_t count) {
    auto copyTwice = [&](auto block) {
      constexpr size_t kUnits = sizeof(block) / sizeof(char16_t);
      std::memcpy(&block, from, sizeof block);
      decltype(block) tail;
      std::memcpy(&tail, from + count - kUnits, sizeof tail);
      std::memcpy(to, &block, sizeof block);
      std::memcpy(to + count - kUnits, &tail, sizeof tail);
    };
    if (count >= 8) {
      copyTwice(Block16{});
    } else if (count >= 4) {
      copyTwice(std::uint64_t{});
    } else if (count >= 2) {
      copyTwice(std::uint32_t{});
    } else if (count == 1) {
      *to = *from;
    }
  }
  struct Block16 {
    std::uint64_t low, high;
  };

  // Kept out of line so that the copy's size is not a constant.
  [[gnu::noinline]] void CopyOut(const char16_t* units, size_t count) { Append(units, count); }

  void Rebase(size_t used) {
    m_pPos = m_strText.data() + used;
    m_pEnd = m_strText.data() + m_strText.size();
  }
  [[gnu::noinline, gnu::cold]] void Grow(size_t count) {
    const size_t used = static_cast<size_t>(m_pPos - m_strText.data());
    m_strText.resize(std::max(2 * m_strText.size(), used + count));
    Rebase(used);
  }

  WideString m_strText;
  char16_t* m_pPos = nullptr;
  char16_t* m_pEnd = nullptr;
};
