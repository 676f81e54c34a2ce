/*
 * Runs the plumora program itself and checks its icons command from outside: the lines it prints,
 * its exit status and which stream carries the message. A last case goes through the call command
 * to reach the icon outline, and needs the Font Awesome font on the machine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/run_command.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Quote;
using testing_support::RunPlumora;

class IconsCommand : public testing::Test {
 protected:
  testing_support::ScratchFolder m_scratch{"plumora-icons-cmd"};
  std::string m_root = m_scratch.Path();
};

TEST_F(IconsCommand, PrintsTheMapLines) {
  auto fa = RunPlumora("icons 'Font Awesome'");
  ASSERT_EQ(fa.status, 0) << fa.err;
  EXPECT_EQ(std::count(fa.out.begin(), fa.out.end(), '\n'), 636);
  // The first two lines are 11 and 12 characters long with their line ends, hence 23.
  EXPECT_EQ(fa.out.substr(0, 23), "500px|f26e\nadjust|f042\n");

  fs::create_directories(m_root + "/Home Icons");
  std::ofstream(m_root + "/Home Icons/map.json") << "{\"icons\": {\"e900\": {\"name\": \"home\"}}}";
  auto own = RunPlumora("icons 'Home Icons' --font-library " + Quote(m_root + "/"));
  ASSERT_EQ(own.status, 0) << own.err;
  EXPECT_EQ(own.out, "home|e900\n");

  // Without the folder option the same library is unknown; the command still succeeds and prints
  // the single-character lines.
  auto fallback = RunPlumora("icons 'Home Icons'");
  ASSERT_EQ(fallback.status, 0) << fallback.err;
  EXPECT_EQ(fallback.out.substr(0, 8), "a|a\nb|b\n");
}

TEST_F(IconsCommand, AnswersHelpAndRejectsBadArguments) {
  auto help = RunPlumora("icons --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: plumora icons LIBRARY", 0), 0u) << help.out;
  auto none = RunPlumora("icons");
  // Wrong usage exits with 2 and explains itself on the error stream, leaving standard output
  // empty for scripts that read it.
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("expected one LIBRARY"), std::string::npos) << none.err;
  auto unknown = RunPlumora("icons 'Font Awesome' --bogus x");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_TRUE(unknown.out.empty());
}

TEST_F(IconsCommand, CallReachesTheIconSvg) {
  const std::string fa = "/usr/share/fonts/truetype/font-awesome/";
  if (!fs::exists(fa + "fontawesome-webfont.ttf")) GTEST_SKIP() << "fonts-font-awesome is not installed";
  auto r = RunPlumora("call - GetIconSVG play --font-library " + Quote(m_root + "/") + " --font-awesome " + Quote(fa));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("M", 0), 0u) << r.out;
  // The figure ends with the curve back to its start point "M901 530".
  EXPECT_EQ(r.out.substr(0, 9), "M901 530 ");
  // Nine characters cover the comma, the space and the end point; a line end after the path would
  // break this match.
  EXPECT_EQ(r.out.substr(r.out.size() - 9), ", 901 530");
}

}  // namespace
