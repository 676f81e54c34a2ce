/*
 * Publishes playlists into a scratch folder and checks which files land where, with which bytes
 * and times. Each test builds a CQuorvexExtension, sets its playlist and folder rules, calls
 * CopyFiles and compares the resulting folder tree with an exact set of names, so a stray file
 * fails a test just as a missing one does. One test calls WriteResourceFile directly with a small
 * resource table of its own. The CopyOnce tests publish twice and tell a skipped file from a
 * rewritten one by its inode.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>

#include "core/publishing.h"
#include "tests/publishing/publishing_fixture.h"
#include "tests/support/case_name.h"

namespace publishing_test {
namespace {

using Files = std::set<std::string>;

// One row of the folder table: the "extension|folder" rules and whether a root folder is set go
// in, and the exact contents of out/ and root/ are expected back.
struct FolderCase {
  const char* name;
  std::vector<std::u16string> publishFolders;
  bool withRoot;
  Files inOutput;
  Files inRoot;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// failure messages instead of its raw bytes.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class CopyFilesFolders : public PublishingTest, public testing::WithParamInterface<FolderCase> {};

// With a root folder set, the playlist's files go below root/ while the script and style sheet
// stay below out/. The folder rules apply within whichever of the two a file belongs to.
TEST_P(CopyFilesFolders, PutsEveryFileWhereTheFolderRulesSay) {
  const FolderCase& c = GetParam();
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = {Entry("src/song.mp3", "src/cover.png")};
  StringList folders(c.publishFolders);
  object.SetPublishFolders(folders);
  object.SetRootFolder(c.withRoot ? WidePath("root/").c_str() : u"");
  fs::create_directories(Path("out"));

  EXPECT_EQ(object.CopyFiles(WidePath("out/").c_str(), u""), 1);
  EXPECT_EQ(FilesBelow("out"), c.inOutput);
  EXPECT_EQ(FilesBelow("root"), c.inRoot);
}

// In ListWithoutRoot, "mp3|Media" puts the song in media/, so folder names are lower-cased, and
// "JS" still matches plumora.min.js, so the extension's case does not matter. No rule names png or
// css, and those two files stay at the top of out/. In RootAndList, "png|images" acts below root/
// and "css|styles" below out/.
INSTANTIATE_TEST_SUITE_P(
    Publishing, CopyFilesFolders,
    testing::Values(
        FolderCase{"NoListNoRoot", {}, false, {"song.mp3", "cover.png", "plumora.min.js", "plumora.css"}, {}},
        FolderCase{"ListWithoutRoot",
                   {u"mp3|Media", u"JS|Scripts"},
                   false,
                   {"media/song.mp3", "cover.png", "scripts/plumora.min.js", "plumora.css"},
                   {}},
        FolderCase{"RootWithoutList", {}, true, {"plumora.min.js", "plumora.css"}, {"song.mp3", "cover.png"}},
        FolderCase{"RootAndList",
                   {u"mp3|media", u"png|images", u"css|styles"},
                   true,
                   {"plumora.min.js", "styles/plumora.css"},
                   {"media/song.mp3", "images/cover.png"}}),
    CaseName);

TEST_F(PublishingTest, CopyFilesPassesOverWebAddressesEmptyFieldsAndMissingFiles) {
  CQuorvexExtension object;
  // The scheme is recognised in any letter case, and the two fields of an entry are judged
  // separately: the second entry's song is copied although its cover is a web address. The last
  // element is a bare empty string, not an entry with empty fields.
  object.m_settings.m_arrPlaylist = {
      Entry("https://media.example/a.mp3", "HTTP://media.example/a.jpg"),
      Entry("src/song.mp3", "Https://media.example/b.jpg"),
      Entry("", "src/cover.png"),
      Entry("src/missing.mp3", ""),
      u"",
  };
  // Skipped and missing files do not lower the result; it is still 1.
  EXPECT_EQ(object.CopyFiles(WidePath("out/").c_str(), u""), 1);
  EXPECT_EQ(FilesBelow("out"), (Files{"song.mp3", "cover.png", "plumora.min.js", "plumora.css"}));
  EXPECT_EQ(Read("out/song.mp3"), "ID3 song bytes");
  EXPECT_EQ(Read("out/cover.png"), "PNG cover bytes");
}

TEST_F(PublishingTest, SamplePlaylistWritesOnlyTheTwoResourcesByteForByte) {
  CQuorvexExtension object;
  // Makes sure the playlist is not empty, since otherwise the absence of media files in out/ would
  // prove nothing.
  ASSERT_EQ(object.m_settings.m_arrPlaylist.size(), 5u);
  EXPECT_EQ(object.CopyFiles(WidePath("out/").c_str(), u""), 1);
  EXPECT_EQ(FilesBelow("out"), (Files{"plumora.min.js", "plumora.css"}));
  // Reads in binary so that the comparison is byte for byte. A file that cannot be opened yields
  // an empty string.
  auto source = [](const char* name) {
    std::ifstream in(std::string(PLUMORA_SOURCE_DIR) + "/resources/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Guards the comparison below against an expected text that is empty only because the source
  // file could not be opened.
  ASSERT_FALSE(source("plumora.min.js").empty());
  EXPECT_EQ(Read("out/plumora.min.js"), source("plumora.min.js"));
  EXPECT_EQ(Read("out/plumora.css"), source("plumora.css"));
}

TEST_F(PublishingTest, CopyFilesWritesTheSoundScriptBesideTheRuntimeForAWaveform) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = {};
  // The waveform setting alone adds the third file here, as the playlist is empty. Both scripts
  // follow the "js" rule, while the style sheet, which has no rule, stays at the top.
  object.m_settings.m_bWaveformProgress = 1;
  StringList folders{u"js|scripts"};
  object.SetPublishFolders(folders);
  EXPECT_EQ(object.CopyFiles(WidePath("out/").c_str(), u""), 1);
  EXPECT_EQ(FilesBelow("out"), (Files{"scripts/plumora.min.js", "scripts/plumora-sound.min.js", "plumora.css"}));
  std::ifstream in(std::string(PLUMORA_SOURCE_DIR) + "/resources/plumora-sound.min.js", std::ios::binary);
  EXPECT_EQ(Read("out/scripts/plumora-sound.min.js"), std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST_F(PublishingTest, WriteResourceFileNamesTheFileAfterTheResource) {
  // The newline, zero and 0xFF bytes would expose a text-mode conversion or a copy that stops at
  // the first zero.
  static const unsigned char kBytes[] = {'a', '\n', 0, 'b', 0xFF};
  // The entry of null pointers ends the table.
  static const platform::ResourceEntry kEntries[] = {{"TXT", "Hello.TXT", kBytes, sizeof kBytes},
                                                     {nullptr, nullptr, nullptr, 0}};
  const platform::ResourceModule module{kEntries};
  fs::create_directories(Path("x"));

  // Trailing separators of either kind collapse into one.
  EXPECT_TRUE(WriteResourceFile(u"hello.txt", u"txt", WidePath("x//"), &module));
  // A backslash is an ordinary file name character on POSIX systems, so finding the single file in
  // x/ shows that it was taken as a separator. It also shows that the written name is lower-cased,
  // however the caller spells it.
  EXPECT_TRUE(WriteResourceFile(u"HELLO.TXT", u"TXT", WidePath("x\\"), &module));
  EXPECT_EQ(FilesBelow("x"), (Files{"hello.txt"}));
  // The explicit length of 5 is needed: without it the string would end at the zero byte, after
  // two characters.
  EXPECT_EQ(Read("x/hello.txt"), std::string("a\n\0b\xFF", 5));

  // Three ways to fail: an unknown name, a known name under another type, and a folder that does
  // not exist.
  EXPECT_FALSE(WriteResourceFile(u"other.txt", u"TXT", WidePath("x/"), &module));
  EXPECT_FALSE(WriteResourceFile(u"hello.txt", u"JS", WidePath("x/"), &module));
  EXPECT_FALSE(WriteResourceFile(u"hello.txt", u"TXT", WidePath("no/such/folder/"), &module));
  EXPECT_EQ(FilesBelow("x"), (Files{"hello.txt"}));

  // An empty folder is the current one.
  std::string previous = fs::current_path();
  // The current folder belongs to the whole process, so it is put back below before anything else
  // runs.
  fs::current_path(Path("x"));
  // Removes the earlier copy, so that the final read can only see what the next call wrote.
  fs::remove("hello.txt");
  EXPECT_TRUE(WriteResourceFile(u"hello.txt", u"TXT", u"", &module));
  fs::current_path(previous);
  EXPECT_EQ(Read("x/hello.txt"), std::string("a\n\0b\xFF", 5));
}

// A write that fails part way (here: past the file-size limit) must leave the previous file whole
// and no temporary file behind, and publishing goes on with the next file.
TEST_F(PublishingTest, FailedWritesKeepThePreviousFiles) {
  Write("src/song.mp3", std::string(64 * 1024, 's'));
  Write("out/song.mp3", "old song");
  Write("out/plumora.min.js", "old script");
  Write("out/plumora.css", "old style");
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = {Entry("src/song.mp3", "src/cover.png")};

  // The size limit and the ignored signal would affect every later test in this process, so they
  // are set in a child only.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default SIGXFSZ ends the process. When it is ignored, a write past the limit fails with
    // an error that the code under test can handle.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{2048, 2048};  // below the song and both resources
    setrlimit(RLIMIT_FSIZE, &limit);
    // The exit code carries the result, because an assertion failing in the child would not reach
    // the parent. _exit also skips the exit handlers and buffered output inherited from the
    // parent.
    _exit(object.CopyFiles(WidePath("out/").c_str(), u"") == 1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  // The exact set also shows that no temporary file was left behind.
  EXPECT_EQ(FilesBelow("out"), (Files{"song.mp3", "cover.png", "plumora.min.js", "plumora.css"}));
  EXPECT_EQ(Read("out/song.mp3"), "old song");
  EXPECT_EQ(Read("out/plumora.min.js"), "old script");
  EXPECT_EQ(Read("out/plumora.css"), "old style");
  EXPECT_EQ(Read("out/cover.png"), "PNG cover bytes");  // small enough to pass
}

// What each publish leaves of a file, by identity: a rename over the target gives a new inode.
struct Stamp {
  // Differs after a replacement by rename even when bytes, size and time are all the same.
  ino_t inode;
  timespec modified;
  std::uintmax_t size;
};

// The helpers are made public because the change functions in the table below are lambdas outside
// the class; they receive a const CopyOnce&, which is why the methods here are const.
class CopyOnce : public PublishingTest {
 public:
  using PublishingTest::Path;
  using PublishingTest::Read;
  using PublishingTest::Write;

  Stamp StampOf(const std::string& relative) const {
    struct stat st {};
    // ASSERT_EQ cannot be used in a function that returns a value. After a failure the zeroed
    // structure is returned.
    EXPECT_EQ(stat(Path(relative).c_str(), &st), 0) << relative;
    return {st.st_ino, st.st_mtim, static_cast<std::uintmax_t>(st.st_size)};
  }
  // Moves a file's modification time by seconds, past any time-stamp granularity.
  void Age(const std::string& relative, int seconds) const {
    auto path = Path(relative);
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
  }
  // Builds a new object for each call, so a second publish cannot rely on anything the first
  // object remembered.
  int Publish() const {
    CQuorvexExtension object;
    object.m_settings.m_arrPlaylist = {Entry("src/song.mp3", "src/cover.png")};
    return object.CopyFiles(WidePath("out/").c_str(), u"");
  }
};

TEST_F(CopyOnce, ACopyTakesItsSourcesTimeAndAnUnchangedPublishWritesNothing) {
  // With the source an hour old, a copy that merely kept its time of writing could not match it.
  Age("src/song.mp3", -3600);
  ASSERT_EQ(Publish(), 1);
  Stamp source = StampOf("src/song.mp3");
  Stamp copy = StampOf("out/song.mp3");
  EXPECT_EQ(copy.modified.tv_sec, source.modified.tv_sec);
  EXPECT_EQ(copy.modified.tv_nsec, source.modified.tv_nsec);

  std::map<std::string, ino_t> before;
  // Records the script and style sheet as well as the media files, so the check below covers
  // everything that was published.
  for (const std::string& f : FilesBelow("out")) before[f] = StampOf("out/" + f).inode;
  ASSERT_EQ(Publish(), 1);
  for (const auto& [f, inode] : before) EXPECT_EQ(StampOf("out/" + f).inode, inode) << f << " was written again";
}

// Between two publishes one side changes; the target is replaced unless it is still current.
struct ChangeCase {
  const char* name;
  // Runs between the two publishes and may alter either the source or the published file.
  std::function<void(const CopyOnce&)> change;
  const char* file;      // below out/
  const char* expected;  // its bytes after the second publish; null: the module's resource
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class CopyOnceChanges : public CopyOnce, public testing::WithParamInterface<ChangeCase> {};

TEST_P(CopyOnceChanges, ReplacesWhatIsNoLongerCurrent) {
  const ChangeCase& c = GetParam();
  ASSERT_EQ(Publish(), 1);
  // Taken before the change, so it holds the bytes the module itself wrote; it is the expected
  // text for rows whose expected field is null.
  std::string resource = Read("out/plumora.css");
  c.change(*this);
  ASSERT_EQ(Publish(), 1);
  EXPECT_EQ(Read(std::string("out/") + c.file), c.expected ? std::string(c.expected) : resource);
}

INSTANTIATE_TEST_SUITE_P(Publishing, CopyOnceChanges,
                         testing::Values(
                             // Same size, new bytes, new time: copied again.
                             ChangeCase{"SourceRewrittenAtTheSameSize",
                                        [](const CopyOnce& t) {
                                          // Both texts are 14 bytes long, so the size gives
                                          // nothing away. The shift of five seconds guarantees a
                                          // different time even if the rewrite falls within the
                                          // same clock tick.
                                          t.Write("src/song.mp3", "ID3 SONG BYTES");
                                          t.Age("src/song.mp3", 5);
                                        },
                                        "song.mp3", "ID3 SONG BYTES"},
                             ChangeCase{"TargetEditedToAnotherSize",
                                        [](const CopyOnce& t) { t.Write("out/cover.png", "edited"); }, "cover.png",
                                        "PNG cover bytes"},
                             ChangeCase{"TargetEditedAtTheSameSizeAndAnotherTime",
                                        [](const CopyOnce& t) {
                                          // Also 14 bytes: only the time shows that the target no
                                          // longer matches its source.
                                          t.Write("out/song.mp3", "ID3 song BYTES");
                                          t.Age("out/song.mp3", 5);
                                        },
                                        "song.mp3", "ID3 song bytes"},
                             // The resources compare by their bytes, whatever their time.
                             ChangeCase{"ResourceEditedAtTheSameSize",
                                        [](const CopyOnce& t) {
                                          std::string css = t.Read("out/plumora.css");
                                          // Picks a letter that differs from the current first
                                          // byte, so the edit always changes the content while
                                          // keeping the size.
                                          css[0] = css[0] == 'x' ? 'y' : 'x';
                                          t.Write("out/plumora.css", css);
                                          t.Age("out/plumora.css", -5);
                                        },
                                        "plumora.css", nullptr},
                             ChangeCase{"ResourceOnlyTouched", [](const CopyOnce& t) { t.Age("out/plumora.css", 5); },
                                        "plumora.css", nullptr},
                             // Gone between the two: the old copy stays.
                             ChangeCase{"SourceVanished", [](const CopyOnce& t) { fs::remove(t.Path("src/song.mp3")); },
                                        "song.mp3", "ID3 song bytes"}),
                         CaseName);

TEST_F(CopyOnce, TheSecondWidgetSharingAFileWritesNothingForIt) {
  CQuorvexExtension first;
  CQuorvexExtension second;
  first.m_settings.m_arrPlaylist = {Entry("src/song.mp3", "")};
  // Shares the song with the first object and names the cover twice, once in the first field and
  // once in the second.
  second.m_settings.m_arrPlaylist = {Entry("src/cover.png", ""), Entry("src/song.mp3", "src/cover.png")};
  ASSERT_EQ(first.CopyFiles(WidePath("out/").c_str(), u""), 1);
  Stamp song = StampOf("out/song.mp3");
  Stamp script = StampOf("out/plumora.min.js");
  ASSERT_EQ(second.CopyFiles(WidePath("out/").c_str(), u""), 1);
  // Unchanged inodes show that the second object left the shared files alone, although it never
  // published them itself.
  EXPECT_EQ(StampOf("out/song.mp3").inode, song.inode);
  EXPECT_EQ(StampOf("out/plumora.min.js").inode, script.inode);
  EXPECT_EQ(Read("out/cover.png"), "PNG cover bytes");
}

}  // namespace
}  // namespace publishing_test
