#include "icons/glyph_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "core/quorvex_extension.h"
#include "platform/wide_string.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::FromUtf8;
using platform::ToUtf8;

constexpr char kFontAwesomeFile[] = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
constexpr char kMaterialFile[] = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

constexpr std::uint8_t S = kPathPointStart;
constexpr std::uint8_t L = kPathPointLine;
constexpr std::uint8_t B = kPathPointBezier;
constexpr std::uint8_t Z = kPathPointClose;

struct PathCase {
  std::vector<IntPoint> points;
  std::vector<std::uint8_t> types;
  const char* data;
};

TEST(SvgPathData, WritesCommandsAsThePlatformMarksPoints) {
  const PathCase cases[] = {
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {S, L, L, L | Z}, "M0 0 L10 0 L10 10 L0 10Z "},
      {{{0, 0}, {10, 0}, {10, 10}, {1, 2}, {3, 4}, {5, 6}, {7, 8}},
       {S, L, L | Z, S, B, B, B | Z},
       "M0 0 L10 0 L10 10Z  M1 2 C3 4, 5 6, 7 8"},
      // A figure closed by a curve gets its "Z " only when another figure follows.
      {{{0, 0}, {1, 1}, {2, 2}, {0, 0}, {5, 5}, {6, 6}},
       {S, B, B, B | Z, S, L | Z},
       "M0 0 C1 1, 2 2, 0 0 Z M5 5 L6 6Z "},
      // Dash-mode and marker bits do not count; other types write nothing.
      {{{-5, 7}, {1, 2}, {3, 4}, {9, 9}, {8, 8}},
       {S | kPathPointDashMode, L | kPathPointMarker, 0x02, S | Z, L | Z | kPathPointDashMode},
       "M-5 7 L1 2 L8 8Z "},
      // A curve without its three points writes nothing.
      {{{0, 0}, {1, 1}, {2, 2}}, {S, B, B}, "M0 0"},
      {{}, {}, ""},
  };
  for (const PathCase& c : cases) EXPECT_EQ(ToUtf8(WriteSvgPathData(c.points, c.types)), c.data) << c.data;
}

struct PlaceCase {
  std::vector<OutlinePoint> points;
  std::vector<std::pair<int, int>> placed;
};

TEST(GlyphOutlinePlacement, ShiftsToTheOriginAndCentresNarrowOutlines) {
  const PlaceCase cases[] = {
      // Rounded (halves up), moved to 0, then centred by (1024 - 201) / 2 and (1024 - 199) / 2.
      {{{100.4, 200.6}, {300.5, 400.49}}, {{412, 413}, {613, 612}}},
      // As wide as the square or wider: moved to the origin only.
      {{{-50, 0}, {1050, 300}}, {{0, 0}, {1100, 300}}},
      {{{0, 0}, {1024, 10}}, {{0, 0}, {1024, 10}}},
      // The shift per axis is at most 1000.
      {{{1500, 1200}, {1600, 1300}}, {{962, 662}, {1062, 762}}},
      {{}, {}},
  };
  for (const PlaceCase& c : cases) {
    OutlinePath path{c.points, std::vector<std::uint8_t>(c.points.size(), L)};
    std::vector<std::pair<int, int>> placed;
    for (const IntPoint& p : PlaceGlyphOutline(path)) placed.emplace_back(p.x, p.y);
    EXPECT_EQ(placed, c.placed);
  }
}

// The numbers of path data, and its command letters in order.
struct ParsedPath {
  std::string letters;
  std::vector<int> xs;
  std::vector<int> ys;
};

ParsedPath Parse(const std::string& data) {
  ParsedPath parsed;
  const std::regex token(R"([MLCZ]|-?\d+)");
  bool isX = true;
  for (auto it = std::sregex_iterator(data.begin(), data.end(), token); it != std::sregex_iterator(); ++it) {
    const std::string t = it->str();
    if (std::isalpha(static_cast<unsigned char>(t[0]))) {
      parsed.letters += t;
    } else {
      (isX ? parsed.xs : parsed.ys).push_back(std::stoi(t));
      isX = !isX;
    }
  }
  return parsed;
}

// A font library with Font Awesome's font (and Material Icons' when installed), as the host lays it out.
class IconSvg : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kFontAwesomeFile)) GTEST_SKIP() << "fonts-font-awesome is not installed";
    Place(kFontAwesomeFile, "Font Awesome/fontawesome-webfont.ttf");
    if (fs::exists(kMaterialFile)) Place(kMaterialFile, "Material Icons/MaterialIcons-Regular.ttf");
    m_object.SetFontLibraryFolder(FromUtf8(m_root + "/").c_str(), FromUtf8(m_root + "/Font Awesome/").c_str());
  }
  // A copy: Wine makes no symbolic links.
  void Place(const std::string& target, const std::string& relative) {
    fs::create_directories(fs::path(m_root + "/" + relative).parent_path());
    fs::copy_file(target, m_root + "/" + relative);
  }
  std::string Svg(const char16_t* library, const char16_t* icon) {
    m_object.m_strIconFontName = library;
    return ToUtf8(m_object.GetIconSVG(icon));
  }

  testing_support::ScratchFolder m_scratch{"plumora-icon-svg"};
  std::string m_root = m_scratch.Path();
  CQuorvexExtension m_object;
};

