#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/publishing.h"
#include "tests/publishing/publishing_fixture.h"

namespace publishing_test {
namespace {

using Files = std::set<std::string>;

struct FolderCase {
  const char* name;
  std::vector<std::u16string> publishFolders;
  bool withRoot;
  Files inOutput;
  Files inRoot;
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class CopyFilesFolders : public PublishingTest, public testing::WithParamInterface<FolderCase> {};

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
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

TEST_F(PublishingTest, CopyFilesPassesOverWebAddressesEmptyFieldsAndMissingFiles) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist = {
      Entry("https://media.example/a.mp3", "HTTP://media.example/a.jpg"),
      Entry("src/song.mp3", "Https://media.example/b.jpg"),
      Entry("", "src/cover.png"),
      Entry("src/missing.mp3", ""),
      u"",
  };
  EXPECT_EQ(object.CopyFiles(WidePath("out/").c_str(), u""), 1);
  EXPECT_EQ(FilesBelow("out"), (Files{"song.mp3", "cover.png", "plumora.min.js", "plumora.css"}));
  EXPECT_EQ(Read("out/song.mp3"), "ID3 song bytes");
  EXPECT_EQ(Read("out/cover.png"), "PNG cover bytes");
}

TEST_F(PublishingTest, SamplePlaylistWritesOnlyTheTwoResourcesByteForByte) {
  CQuorvexExtension object;
  ASSERT_EQ(object.m_settings.m_arrPlaylist.size(), 5u);
  EXPECT_EQ(object.CopyFiles(WidePath("out/").c_str(), u""), 1);
  EXPECT_EQ(FilesBelow("out"), (Files{"plumora.min.js", "plumora.css"}));
  auto source = [](const char* name) {
    std::ifstream in(std::string(PLUMORA_SOURCE_DIR) + "/resources/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  ASSERT_FALSE(source("plumora.min.js").empty());
  EXPECT_EQ(Read("out/plumora.min.js"), source("plumora.min.js"));
  EXPECT_EQ(Read("out/plumora.css"), source("plumora.css"));
}

TEST_F(PublishingTest, WriteResourceFileNamesTheFileAfterTheResource) {
  static const unsigned char kBytes[] = {'a', '\n', 0, 'b', 0xFF};
  static const platform::ResourceEntry kEntries[] = {{"TXT", "Hello.TXT", kBytes, sizeof kBytes},
                                                     {nullptr, nullptr, nullptr, 0}};
  const platform::ResourceModule module{kEntries};
  fs::create_directories(Path("x"));

  // Trailing separators of either kind collapse into one.
  EXPECT_TRUE(WriteResourceFile(u"hello.txt", u"txt", WidePath("x//"), &module));
  EXPECT_TRUE(WriteResourceFile(u"HELLO.TXT", u"TXT", WidePath("x\\"), &module));
  EXPECT_EQ(FilesBelow("x"), (Files{"hello.txt"}));
  EXPECT_EQ(Read("x/hello.txt"), std::string("a\n\0b\xFF", 5));

  EXPECT_FALSE(WriteResourceFile(u"other.txt", u"TXT", WidePath("x/"), &module));
  EXPECT_FALSE(WriteResourceFile(u"hello.txt", u"JS", WidePath("x/"), &module));
  EXPECT_FALSE(WriteResourceFile(u"hello.txt", u"TXT", WidePath("no/such/folder/"), &module));
  EXPECT_EQ(FilesBelow("x"), (Files{"hello.txt"}));

  // An empty folder is the current one.
  std::string previous = fs::current_path();
  fs::current_path(Path("x"));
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

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{2048, 2048};  // below the song and both resources
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(object.CopyFiles(WidePath("out/").c_str(), u"") == 1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  EXPECT_EQ(FilesBelow("out"), (Files{"song.mp3", "cover.png", "plumora.min.js", "plumora.css"}));
  EXPECT_EQ(Read("out/song.mp3"), "old song");
  EXPECT_EQ(Read("out/plumora.min.js"), "old script");
  EXPECT_EQ(Read("out/plumora.css"), "old style");
  EXPECT_EQ(Read("out/cover.png"), "PNG cover bytes");  // small enough to pass
}

}  // namespace
}  // namespace publishing_test
