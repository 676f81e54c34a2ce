/*
 * Checks the Font Awesome table, the exact look-up in it, and the way a library name is turned
 * into a font family. The table tests walk the rows and pin their count, codes and order. The
 * fixture tests then follow the family name through its three sources: the family table, the first
 * .ttf file in the library's folder, and finally the library name itself. They build those folders
 * in a scratch directory that the extension object is pointed at.
 */
#include "icons/icon_glyphs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/quorvex_extension.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(FontAwesomeIconTable, HoldsTheRowsOfTheIconSet) {
  // An ASSERT, because the fixed index 635 below is only valid with this count.
  ASSERT_EQ(kFontAwesomeIconCount, 636);
  std::set<std::u16string> names;
  std::map<std::uint16_t, std::set<std::u16string>> byCode;
  for (int i = 0; i < kFontAwesomeIconCount; ++i) {
    // insert reports false for a name already in the set, so this fails at the second row of a
    // repeated name.
    EXPECT_TRUE(names.insert(FontAwesomeIconTable[i].name).second) << "twice: " << i;
    EXPECT_GE(FontAwesomeIconTable[i].codePoint, 0xF000);
    // The upper bound is the code of "font-awesome", which the look-up test below expects as well.
    EXPECT_LE(FontAwesomeIconTable[i].codePoint, 0xF2B4);
    byCode[FontAwesomeIconTable[i].codePoint].insert(FontAwesomeIconTable[i].name);
  }
  // 636 rows share 633 codes: the three codes listed below have two names each, and 633 + 3 = 636.
  EXPECT_EQ(byCode.size(), 633u);
  std::map<std::uint16_t, std::set<std::u16string>> doubled;
  for (const auto& [code, rows] : byCode)
    if (rows.size() > 1) doubled[code] = rows;
  EXPECT_EQ(doubled, (std::map<std::uint16_t, std::set<std::u16string>>{{0xF09A, {u"facebook", u"facebook-f"}},
                                                                        {0xF156, {u"inr", u"rupee"}},
                                                                        {0xF1DB, {u"circle-thin", u"genderless"}}}));
  EXPECT_EQ(std::u16string(FontAwesomeIconTable[0].name), u"500px");
  EXPECT_EQ(FontAwesomeIconTable[0].codePoint, 0xF26E);
  EXPECT_EQ(std::u16string(FontAwesomeIconTable[635].name), u"youtube-square");
  EXPECT_EQ(FontAwesomeIconTable[635].codePoint, 0xF166);
}

