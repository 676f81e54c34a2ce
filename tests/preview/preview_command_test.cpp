/*
 * Runs the preview command as a separate process and judges it by its exit status, its two output
 * streams and the picture it writes. Each test works in a scratch folder held by the fixture, so a
 * picture from one run can be overwritten by, or compared with, the next run in the same test. The
 * last test renders stored widgets and compares them with reference pictures pixel by pixel.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/preview_pictures.h"
#include "tests/support/run_command.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::Quote;
using testing_support::ReadText;
using testing_support::RunCommand;

std::string Harness() { return std::string(PLUMORA_HARNESS_PATH) + " preview"; }

// The casts to unsigned char keep bytes of 0x80 and above from being sign-extended into the higher
// bits. The caller must make sure that at + 3 is inside the string.
std::uint32_t Be32(const std::string& b, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

class PreviewCommand : public ::testing::Test {
 protected:
  // m_scratch must be declared before m_dir, since members are initialised in that order and m_dir
  // asks it for its path.
  testing_support::ScratchFolder m_scratch{"plumora-preview"};
  std::string m_dir = m_scratch.Path();
};

TEST_F(PreviewCommand, WritesAPngOfTheAskedSize) {
  const std::string out = m_dir + "/new.png";
  auto r = RunCommand(Harness() + " - -o " + Quote(out));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "preview: " + out + " (320 x 340 at 96 dpi)\n");
  std::string png = ReadText(out);
  // In a PNG the 8-byte signature is followed by the length and type of the IHDR chunk, so the
  // width is at byte 16 and the height at 20; more than 24 bytes puts both reads in bounds.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(Be32(png, 16), 320u);
  EXPECT_EQ(Be32(png, 20), 340u);

  r = RunCommand(Harness() + " - --out=" + Quote(out) + " --size 400x600 --dpi 144");
  ASSERT_EQ(r.status, 0) << r.err;
  png = ReadText(out);
  EXPECT_EQ(Be32(png, 16), 400u);
  EXPECT_EQ(Be32(png, 20), 600u);

  // "-" is standard output: the image alone, the report on standard error.
  r = RunCommand(Harness() + " - -o - --size 400x600 --dpi 144");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, png);
  EXPECT_EQ(r.err, "preview: - (400 x 600 at 144 dpi)\n");
}

TEST_F(PreviewCommand, RefusesBadArgumentsAndKeepsTheOldFile) {
  const std::string out = m_dir + "/kept.png";
  ASSERT_EQ(RunCommand(Harness() + " - -o " + Quote(out)).status, 0);
  const std::string before = ReadText(out);
  // The first case names no output and the last a folder that does not exist. The others name the
  // kept picture, so a run that wrote before checking its arguments would change the bytes
  // compared at the end.
  for (const std::string& args :
       {std::string("-"), "- -o " + out + " --size 0x10", "- -o " + out + " --size 320", "- -o " + out + " --size ax2",
        "- -o " + out + " --dpi 0", "- -o " + out + " --dpi x", "- extra -o " + out, "- -o " + out + " --colour red",
        m_dir + "/missing.plumora -o " + out, "- -o " + m_dir + "/no/such/folder/x.png"}) {
    auto r = RunCommand(Harness() + " " + args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("plumora preview: "), std::string::npos) << args << ": " << r.err;
  }
  EXPECT_EQ(ReadText(out), before);
}

TEST_F(PreviewCommand, AnswersHelp) {
  auto r = RunCommand(Harness() + " --help");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("usage: plumora preview FILE -o OUT.png [--size WxH] [--dpi N]\n", 0), 0u);
}

// The Windows build's host check compares its pictures with these; a change of the look makes them
// again (scripts/make-preview-fixtures).
TEST_F(PreviewCommand, TheWindowsBuildsReferencePicturesAreTodays) {
  for (const char* name : testing_support::kPreviewFixtures) {
    const std::string out = m_dir + "/" + name + ".png";
    const std::string widget = std::string(PLUMORA_SOURCE_DIR) + "/tests/host_check/fixtures/" + name + ".plumora";
    auto r = RunCommand(Harness() + " " + Quote(widget) + " -o " + Quote(out));
    ASSERT_EQ(r.status, 0) << r.err;
    QImage image(QString::fromStdString(out));
    ASSERT_EQ(image.width(), testing_support::kPreviewWidth);
    ASSERT_EQ(image.height(), testing_support::kPreviewHeight);
    image = image.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y));
    const testing_support::PictureDifference d =
        testing_support::ComparePictures(pixels, testing_support::PreviewFixturePixels(name));
    // Another machine's font rasteriser may smooth an edge differently; the drawing itself stays.
    EXPECT_LE(d.distant, 0.002) << name << ": run scripts/make-preview-fixtures";
  }
}

}  // namespace
