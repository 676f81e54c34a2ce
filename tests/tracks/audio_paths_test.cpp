/*
 * Checks how tracks orders path texts and how it turns a path into the list of files to import.
 * The comparison is tested alone on pairs of strings; the expansion runs on a real tree in a
 * scratch folder, where the same number order shows in the expected list.
 */
#include "tracks/audio_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scratch_folder.h"

namespace {

TEST(NaturalCompare, SortsNumbersByValue) {
  const struct {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"2.mp3", "10.mp3", -1},
      {"track 9", "track 10", -1},
      {"007", "7", -1},  // equal value: bytes decide
      {"B", "a", 1},
      {"a", "B", -1},
      {"disc 1/10", "disc 1/9", 1},
      {"x", "x", 0},
      {"x", "x1", -1},
  };
  for (const auto& c : cases) {
    const int r = tracks::NaturalCompare(c.a, c.b);
    // Only the sign of r is compared: (r > 0) - (r < 0) turns 5 into 1, -5 into -1 and 0 into 0.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " against " << c.b;
  }
}

TEST(ExpandAudioPaths, WalksFoldersInNaturalOrderAndKeepsOnlyAudio) {
  testing_support::ScratchFolder scratch;
  const std::string root = scratch.Path() + "/album";
  std::filesystem::create_directories(root + "/CD 2");
  std::filesystem::create_directories(root + "/CD 10");
  for (const char* name :
       {"10 Ten.mp3", "2 Two.FLAC", "1 One.ogg", "cover.jpg", "notes.txt", "CD 2/b.wav", "CD 10/a.opus"})
    std::ofstream(root + "/" + name) << "x";
  // A folder's own files come before those of its subfolders, and CD 2 before CD 10, which plain
  // byte order would reverse.
  const std::vector<std::string> expected = {root + "/1 One.ogg", root + "/2 Two.FLAC", root + "/10 Ten.mp3",
                                             root + "/CD 2/b.wav", root + "/CD 10/a.opus"};
  EXPECT_EQ(tracks::ExpandAudioPaths(root), expected);
  // A file, audio or not, is left for the importer to judge.
  EXPECT_EQ(tracks::ExpandAudioPaths(root + "/notes.txt"), std::vector<std::string>{root + "/notes.txt"});
  EXPECT_TRUE(tracks::ExpandAudioPaths(root + "/CD 2/../CD 10/a.opus").size() == 1);
}

}  // namespace
