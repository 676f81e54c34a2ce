/*
 * Checks the path from a file on disk to a track: tags, length, cover and the reasons for refusing
 * a file. The fixture gives each test its own scratch folder and an importer that stores covers
 * below it; tests make real sound files there, attach pictures, import them and compare the track
 * with the stored cover files. The last tests need no files: they check the text helpers and the
 * choice of the default cover folder.
 */
#include "tracks/track_importer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/wide_string.h"
#include "tests/support/audio_files.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::FromUtf8;
using platform::ToUtf8;
using testing_support::AttachPicture;
using testing_support::FakePng;
using testing_support::MakeAudio;

class TrackImporterTest : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return m_scratch.Path() + "/" + name; }
  std::string Covers() const { return Path("data/plumora/covers"); }
  // Counts what lies in the cover folder. The error_code forms keep a folder that does not exist
  // from throwing: the iterator then is the end one and the count is 0, which is what a test that
  // stores no cover expects.
  std::size_t StoredCovers() const {
    std::error_code ignored;
    std::size_t n = 0;
    for (fs::directory_iterator it(Covers(), ignored), end; !ignored && it != end; it.increment(ignored)) ++n;
    return n;
  }

  // Must stay above m_importer: members are made in the order they are declared, and Covers()
  // reads the scratch path while the importer is being made. On leaving, the importer goes first
  // and the folder after it.
  testing_support::ScratchFolder m_scratch{"plumora-tracks"};
  tracks::TrackImporter m_importer{Covers()};
};