TEST_F(IconSvg, PlayIsAClosedFigureCentredInTheSquare) {
  const std::string data = Svg(u"Font Awesome", u"play");
  ParsedPath path = Parse(data);
  ASSERT_FALSE(path.xs.empty()) << data;
  EXPECT_EQ(data.rfind("M", 0), 0u) << data;
  EXPECT_EQ(std::count(path.letters.begin(), path.letters.end(), 'M'), 1) << data;
  // Closed: by "Z " after a straight edge, or (here) by a curve that ends where the figure began.
#if !defined(_WIN32)
  // GDI+ leaves the triangle's last straight edge to the figure's close mark, which the path data
  // does not write after a closing curve.
  const bool closedByLine = data.size() > 2 && data.compare(data.size() - 2, 2, "Z ") == 0;
  EXPECT_TRUE(closedByLine || (path.xs.back() == path.xs.front() && path.ys.back() == path.ys.front())) << data;
#endif
  EXPECT_EQ(path.letters.back(), 'C') << data;
  const auto [minX, maxX] = std::minmax_element(path.xs.begin(), path.xs.end());
  const auto [minY, maxY] = std::minmax_element(path.ys.begin(), path.ys.end());
  // The play triangle is narrower than the square: centred both ways, edges within a unit.
  EXPECT_NEAR(*minX + *maxX, 1024, 1);
  EXPECT_NEAR(*minY + *maxY, 1024, 1);
  EXPECT_GT(*maxX - *minX, 600);
  EXPECT_GT(*maxY - *minY, 700);
  EXPECT_GE(*minX, 0);
  EXPECT_LE(*maxY, 1024);
}

TEST_F(IconSvg, LibraryDecidesGlyphAndFont) {
  const std::string play = Svg(u"Font Awesome", u"play");
  EXPECT_EQ(Svg(u"FontAwesome", u"play"), play);
  EXPECT_EQ(Svg(u"Font Awesome", u"Play"), "");  // the table is case-sensitive
  EXPECT_EQ(Svg(u"Font Awesome", u"no-such-icon"), "");
  EXPECT_NE(Svg(u"Font Awesome", u"pause"), play);

  // A library of its own: its map file names the glyph, its folder holds the font.
  fs::create_directories(m_root + "/My Icons");
  std::ofstream(m_root + "/My Icons/map.json") << "{\"icons\": {\"f04b\": {\"name\": \"play\"}}}";
  Place(kFontAwesomeFile, "My Icons/icons.ttf");
  EXPECT_EQ(Svg(u"My Icons", u"play"), play);
  // Names are compared case-sensitively here; without a match the glyph is U+F100.
  EXPECT_EQ(Svg(u"My Icons", u"Play"), Svg(u"Font Awesome", u"angle-double-left"));
}

TEST_F(IconSvg, MaterialIconsAndTheSansSerifFallBack) {
#if defined(_WIN32)
  // Wine's GDI+ lays out no outline from Material Icons, and its prefix has none of the families that
  // stand for the generic sans-serif one.
  if (Svg(u"Material Icons", u"play arrow").empty() && Svg(u"Nowhere", u"a").empty())
    GTEST_SKIP() << "this GDI+ makes no outline of Material Icons or of the generic sans-serif family";
#endif
  if (fs::exists(kMaterialFile)) {
    const std::string play = Svg(u"Material Icons", u"play arrow");
    EXPECT_EQ(play.rfind("M", 0), 0u) << play;
    EXPECT_NE(play, Svg(u"Material Icons", u"pause"));
    EXPECT_EQ(Svg(u"Material Icons", u"no such icon"), Svg(u"Material Icons", u"home"));
  }
  // Without a font file the outline comes from the generic sans-serif font, when it has the glyph.
#if !defined(_WIN32)
  ASSERT_FALSE(SansSerifFontFile().first.empty());
#endif
  EXPECT_EQ(Svg(u"Nowhere", u"a").rfind("M", 0), 0u);
  EXPECT_EQ(Svg(u"Nowhere", u" "), "");  // a space has no outline
  m_object.SetFontLibraryFolder(FromUtf8(m_root + "/").c_str(), u"/no/such/folder/");
  EXPECT_EQ(Svg(u"Font Awesome", u"play"), "");  // sans-serif has no icon at U+F04B
}

}  // namespace
