/*
 * Checks the two built-in code tables, for Material Icons and Glyphicons, together with the
 * Material look-up. The Material rows are walked once to test order, spelling and code range,
 * while names and codes are gathered in sets whose sizes then prove that none repeats. The
 * Glyphicons table has codes only, so its ends and its repeated values are checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "icons/glyphicons_code_table.h"
#include "icons/material_icons_table.h"

namespace {

TEST(MaterialIconsTable, HoldsTheFontsNamesInOrder) {
  ASSERT_EQ(kMaterialIconCount, 932);
  // A few known pairs to catch a table whose names and codes have shifted against each other,
  // which the order and range checks would not notice.
  const std::map<std::u16string, std::uint16_t> telling = {
      {u"3d rotation", 0xE84D}, {u"home", 0xE88A},      {u"play arrow", 0xE037},
      {u"pause", 0xE034},       {u"skip next", 0xE044}, {u"skip previous", 0xE045},
      {u"repeat", 0xE040},      {u"shuffle", 0xE043},   {u"zoom out map", 0xE56B}};
  std::set<std::u16string> names;
  std::set<std::uint16_t> codes;
  for (int i = 0; i < kMaterialIconCount; ++i) {
    const std::u16string name = MaterialIconsTable[i].name;
    const std::uint16_t code = MaterialIconsTable[i].codePoint;
    names.insert(name);
    codes.insert(code);
    EXPECT_GE(code, 0xE000) << i;
    EXPECT_LE(code, 0xEB4C) << i;
    EXPECT_EQ(name.find(u"  "), std::u16string::npos) << i;
    // Words are parted by one space, so a name such as "play_arrow" has no row.
    EXPECT_EQ(name.find(u'_'), std::u16string::npos) << i;
    for (char16_t c : name) {
      EXPECT_FALSE(c >= u'A' && c <= u'Z') << i;
    }
    if (i > 0) {
      // Strictly less: this rejects a repeated name as well as a wrong order.
      EXPECT_LT(std::u16string(MaterialIconsTable[i - 1].name), name) << i;
    }
    if (auto t = telling.find(name); t != telling.end()) {
      EXPECT_EQ(code, t->second) << i;
    }
  }
  EXPECT_EQ(names.size(), 932u);
  EXPECT_EQ(codes.size(), 932u);
  // The loop above compares codes only for names it meets, so a missing name would go unnoticed
  // without this.
  for (const auto& [name, code] : telling) EXPECT_EQ(names.count(name), 1u);
  EXPECT_EQ(std::u16string(MaterialIconsTable[0].name), u"3d rotation");
  EXPECT_EQ(std::u16string(MaterialIconsTable[931].name), u"zoom out map");
}

// A miss, null included, gives the glyph of "home", so a caller cannot tell a miss from a real
// request for that icon.
TEST(MaterialIconsTable, LookupIsCaseSensitiveAndFallsBackToHome) {
  EXPECT_EQ(LookupMaterialIconsGlyph(u"play arrow"), u"\uE037");
  EXPECT_EQ(LookupMaterialIconsGlyph(u"zoom out map"), u"\uE56B");
  EXPECT_EQ(LookupMaterialIconsGlyph(u"no such icon"), u"\uE88A");
  EXPECT_EQ(LookupMaterialIconsGlyph(u"Pause"), u"\uE88A");
  EXPECT_EQ(LookupMaterialIconsGlyph(u"play_arrow"), u"\uE88A");
  EXPECT_EQ(LookupMaterialIconsGlyph(nullptr), u"\uE88A");
}

TEST(GlyphiconsCodeTable, HoldsTheFontsCodePointsWithTwoDoubled) {
  ASSERT_EQ(kGlyphiconsCodeCount, 260);
  const std::uint16_t begin[] = {0x002A, 0x002B, 0x20AC, 0x2212, 0x2601, 0x2709,
                                 0x270F, 0xE001, 0xE002, 0xE003, 0xE005};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(GlyphiconsCodeTable[i], begin[i]) << i;
  EXPECT_EQ(GlyphiconsCodeTable[258], 0xE259);
  EXPECT_EQ(GlyphiconsCodeTable[259], 0xE260);
  std::map<std::uint16_t, int> counts;
  for (int i = 0; i < kGlyphiconsCodeCount; ++i) ++counts[GlyphiconsCodeTable[i]];
  std::map<std::uint16_t, int> doubled;
  for (const auto& [code, n] : counts)
    if (n > 1) doubled[code] = n;
  // With two codes doubled, the 260 rows hold 258 different codes.
  EXPECT_EQ(doubled, (std::map<std::uint16_t, int>{{0x00A5, 2}, {0x20BD, 2}}));
  // Indexing the map adds a zero for an absent code, so this fails both when the code is missing
  // and when it is doubled.
  EXPECT_EQ(counts[0xE227], 1);
}

}  // namespace