TEST_F(TrackImporterTest, ReadsTagsLengthAndEmbeddedCoverOfEachFormat) {
  // ffmpeg writes each format's own kind of tag: ID3v2, MP4 atoms, Vorbis comments, RIFF INFO.
  const struct {
    const char* file;
    testing_support::AudioTags tags;
    const char* title;
    const char* artist;
  } cases[] = {
      {"a.mp3", {"Tagged Song One", "Mp3 Artist", ""}, "Tagged Song One", "Mp3 Artist"},
      {"b.m4a", {"Song | Two", "M4a Artist", ""}, "Song / Two", "M4a Artist"},
      {"c.flac",
       {"Chanson trois \xC3\xA9t\xC3\xA9", "", "Album Artist"},
       "Chanson trois \xC3\xA9t\xC3\xA9",
       "Album Artist"},
      {"d.ogg", {"Vier", "Ogg Artist", ""}, "Vier", "Ogg Artist"},
      {"e.opus", {"Five", "Opus Artist", ""}, "Five", "Opus Artist"},
      {"f.wav", {"Six", "Wav Artist", ""}, "Six", "Wav Artist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = Path(c.file);
    MakeAudio(path, 2.0, c.tags);
    // The file name in the bytes makes each case's picture differ, so a cover stored by an earlier
    // case cannot pass for this one.
    const std::string picture = FakePng(std::string("cover of ") + c.file);
    // MP4 cover art has no picture types: there the first one is the cover.
    if (!fs::path(path).extension().string().ends_with("m4a")) AttachPicture(path, FakePng("not the front one"), false);
    // Attached after the other picture, so the importer has to choose by picture type; taking the
    // first one would fail the comparison of the bytes below.
    AttachPicture(path, picture);
    std::string reason;
    const auto track = m_importer.Import(path, &reason);
    ASSERT_TRUE(track) << reason;
    EXPECT_EQ(ToUtf8(track->audio), path);
    EXPECT_EQ(ToUtf8(track->title), c.title);
    EXPECT_EQ(ToUtf8(track->artist), c.artist);
    EXPECT_EQ(track->lengthSeconds, 2);
    const std::string cover = ToUtf8(track->cover);
    ASSERT_EQ(fs::path(cover).parent_path(), Covers());
    EXPECT_EQ(fs::path(cover).extension(), ".png");
    // 256 bits at 4 bits for each hex digit make 64 digits.
    EXPECT_EQ(fs::path(cover).stem().string().size(), 64u);  // the SHA-256 in hex
    EXPECT_EQ(testing_support::ReadText(cover), picture);
  }
}

TEST_F(TrackImporterTest, TheFirstPictureServesWhenNoneIsTheFrontCover) {
  MakeAudio(Path("a.mp3"), 1.0);
  // Both pictures are of type Other, so only their order can decide between them.
  AttachPicture(Path("a.mp3"), FakePng("first"), false);
  AttachPicture(Path("a.mp3"), FakePng("second"), false);
  EXPECT_EQ(testing_support::ReadText(ToUtf8(m_importer.Import(Path("a.mp3"))->cover)), FakePng("first"));
}

TEST_F(TrackImporterTest, TheSamePictureInTwoFilesIsStoredOnce) {
  for (const char* name : {"one.mp3", "two.flac"}) {
    MakeAudio(Path(name), 1.0);
    AttachPicture(Path(name), FakePng("shared"));
  }
  const WideString first = m_importer.Import(Path("one.mp3"))->cover;
  // The name st_ino is compared later: a file written anew and renamed over the first would have
  // the same path but another inode.
  struct stat before {};
  ASSERT_EQ(stat(ToUtf8(first).c_str(), &before), 0);
  // Another importer, as a later run is, finds the stored picture and leaves it alone.
  tracks::TrackImporter later(Covers());
  EXPECT_EQ(later.Import(Path("two.flac"))->cover, first);
  struct stat after {};
  ASSERT_EQ(stat(ToUtf8(first).c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(StoredCovers(), 1u);
}

TEST_F(TrackImporterTest, FilesReadAtOnceKeepTheirOrderAndShareOneStoredCover) {
  for (const char* name : {"one.mp3", "two.flac"}) {
    MakeAudio(Path(name), 1.0);
    AttachPicture(Path(name), FakePng("shared"));
  }
  // Put between the two audio files, so that a refused file must still take its place: index 1 is
  // handed over with a reason and no track.
  std::ofstream(Path("notes.txt")) << "x";
  const std::vector<std::string> files = {Path("one.mp3"), Path("notes.txt"), Path("two.flac")};
  // The callback fills these vectors without a lock, so it relies on being called for one file at
  // a time.
  std::vector<std::size_t> order;
  std::vector<tracks::ImportResult> results;
  m_importer.ImportInOrder(
      files,
      [&](std::size_t index, tracks::ImportResult&& result) {
        order.push_back(index);
        results.push_back(std::move(result));
        return true;
      },
      2);
  // Ends the test here if a result is absent, before results[0] to results[2] are read.
  ASSERT_EQ(order, (std::vector<std::size_t>{0, 1, 2}));
  ASSERT_TRUE(results[0].track && results[2].track);
  EXPECT_FALSE(results[1].track);
  EXPECT_FALSE(results[1].reason.empty());
  EXPECT_EQ(ToUtf8(results[0].track->audio), files[0]);
  EXPECT_EQ(ToUtf8(results[2].track->audio), files[2]);
  // Both name the one picture, stored whole and with no temporary file left beside it.
  const WideString cover = results[0].track->cover;
  ASSERT_FALSE(cover.empty());
  EXPECT_EQ(results[2].track->cover, cover);
  EXPECT_EQ(StoredCovers(), 1u);
  // 8 signature bytes and the 6 of "shared" make 14; a cover cut short would be smaller.
  EXPECT_EQ(fs::file_size(ToUtf8(cover)), FakePng("shared").size());

  // Stopping hands over nothing after the file that stopped it.
  order.clear();
  m_importer.ImportInOrder(
      files,
      [&](std::size_t index, tracks::ImportResult&&) {
        order.push_back(index);
        return false;
      },
      2);
  // The callback returned false for index 0, so indexes 1 and 2 must not reach it.
  EXPECT_EQ(order, (std::vector<std::size_t>{0}));
}

TEST_F(TrackImporterTest, UntaggedFilesAreTitledByTheirNamesAndTakeTheFolderCover) {
  fs::create_directories(Path("album"));
  // Empty files are enough, as only the chosen path is compared. Cover.JPG must win over the other
  // three names, whatever the case of its letters.
  for (const char* name : {"front.png", "Cover.JPG", "folder.jpeg", "cover.gif"}) std::ofstream(Path("album/") + name);
  // A leading number goes only when a separator follows and some name is left: "03 - Name Here"
  // loses it, while "2Pac Song" and "1999" keep theirs. Only the last extension is cut, so
  // "no.tags.m4a" gives "no.tags". The last file name is written as two literals because B is a
  // hex digit and would otherwise be read as part of the \x01 escape.
  const struct {
    const char* file;
    const char* title;
  } cases[] = {
      {"03 - Name Here.mp3", "Name Here"},
      {"07_name.ogg", "name"},
      {"1. First.flac", "First"},
      {"12 Twelve.wav", "Twelve"},
      {"1999.mp3", "1999"},
      {"2Pac Song.mp3", "2Pac Song"},
      {"no.tags.m4a", "no.tags"},
      {"A \x7F\x01"
       "B.opus",
       "A B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = Path("album/") + c.file;
    MakeAudio(path, 1.0);
    const auto track = m_importer.Import(path);
    ASSERT_TRUE(track);
    EXPECT_EQ(ToUtf8(track->title), c.title);
    EXPECT_EQ(track->artist, u"");
    EXPECT_EQ(ToUtf8(track->cover), Path("album/Cover.JPG"));
  }
  // A folder cover is named where it lies and is not copied into the store.
  EXPECT_EQ(StoredCovers(), 0u);
}

TEST_F(TrackImporterTest, RefusesWhatIsNoAudioFileAndKeepsWhatTagLibCannotRead) {
  std::ofstream(Path("notes.txt")) << "hello";
  std::ofstream(Path("junk.mp3")) << "not really sound";
  fs::create_directories(Path("folder.mp3"));
  // This file does exist, so its refusal below comes from the separator in its name and not from a
  // missing file.
  std::ofstream(Path("a|b.mp3")) << "x";
  const struct {
    const char* file;
    const char* reason;
  } refused[] = {
      {"notes.txt", "not an audio file (by its extension)"},
      {"gone.mp3", "no such file"},
      {"folder.mp3", "a folder with no audio files"},
      {"a|b.mp3", "its path holds \"|\", which separates a track's fields"},
  };
  for (const auto& c : refused) {
    // Made anew for each case, so that a reason left by the one before cannot match.
    std::string reason;
    EXPECT_FALSE(m_importer.Import(Path(c.file), &reason)) << c.file;
    EXPECT_EQ(reason, c.reason) << c.file;
  }
  const auto junk = m_importer.Import(Path("junk.mp3"));
  ASSERT_TRUE(junk);
  // The entry holds the path, the title taken from the file name and two empty fields, since
  // nothing could be read from the content.
  EXPECT_EQ(junk->Entry(), FromUtf8(Path("junk.mp3")) + u"|junk||");
  EXPECT_EQ(junk->lengthSeconds, -1);
}

// A playlist's path with a NUL names no file: the system would open the one before the NUL.
TEST_F(TrackImporterTest, APathWithANulIsNeverRead) {
  MakeAudio(Path("real.wav"), 2);
  // Shows first that the file can be read, so that the -1 below can only come from what is added
  // to its path.
  ASSERT_EQ(tracks::ReadLengthSeconds(Path("real.wav")), 2);
  // The NUL is added as a string of length 1; a literal "\0" would end at once and add nothing.
  EXPECT_EQ(tracks::ReadLengthSeconds(Path("real.wav") + std::string(1, '\0') + "/x.wav"), -1);
}

TEST(TrackText, DropsControlCharactersAndReplacesTheSeparator) {
  // Traced: the bar becomes a slash; tab, line feed, U+0001 and the space after them shrink to one
  // space, as do U+007F, U+0085 and their space. The last character takes two UTF-16 units, and
  // both must survive.
  EXPECT_EQ(tracks::CleanTagText(u"a|b\t\n\x01 c\x7F\x85 \u00E9\u4E2D\U0001F3B5"), u"a/b c \u00E9\u4E2D\U0001F3B5");
}

TEST(TrackText, FormatsLengthsAsMinutesAndSeconds) {
  EXPECT_EQ(tracks::FormatLength(-1), u"");
  EXPECT_EQ(tracks::FormatLength(0), u"0:00");
  EXPECT_EQ(tracks::FormatLength(205), u"3:25");
  EXPECT_EQ(tracks::FormatLength(3599), u"59:59");
  // 3662 seconds are 1 hour, 1 minute and 2 seconds. Minutes get two digits only once there is an
  // hour before them: 205 gives 3:25.
  EXPECT_EQ(tracks::FormatLength(3600 + 62), u"1:01:02");
}

TEST(CoverFolder, FollowsXdgDataHome) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied at once, because setenv may make the text that getenv returned invalid. Afterwards
  // saved only tells whether the variable was set.
  const std::string restore = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(tracks::DefaultCoverFolder(), "/srv/data/plumora/covers");
  setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the base directory rules say
  // Keeps HOME as it is, or gives it a value if it has none, since the expected path below is
  // built from it.
  setenv("HOME", getenv("HOME") ? getenv("HOME") : "/home/x", 1);
  EXPECT_EQ(tracks::DefaultCoverFolder(), std::string(getenv("HOME")) + "/.local/share/plumora/covers");
  // A variable that was not set is removed again instead of being left empty, so later tests see
  // the environment as it was.
  if (saved)
    setenv("XDG_DATA_HOME", restore.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
