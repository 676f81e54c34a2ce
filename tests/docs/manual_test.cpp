#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every picture that the manual and the README show is there.
TEST(ManualTest, ShowsOnlyPicturesThatExist) {
  const fs::path source(PLUMORA_SOURCE_DIR);
  for (const fs::path& page : {source / "docs/manual.html", source / "README.md"}) {
    const std::string text = ReadFile(page);
    ASSERT_FALSE(text.empty()) << page;
    const std::regex picture(R"(<img src="([^"]+)\")");
    int pictures = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), picture), end; it != end; ++it, ++pictures)
      EXPECT_TRUE(fs::is_regular_file(page.parent_path() / (*it)[1].str())) << page << " shows " << (*it)[1];
    EXPECT_GT(pictures, 0) << page;
  }
}

// Help opens the PDF of the module's own name in the module's folder.
TEST(ManualTest, IsPrintedBesideTheModule) {
  if (!PLUMORA_MANUAL_PRINTED) GTEST_SKIP() << "built without chromium";
  const fs::path manual = fs::path(PLUMORA_MODULE_PATH).replace_extension(".pdf");
  const std::string pdf = ReadFile(manual);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-") << manual;
  // Help opens it at the section of the page in front, by these named destinations.
  for (const char* section : {"playlist", "look", "labels", "listener"})
    EXPECT_NE(pdf.find(std::string("/Dest /") + section), std::string::npos) << section;
}

}  // namespace
