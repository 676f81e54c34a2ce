/*
 * Checks how a library name turns into a list of "name|code" lines and how one glyph is found in
 * that list. The fixture points an extension object at a scratch folder, so a test writes map
 * files there and reads the outcome through the same object. Built-in names are answered from
 * tables; other names are sought as sub-folders, and a list that would stay empty gets 94 plain
 * characters instead. The glyph look-up keeps its hits in a cache on the object, which one test
 * reads and alters directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/quorvex_extension.h"
#include "icons/icon_library.h"
#include "platform/wide_string.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::FromUtf8;
using platform::ToUtf8;

constexpr char kHomeMap[] =
    "// exported icon map\n"
    "{\"icons\": {\"e900\": {\"name\": \"home\"}, \"e901\": {\"name\": \"r&amp;b &#9835;\"}}}";

// A font library folder with one sub-folder per library, and an object that knows it.
class IconFontMap : public testing::Test {
 protected:
  // The second folder, used for the Font Awesome file name, stays empty here; the last test sets
  // both itself.
  void SetUp() override { m_object.SetFontLibraryFolder(FromUtf8(m_root + "/").c_str(), u""); }

  void Write(const std::string& relative, const std::string& text) {
    // A stream does not create folders, so the parent has to exist first. The unnamed stream
    // closes at the end of its statement, so the file is complete before the object reads it.
    fs::create_directories(fs::path(m_root + "/" + relative).parent_path());
    std::ofstream(m_root + "/" + relative, std::ios::binary) << text;
  }
  // Starts from an empty list each time. That matters because the fall-back characters are only
  // added to an empty list.
  StringList Map(const char16_t* library) {
    StringList list;
    m_object.GetIconFontMap(library, list);
    return list;
  }

  // Must stay above m_root, whose initialiser reads its path; members are initialised in the order
  // they are declared.
  testing_support::ScratchFolder m_scratch{"plumora-icon-map"};
  std::string m_root = m_scratch.Path();
  CQuorvexExtension m_object;
};

// The one place library names are told apart: the map and the outline differ only in "FontAwesome".
TEST(WhichIconLibrary, NamesTheBuiltInLibrariesForMapsAndOutlines) {
  struct Case {
    const char16_t* library;
    IconLibrary map;
    IconLibrary outline;
  };
  // Only the Glyphicons name is matched without regard to case. The other built-in names need
  // their exact spelling, and an unknown or empty name means a folder.
  const Case cases[] = {
      {u"Font Awesome", IconLibrary::kFontAwesome, IconLibrary::kFontAwesome},
      {u"FontAwesome", IconLibrary::kFolder, IconLibrary::kFontAwesome},
      {u"font awesome", IconLibrary::kFolder, IconLibrary::kFolder},
      {u"Material Icons", IconLibrary::kMaterialIcons, IconLibrary::kMaterialIcons},
      {u"material icons", IconLibrary::kFolder, IconLibrary::kFolder},
      {u"Glyphicons Halflings", IconLibrary::kGlyphiconsHalflings, IconLibrary::kGlyphiconsHalflings},
      {u"GLYPHICONS halflings", IconLibrary::kGlyphiconsHalflings, IconLibrary::kGlyphiconsHalflings},
      {u"Ionicons", IconLibrary::kFolder, IconLibrary::kFolder},
      {u"", IconLibrary::kFolder, IconLibrary::kFolder},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WhichIconLibrary(c.library, IconUse::kMap), c.map) << ToUtf8(c.library);
    EXPECT_EQ(WhichIconLibrary(c.library, IconUse::kOutline), c.outline) << ToUtf8(c.library);
  }
}

TEST_F(IconFontMap, BuiltInTables) {
  StringList fa = Map(u"Font Awesome");
  ASSERT_EQ(fa.size(), 636u);
  EXPECT_EQ(fa.front(), u"500px|f26e");
  EXPECT_EQ(fa.back(), u"youtube-square|f166");

  StringList material = Map(u"Material Icons");
  ASSERT_EQ(material.size(), 932u);
  EXPECT_EQ(material.front(), u"3d rotation|e84d");
  EXPECT_EQ(material.back(), u"zoom out map|e56b");

  for (const char16_t* name : {u"Glyphicons Halflings", u"GLYPHICONS halflings"}) {
    StringList glyphicons = Map(name);
    ASSERT_EQ(glyphicons.size(), 260u) << ToUtf8(name);
    EXPECT_EQ(glyphicons[0], u"002a|002a");
    EXPECT_EQ(glyphicons[7], u"e001|e001");
    // The code table holds these two code points twice and the map keeps both rows, which is why
    // the list has 260 lines and not 258.
    EXPECT_EQ(std::count(glyphicons.begin(), glyphicons.end(), u"00a5|00a5"), 2);
    EXPECT_EQ(std::count(glyphicons.begin(), glyphicons.end(), u"20bd|20bd"), 2);
    EXPECT_EQ(glyphicons.back(), u"e260|e260");
  }
}

TEST_F(IconFontMap, FallBackCharactersWithoutAMap) {
  // "FontAwesome" and "material icons" are not the built-in names: they are sought on disk.
  for (const char16_t* library : {u"FontAwesome", u"material icons", u"Nowhere", u""}) {
    StringList list = Map(library);
    // The 94 lines are 26 small letters from index 0, 26 capitals from 26, the digits 1 to 9 and
    // then 0 from 52, and 32 signs from 62.
    ASSERT_EQ(list.size(), 94u) << ToUtf8(library);
    EXPECT_EQ(list[0], u"a|a");
    EXPECT_EQ(list[26], u"A|A");
    EXPECT_EQ(list[52], u"1|1");
    EXPECT_EQ(list[61], u"0|0");
    EXPECT_EQ(list[62], u"`|`");
    EXPECT_EQ(list[67], u"\\|\\");
    // The bar is both the separator and a listed character, so its line is three bars.
    EXPECT_EQ(list[88], u"|||");
    EXPECT_EQ(list[90], u"\"|\"");
    EXPECT_EQ(list[93], u"?|?");
  }
}

TEST_F(IconFontMap, ReadsTheFirstMapFileOfTheLibraryFolder) {
  Write("Home Icons/b.json", kHomeMap);
  Write("Home Icons/c.json", "{\"icons\": {\"e999\": {\"name\": \"other\"}}}");
  // This name sorts before b.json, yet b.json is read: a .json file is preferred to an .ijmap file
  // whatever their names.
  Write("Home Icons/a.ijmap", "{\"icons\": {\"e998\": {\"name\": \"ijmap\"}}}");
  fs::create_directories(m_root + "/Home Icons/a.json");  // a folder is passed over
  EXPECT_EQ(Map(u"Home Icons"), (StringList{u"home|e900", u"r&b \u266b|e901"}));
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Home Icons", u"HOME"), u"\uE900");

  // With no .json file the .ijmap one is used. Its extension and the "icons" key match in any
  // case, and codes under other keys such as "meta" are left out.
  Write("Other/map.IJMAP", "{\"ICONS\": {\"f000\": {\"name\": \"x\"}}, \"meta\": {\"f001\": {\"name\": \"y\"}}}");
  EXPECT_EQ(Map(u"Other"), StringList{u"x|f000"});
}

TEST_F(IconFontMap, ARejectedMapGivesTheFallBackOnlyToAnEmptyList) {
  // The square bracket closes an object, so the text is rejected as a whole; the "home" entry read
  // before it does not reach the list.
  Write("Broken/map.json", "{\"icons\": {\"e900\": {\"name\": \"home\"}]");
  Write("Broken/map.ijmap", kHomeMap);  // only the first file found counts
  EXPECT_EQ(Map(u"Broken").size(), 94u);
  Write("Open/map.json", "{\"icons\": {");
  EXPECT_EQ(Map(u"Open").size(), 94u);

  // A list that already has a line is left as it was when the map is rejected, without the 94
  // characters.
  StringList list{u"kept|0041"};
  m_object.GetIconFontMap(u"Broken", list);
  EXPECT_EQ(list, StringList{u"kept|0041"});
  m_object.GetIconFontMap(u"Font Awesome", list);
  EXPECT_EQ(list.size(), 637u);  // appended, not replaced
}

TEST_F(IconFontMap, LibraryNamesStayInsideTheFontLibrary) {
  // The same folder is used twice: first inside the font library, then, once the library moves to
  // "lib", as its neighbour. The first half shows that the later misses are due to the place and
  // not to the files.
  Write("outside/map.json", kHomeMap);
  Write("outside/font.ttf", "");
  EXPECT_EQ(Map(u"outside").size(), 2u);  // found while inside
  EXPECT_FALSE(m_object.GetIconFontFileName(u"outside").empty());
  m_object.SetFontLibraryFolder(FromUtf8(m_root + "/lib/").c_str(), u"");
  // With "lib" as the base, "x/../../outside" climbs from x to lib to the root and would reach the
  // folder just written. Both kinds of slash, a bare ".." and an absolute path are covered too.
  for (const WideString& name : {WideString(u"../outside"), WideString(u"..\\outside"), WideString(u"x/../../outside"),
                                 WideString(u".."), WideString(u"/") + FromUtf8(m_root) + u"/outside"}) {
    EXPECT_EQ(Map(name.c_str()).size(), 94u) << ToUtf8(name);
    EXPECT_EQ(m_object.GetIconFontFileName(name.c_str()), u"") << ToUtf8(name);
  }
}

TEST_F(IconFontMap, GlyphLookUpIgnoresCaseAndIsCached) {
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Material Icons", u"Home"), u"\uE88A");
  // The key is the library and the icon name as the caller spelt them, joined by a bar.
  ASSERT_EQ(m_object.m_mapGlyphCache.count(u"Material Icons|Home"), 1u);
  // A planted value proves that the second call is answered from the cache and not from the table.
  m_object.m_mapGlyphCache[u"Material Icons|Home"] = u"cached";
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Material Icons", u"Home"), u"cached");
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Material Icons", u"home"), u"\uE88A");  // another key

  EXPECT_EQ(m_object.GetIconFontGlyph(u"Font Awesome", u"PLAY"), u"\uF04B");
  EXPECT_EQ(m_object.GetIconFontGlyph(u"glyphicons halflings", u"e001"), u"\uE001");
  EXPECT_EQ(m_object.GetIconFontGlyph(u"glyphicons halflings", u"002A"), u"*");
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Nowhere", u"q"), u"q");
  // "q|q" is at index 16 and "Q|Q" at 42, so the look-up without regard to case stops at the small
  // letter.
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Nowhere", u"Q"), u"q");  // the first line that matches

  const std::size_t cached = m_object.m_mapGlyphCache.size();
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Font Awesome", u"no-such-icon"), u"");
  // Material names use spaces, so the underscore form is a miss. Here a miss gives an empty text,
  // whereas LookupMaterialIconsGlyph gives the home glyph.
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Material Icons", u"play_arrow"), u"");
  EXPECT_EQ(m_object.m_mapGlyphCache.size(), cached);  // misses are not cached
}

TEST_F(IconFontMap, FontAwesomeFileNameJoinsTheFolderAsGiven) {
  m_object.SetFontLibraryFolder(u"/lib/", u"/fonts/fa/");
  EXPECT_EQ(m_object.GetFontAwesomeFileName(), u"/fonts/fa/fontawesome-webfont.ttf");
  // No slash is added between folder and file name, so the caller has to supply it.
  m_object.SetFontLibraryFolder(u"/lib/", u"/fonts/fa");
  EXPECT_EQ(m_object.GetFontAwesomeFileName(), u"/fonts/fafontawesome-webfont.ttf");
}

}  // namespace
