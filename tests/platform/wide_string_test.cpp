#include "platform/wide_string.h"

#include <gtest/gtest.h>

#include <utility>  // std::pair

namespace {

TEST(WideText, Utf8RoundTripsAndReplacesBadBytes) {
  const std::u16string text = u"a\u00e4\u20ac\U0001F3B5z";
  EXPECT_EQ(platform::ToUtf8(text), "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x8E\xB5z");
  EXPECT_EQ(platform::FromUtf8(platform::ToUtf8(text)), text);
  EXPECT_EQ(platform::FromUtf8("x\xFFy"), u"x\uFFFDy");
  EXPECT_EQ(platform::FromUtf8("\xE2\x82"), u"\uFFFD\uFFFD");                 // cut short
  EXPECT_EQ(platform::FromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");                 // overlong
  EXPECT_EQ(platform::ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");  // lone surrogate
}

TEST(WideText, CaseFolding) {
  // The simple mapping, one code point for one, whatever the system or its locale.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"MP3|Media", u"mp3|media"},
      {u"\u00C4RGER", u"\u00e4rger"},
      {u"\u0130", u"i"},                               // capital I with dot above: no combining dot follows
      {u"\u1E9E", u"\u00DF"},                          // capital sharp s
      {u"\u2126", u"\u03C9"},                          // ohm sign
      {u"\u212A", u"k"},                               // kelvin sign
      {u"\u03A3\u039F\u03A3", u"\u03C3\u03BF\u03C3"},  // no final-sigma rule
      {u"\U00010400x", u"\U00010428x"},                // a pair of surrogates
      {u"\u00DF\u0131A", u"\u00DF\u0131a"},            // no mapping
  };
  for (const auto& [text, lower] : cases) EXPECT_EQ(platform::ToLower(text), lower) << platform::ToUtf8(text);
  EXPECT_EQ(platform::ToLower(std::u16string{0xD800, u'A'}), (std::u16string{0xD800, u'a'}));  // a lone surrogate
  EXPECT_TRUE(platform::EqualsNoCase(u"Glyphicons Halflings", u"glyphicons halflings"));
  EXPECT_FALSE(platform::EqualsNoCase(u"abc", u"abd"));
}

}  // namespace