// The table is nearly, but not quite, sorted by name. A search that relies on sorted names, such
// as a binary search, could miss rows, so a change to the order or to the look-up has to keep this
// in mind.
TEST(FontAwesomeIconTable, KeepsTheIconListOrderWithItsSevenRuns) {
  std::vector<std::u16string> order;
  for (int i = 0; i < kFontAwesomeIconCount; ++i) order.emplace_back(FontAwesomeIconTable[i].name);
  // A name that is not in the table gives the size of the list, 636. Two missing neighbours then
  // give the same number and fail the test for the next position below.
  auto at = [&](const std::u16string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
  const std::vector<std::vector<std::u16string>> runs = {
      {u"comments", u"comments-o", u"commenting", u"commenting-o"},
      {u"edit", u"edge"},
      {u"fonticons", u"forumbee", u"font-awesome", u"fort-awesome"},
      {u"hourglass-o", u"hourglass-start", u"hourglass-half", u"hourglass-end"},
      {u"opera", u"openid"},
      {u"registered", u"refresh"},
      {u"sign-out", u"sign-language"}};
  // Each name of a run has to stand directly after the one before it, with no other row between
  // them.
  for (const auto& run : runs)
    for (std::size_t i = 1; i < run.size(); ++i) EXPECT_EQ(at(run[i]), at(run[i - 1]) + 1);
  // Apart from the runs, names rise; the hourglass run falls twice.
  int falls = 0;
  // Names are compared by code unit, so "-" sorts before the letters. Six runs fall once, for
  // example "edit" to "edge", and the hourglass run falls from start to half and from half to end:
  // 6 + 2 = 8.
  for (std::size_t i = 1; i < order.size(); ++i)
    if (order[i] < order[i - 1]) ++falls;
  EXPECT_EQ(falls, 8);
}

// Unlike GetIconFontGlyph, this look-up keeps case and does not trim: "Play" and "play " both give
// an empty text. Two names may share one glyph, as "genderless" and "circle-thin" do.
TEST(LookupFontAwesomeGlyph, FindsNamesExactly) {
  const std::map<std::u16string, std::u16string> cases = {{u"play", u"\uF04B"},
                                                          {u"pause", u"\uF04C"},
                                                          {u"step-backward", u"\uF048"},
                                                          {u"step-forward", u"\uF051"},
                                                          {u"repeat", u"\uF01E"},
                                                          {u"random", u"\uF074"},
                                                          {u"font-awesome", u"\uF2B4"},
                                                          {u"genderless", u"\uF1DB"},
                                                          {u"circle-thin", u"\uF1DB"},
                                                          {u"Play", u""},
                                                          {u"", u""},
                                                          {u"play ", u""}};
  for (const auto& [name, glyph] : cases) EXPECT_EQ(LookupFontAwesomeGlyph(name.c_str()), glyph);
  // Null is tested apart from the table of cases, since a string key cannot hold it; it counts as
  // a miss.
  EXPECT_EQ(LookupFontAwesomeGlyph(nullptr), u"");
}

TEST(IconFontFamilyTable, MapsTheLibrariesToTheirFamilies) {
  // The count comes first because the last row is read at index 20.
  ASSERT_EQ(kIconFontFamilyCount, 21);
  EXPECT_EQ(std::u16string(IconFontFamilyTable[0].library), u"Font Awesome");
  EXPECT_EQ(std::u16string(IconFontFamilyTable[0].family), u"FontAwesome");
  EXPECT_EQ(std::u16string(IconFontFamilyTable[20].library), u"Open Iconic");
  EXPECT_EQ(std::u16string(IconFontFamilyTable[20].family), u"Icons iconic");
}

// A font library folder in a fresh temporary directory.
class FontLibrary : public ::testing::Test {
 protected:
  void SetUp() override { m_object.SetFontLibraryFolder(platform::FromUtf8(m_root.string() + "/").c_str(), u""); }

  void Write(const std::string& relative, const std::string& bytes) {
    fs::create_directories((m_root / relative).parent_path());
    std::ofstream(m_root / relative, std::ios::binary) << bytes;
  }
  void CopyFont(const std::string& relative, const fs::path& from) {
    // The folder must exist before the copy. copy_file throws when the target is already there, so
    // a test can copy to a given path only once.
    fs::create_directories((m_root / relative).parent_path());
    fs::copy_file(from, m_root / relative);
  }
  // The expected path is built with forward slashes, the form in which the object returns a file
  // name.
  std::u16string Path(const std::string& relative) {
    return platform::FromUtf8(m_root.generic_string() + "/" + relative);
  }

  // Declared before m_root, which is initialised from it.
  testing_support::ScratchFolder m_scratch{"plumora-fonts"};
  fs::path m_root = m_scratch.Path();
  CQuorvexExtension m_object;
};

// A system font that may not be installed. The tests that use it check for it first, so its
// absence does not make them fail.
const fs::path kLiberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

TEST_F(FontLibrary, TableRowsNeedNoFile) {
  // A font in the library's folder does not count when the table knows the library.
  if (fs::exists(kLiberationSans)) CopyFont("Open Iconic/open-iconic.ttf", kLiberationSans);
  // If the font was copied, its own family would be "Liberation Sans"; getting the table's family
  // shows that the table is asked first. The next library has no folder at all and still gets its
  // family.
  EXPECT_EQ(m_object.GetFamilyName(u"Open Iconic"), u"Icons iconic");
  EXPECT_EQ(m_object.GetFamilyName(u"Font Awesome 5 Regular"), u"Font Awesome 5 Free");
}

TEST_F(FontLibrary, OtherLibrariesTakeTheFamilyTheirFontDeclares) {
  if (!fs::exists(kLiberationSans)) GTEST_SKIP() << "fonts-liberation2 is not installed";
  // The file name is of no weight here: the family is read from inside the font, not taken from
  // "any.ttf".
  CopyFont("font awesome/any.ttf", kLiberationSans);
  // Not the table's "Font Awesome": the comparison keeps case.
  EXPECT_EQ(m_object.GetFamilyName(u"font awesome"), u"Liberation Sans");
}

TEST_F(FontLibrary, FirstTtfFileIsFoundPastDirectoriesAndOtherFiles) {
  // A directory whose name ends in .ttf and sorts first must be passed over, as must the .woff
  // file.
  fs::create_directories(m_root / "Lib/a.ttf");
  Write("Lib/a.woff", "x");
  Write("Lib/C.TTF", "x");
  Write("Lib/b.ttf", "x");
  Write("Lib/d.TTF", "x");
  // Name order without regard to case, as the original platform lists folders.
  EXPECT_EQ(m_object.GetIconFontFileName(u"Lib"), Path("Lib/b.ttf"));
}

TEST_F(FontLibrary, MissingOrUnreadableFontsGiveTheLibraryName) {
  // This file is found by its extension but cannot be read as a font, so the family falls back to
  // the library name.
  Write("Broken/broken.ttf", "not a font");
  fs::create_directories(m_root / "Empty");
  EXPECT_EQ(m_object.GetFamilyName(u"Broken"), u"Broken");
  EXPECT_EQ(m_object.GetIconFontFileName(u"Empty"), u"");
  EXPECT_EQ(m_object.GetFamilyName(u"Empty"), u"Empty");
  EXPECT_EQ(m_object.GetFamilyName(u"Nowhere"), u"Nowhere");
  // An object that was never given a font library folder takes the same way out.
  CQuorvexExtension unset;
  EXPECT_EQ(unset.GetFamilyName(u"Nowhere At All"), u"Nowhere At All");
}

}  // namespace
