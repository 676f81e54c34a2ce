/*
 * Pins down the text that the integer, font-size and colour formatters write, and the numbers that
 * colour mixing and decimal parsing return. Each test feeds literal inputs straight to one free
 * function, so the tests share no state and can run in any order. Formatted results pass through
 * Utf8 so that they compare with narrow literals.
 */
#include "settings/value_format.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/expected_text.h"

namespace {

using testing_support::Utf8;

// INT_MIN is the delicate case: its positive counterpart does not fit in an int, so negating
// before writing the digits would overflow.
TEST(FormatInteger, WritesLikePrintfD) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {-1, "-1"}, {768, "768"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
  for (auto [n, text] : cases) EXPECT_EQ(Utf8(FormatInteger(n)), text) << n;
}

// Steps wider than one size are checked at both ends, which catches a shifted bound: 29 and 36
// give 48, while 37 already gives 64.
TEST(FormatFontSize, FollowsTheTableAndFallsBackAbove72) {
  const std::pair<int, const char*> cases[] = {
      {INT_MIN, "8"}, {0, "8"},   {6, "8"},   {7, "9.3"}, {8, "11"},   {9, "12"},      {10, "13"},
      {11, "15"},     {12, "16"}, {13, "19"}, {14, "19"}, {15, "21"},  {16, "21"},     {17, "24"},
      {18, "24"},     {19, "27"}, {20, "27"}, {21, "29"}, {22, "29"},  {23, "32"},     {24, "32"},
      {25, "35"},     {26, "35"}, {27, "37"}, {28, "37"}, {29, "48"},  {36, "48"},     {37, "64"},
      {48, "64"},     {49, "96"}, {72, "96"}, {73, "12"}, {100, "12"}, {INT_MAX, "12"}};
  for (auto [points, text] : cases) EXPECT_EQ(Utf8(FormatFontSize(points)), text) << points;
}

TEST(FormatHexColor, WritesRedFromTheLowByte) {
  EXPECT_EQ(Utf8(FormatHexColor(0x000000FF)), "#FF0000");
  EXPECT_EQ(Utf8(FormatHexColor(0x00ABCDEF)), "#EFCDAB");
  EXPECT_EQ(Utf8(FormatHexColor(0x00000000)), "#000000");
  // The top byte is not a channel.
  EXPECT_EQ(Utf8(FormatHexColor(0xFF0A0B0C)), "#0C0B0A");
}

// Alpha is divided by 255 and rounded to two decimals: 2 / 255 = 0.0078 gives 0.01, but 1 / 255 =
// 0.0039 gives 0.00.
TEST(FormatRgbaColor, ScalesAlphaWithoutClamping) {
  const std::pair<int, const char*> cases[] = {{255, "1.00"}, {128, "0.50"}, {64, "0.25"},  {2, "0.01"},
                                               {1, "0.00"},   {0, "0.00"},   {510, "2.00"}, {-255, "-1.00"},
                                               {127, "0.50"}, {191, "0.75"}, {1000, "3.92"}};
  for (auto [alpha, text] : cases)
    EXPECT_EQ(Utf8(FormatRgbaColor(0x00FFFFFF, alpha)), std::string("rgba(255,255,255,") + text + ")") << alpha;
  EXPECT_EQ(Utf8(FormatRgbaColor(0x00F2E3CE, 255)), "rgba(206,227,242,1.00)");
  EXPECT_EQ(Utf8(FormatRgbaColor(0x00000000, 128)), "rgba(0,0,0,0.50)");
}

TEST(MixColors, BlendsPerChannelRoundingDown) {
  // The weight belongs to the first colour, and both products are summed before the division. Low
  // byte: (92 * 45 + 229 * 210) / 255 = 204, or CC. Dividing each product separately would turn
  // the equal FE bytes into 44 + 209 = 253.
  EXPECT_EQ(MixColors(0x00FE875C, 0x00FEF3E5, 45), 0x00FEDFCCu);
  EXPECT_EQ(MixColors(0x00FE875C, 0x00FEF3E5, 255), 0x00FE875Cu);
  EXPECT_EQ(MixColors(0x00FE875C, 0x00FEF3E5, 0), 0x00FEF3E5u);
  // Weights outside 0 to 255 are clamped, unlike the alpha of FormatRgbaColor.
  EXPECT_EQ(MixColors(0x00FE875C, 0x00FEF3E5, -3), 0x00FEF3E5u);
  EXPECT_EQ(MixColors(0x00FE875C, 0x00FEF3E5, 300), 0x00FE875Cu);
  // 255 * 1 / 255 = 1 and 0 * 254 / 255 = 0; the top bytes are dropped.
  EXPECT_EQ(MixColors(0xFF0000FF, 0xFF000000, 1), 0x00000001u);
  EXPECT_EQ(MixColors(0x000000FF, 0x00000000, 128), 0x00000080u);
}

// Leading blanks and one sign are accepted, and reading stops at the first character that is not a
// digit. Text without a number gives 0, so callers cannot tell it from a real zero. Values beyond
// the int range stop at its nearest end.
TEST(ParseDecimal, ReadsAsTheCLibraryDoes) {
  const std::pair<const char16_t*, int> cases[] = {{u"14", 14},
                                                   {u"-8", -8},
                                                   {u"+7", 7},
                                                   {u"  \t 12", 12},
                                                   {u"12px", 12},
                                                   {u"x", 0},
                                                   {u"", 0},
                                                   {u"-", 0},
                                                   {u"- 3", 0},
                                                   {u"--3", 0},
                                                   {u"007", 7},
                                                   {u"3 4", 3},
                                                   {u"2147483647", INT_MAX},
                                                   {u"2147483648", INT_MAX},
                                                   {u"99999999999999999999", INT_MAX},
                                                   {u"-2147483648", INT_MIN},
                                                   {u"-2147483649", INT_MIN},
                                                   {u"-99999999999999999999", INT_MIN}};
  for (auto [text, value] : cases) EXPECT_EQ(ParseDecimal(text), value) << Utf8(text);
}

}  // namespace
