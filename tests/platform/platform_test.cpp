#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>  // flock
#include <sys/stat.h>
#include <sys/sysmacros.h>  // makedev
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/module_resources.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/wide_string.h"
#include "resources/resource_ids.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(WideText, Utf8RoundTripsAndReplacesBadBytes) {
  const std::u16string text = u"a\u00e4\u20ac\U0001F3B5z";
  EXPECT_EQ(platform::ToUtf8(text), "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x8E\xB5z");
  EXPECT_EQ(platform::FromUtf8(platform::ToUtf8(text)), text);
  EXPECT_EQ(platform::FromUtf8("x\xFFy"), u"x\uFFFDy");
  EXPECT_EQ(platform::FromUtf8("\xE2\x82"), u"\uFFFD\uFFFD");                 // cut short
  EXPECT_EQ(platform::FromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");                 // overlong
  EXPECT_EQ(platform::ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");  // lone surrogate
}

TEST(WideText, CaseFolding) {
  // The simple mapping, one code point for one, whatever the system or its locale.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"MP3|Media", u"mp3|media"},
      {u"\u00C4RGER", u"\u00e4rger"},
      {u"\u0130", u"i"},                               // capital I with dot above: no combining dot follows
      {u"\u1E9E", u"\u00DF"},                          // capital sharp s
      {u"\u2126", u"\u03C9"},                          // ohm sign
      {u"\u212A", u"k"},                               // kelvin sign
      {u"\u03A3\u039F\u03A3", u"\u03C3\u03BF\u03C3"},  // no final-sigma rule
      {u"\U00010400x", u"\U00010428x"},                // a pair of surrogates
      {u"\u00DF\u0131A", u"\u00DF\u0131a"},            // no mapping
  };
  for (const auto& [text, lower] : cases) EXPECT_EQ(platform::ToLower(text), lower) << platform::ToUtf8(text);
  EXPECT_EQ(platform::ToLower(std::u16string{0xD800, u'A'}), (std::u16string{0xD800, u'a'}));  // a lone surrogate
  EXPECT_TRUE(platform::EqualsNoCase(u"Glyphicons Halflings", u"glyphicons halflings"));
  EXPECT_FALSE(platform::EqualsNoCase(u"abc", u"abd"));
}

TEST(ModuleResources, FoundByTypeAndNameWithoutRegardToCase) {
  auto js = platform::FindModuleResource(ModuleInstance(), "js", "plumora.min.js");
  EXPECT_GT(js.size(), 100u);
  EXPECT_EQ(platform::FindModuleResource(ModuleInstance(), "JS", "PLUMORA.MIN.JS").data(), js.data());
  EXPECT_GT(platform::FindModuleResource(ModuleInstance(), "Css", "Plumora.Css").size(), 100u);
  EXPECT_TRUE(platform::FindModuleResource(ModuleInstance(), "CSS", "PLUMORA.MIN.JS").empty());
  EXPECT_FALSE(platform::FindResource("bitmap", std::to_string(IDB_PLACEHOLDER)).empty());  // through the search chain
}

TEST(Bitmaps, DecodeOnlyWhatTheyCan) {
  HBITMAP placeholder = platform::LoadBitmapResource(IDB_PLACEHOLDER);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->width, 32);
  EXPECT_EQ(placeholder->bitsPerPixel, 8);
  EXPECT_EQ(placeholder->pixels[0], 0xFFC0C0C0u);  // silver
  platform::DeleteBitmap(placeholder);
  EXPECT_EQ(platform::LoadBitmapResource(1), nullptr);
  auto bytes = platform::FindResource("BITMAP", std::to_string(IDB_TOOLBAR));
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 60);
  EXPECT_EQ(platform::DecodeBmp(cut), nullptr);  // pixel data missing
  // Windows keeps a bitmap resource without the file header: the same pixels, with a palette or without.
  for (int id : {IDB_TOOLBAR, IDB_PLACEHOLDER}) {
    const auto file = platform::FindResource("BITMAP", std::to_string(id));
    HBITMAP whole = platform::DecodeBmp(file);
    HBITMAP headerless = platform::DecodeBmp(file.subspan(14));
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(headerless, nullptr);
    EXPECT_EQ(headerless->pixels, whole->pixels) << id;
    EXPECT_EQ(platform::DecodeBmp(file.subspan(14, file.size() - 15)), nullptr) << id;  // one byte short
    platform::DeleteBitmap(whole);
    platform::DeleteBitmap(headerless);
  }
  const std::uint8_t notBmp[64] = {'P', 'K'};
  EXPECT_EQ(platform::DecodeBmp(notBmp), nullptr);
}

class Files : public testing::Test {
 protected:
  std::size_t Entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), {})); }
  testing_support::ScratchFolder m_scratch{"plumora-files"};
  std::string m_dir = m_scratch.Path();
};

TEST_F(Files, AtomicWritesReplaceWholeOrLeaveTheOldFile) {
  std::string path = m_dir + "/w.bin";
  ASSERT_TRUE(platform::WriteFileAtomic(path, "old", 3));
  ASSERT_TRUE(platform::WriteFileAtomic(path, "new!", 4));
  EXPECT_EQ(platform::ReadWholeFile(path), (std::vector<std::uint8_t>{'n', 'e', 'w', '!'}));
  EXPECT_EQ(Entries(), 1u);  // no temporary file left

  std::string error;
  EXPECT_FALSE(platform::WriteFileAtomic(m_dir + "/missing/w.bin", "x", 1, &error));
  EXPECT_NE(error.find("missing/w.bin"), std::string::npos);

  // Copying a folder fails and leaves the target as it was, with no temporary file.
  EXPECT_FALSE(platform::CopyFileAtomic(m_dir, path, &error));
  EXPECT_FALSE(platform::CopyFileAtomic(m_dir + "/nothing", path, &error));
  EXPECT_EQ(platform::ReadWholeFile(path)->size(), 4u);
  EXPECT_EQ(Entries(), 1u);

  std::string copy = m_dir + "/copy.bin";
  ASSERT_TRUE(platform::CopyFileAtomic(path, copy));
  EXPECT_EQ(platform::ReadWholeFile(copy), platform::ReadWholeFile(path));
  EXPECT_EQ(fs::status(copy).permissions() & fs::perms::others_read, fs::perms::others_read);
}

// Records what the file operations report, one line each.
class Recorder : public platform::FileObserver {
 public:
  void Written(const std::string& source, const std::string& target, std::uint64_t bytes) override {
    lines.push_back("wrote " + source + ">" + target + " " + std::to_string(bytes));
  }
  void Current(const std::string& source, const std::string& target) override {
    lines.push_back("current " + source + ">" + target);
  }
  void Failed(const std::string& source, const std::string& target, platform::FileFailure failure,
              const std::string& detail) override {
    const char* kinds[] = {"source", "folder", "target"};
    lines.push_back(std::string("failed ") + kinds[static_cast<int>(failure)] + " " + source + ">" + target);
    EXPECT_FALSE(detail.empty());
  }
  std::vector<std::string> lines;
};

TEST_F(Files, ReportWhatWasWrittenAndWhichPartFailed) {
  Recorder recorder;
  const std::string a = m_dir + "/a.bin";
  const std::string b = m_dir + "/b.bin";
  {
    platform::ScopedFileObserver observing(recorder);
    ASSERT_TRUE(platform::WriteFileAtomic(a, "abc", 3));
    ASSERT_TRUE(platform::CopyFileAtomic(a, b));
    EXPECT_FALSE(platform::CopyFileAtomic(m_dir + "/none", b));
    EXPECT_FALSE(platform::CopyFileAtomic(m_dir, b));               // a folder is no source
    EXPECT_FALSE(platform::CopyFileAtomic(a, a + "/under/c.bin"));  // a file where a folder should be
    EXPECT_FALSE(platform::WriteFileAtomic(m_dir + "/missing/c.bin", "x", 1));
  }
  platform::WriteFileAtomic(a, "again", 5);  // no longer observed
  EXPECT_EQ(recorder.lines, (std::vector<std::string>{
                                "wrote >" + a + " 3",
                                "wrote " + a + ">" + b + " 3",
                                "failed source " + m_dir + "/none>" + b,
                                "failed source " + m_dir + ">" + b,
                                "failed folder " + a + ">" + a + "/under/c.bin",
                                "failed folder >" + m_dir + "/missing/c.bin",
                            }));
}

// The quick check: a copy is current while both sides keep their size and time; the resources'
// writer compares bytes.
TEST_F(Files, WritesOnlyWhatIsNotCurrent) {
  Recorder recorder;
  const std::string a = m_dir + "/a.bin";
  const std::string b = m_dir + "/b.bin";
  ASSERT_TRUE(platform::WriteFileAtomic(a, "abc", 3));
  platform::ScopedFileObserver observing(recorder);
  using platform::WriteOutcome;
  EXPECT_EQ(platform::CopyFileUnlessCurrent(a, b), WriteOutcome::kWritten);
  EXPECT_EQ(platform::CopyFileUnlessCurrent(a, b), WriteOutcome::kCurrent);
  EXPECT_EQ(platform::CopyFileUnlessCurrent(m_dir + "/none", b), WriteOutcome::kFailed);
  EXPECT_EQ(platform::WriteFileUnlessSame(a, "abc", 3), WriteOutcome::kCurrent);
  EXPECT_EQ(platform::WriteFileUnlessSame(a, "abd", 3), WriteOutcome::kWritten);
  EXPECT_EQ(platform::WriteFileUnlessSame(a, "", 0), WriteOutcome::kWritten);
  EXPECT_EQ(platform::WriteFileUnlessSame(a, "", 0), WriteOutcome::kCurrent);
  EXPECT_EQ(platform::WriteFileUnlessSame(m_dir, "x", 1), WriteOutcome::kFailed);  // a folder is never current
  EXPECT_EQ(recorder.lines, (std::vector<std::string>{
                                "wrote " + a + ">" + b + " 3",
                                "current " + a + ">" + b,
                                "failed source " + m_dir + "/none>" + b,
                                "current >" + a,
                                "wrote >" + a + " 3",
                                "wrote >" + a + " 0",
                                "current >" + a,
                                "failed target >" + m_dir,
                            }));
}

// A folder, a FIFO, a link and (as root) a character device: never read, waited on or replaced.
TEST_F(Files, OnlyRegularFilesAreReadOrReplaced) {
  std::string file = m_dir + "/file.bin";
  ASSERT_TRUE(platform::WriteFileAtomic(file, "good", 4));
  std::vector<std::string> others = {m_dir + "/folder", m_dir + "/fifo", m_dir + "/link"};
  fs::create_directory(others[0]);
  ASSERT_EQ(mkfifo(others[1].c_str(), 0666), 0);
  fs::create_symlink(file, others[2]);
  if (geteuid() == 0) {
    others.push_back(m_dir + "/zero");  // reads without end, like the system's
    ASSERT_EQ(mknod(others.back().c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
  }
  for (const std::string& other : others) {
    const auto type = fs::symlink_status(other).type();
    std::string error;
    EXPECT_FALSE(platform::WriteFileAtomic(other, "x", 1, &error)) << other;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(platform::CopyFileAtomic(file, other, &error)) << other;
    EXPECT_EQ(fs::symlink_status(other).type(), type) << other;  // left as it was
    if (type == fs::file_type::symlink) continue;                // reading follows a link to its file
    EXPECT_FALSE(platform::ReadWholeFile(other, &error)) << other;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(platform::CopyFileAtomic(other, m_dir + "/copy.bin", &error)) << other;
    std::uint64_t size = 0;
    EXPECT_FALSE(platform::ReadFileHead(other, 16, size, &error)) << other;
  }
  EXPECT_EQ(platform::ReadWholeFile(others[2]), platform::ReadWholeFile(file));
  EXPECT_EQ(Entries(), others.size() + 1);  // nothing copied, no temporary file left

  std::uint64_t size = 0;
  EXPECT_EQ(platform::ReadFileHead(file, 2, size), (std::vector<std::uint8_t>{'g', 'o'}));
  EXPECT_EQ(size, 4u);
}

// A replacement keeps what the user set on the file; a read-only file is not replaced at all.
TEST_F(Files, ReplacingKeepsModeAndOwnerAndRefusesReadOnlyFiles) {
  const std::string path = m_dir + "/w.bin";
  const std::string copy = m_dir + "/copy.bin";
  ASSERT_TRUE(platform::WriteFileAtomic(path, "old", 3));
  ASSERT_TRUE(platform::WriteFileAtomic(copy, "old", 3));
  for (mode_t mode : {0600, 0640, 0664, 02750}) {
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    ASSERT_EQ(chmod(copy.c_str(), mode), 0);
    ASSERT_TRUE(platform::WriteFileAtomic(path, "new", 3));
    ASSERT_TRUE(platform::CopyFileAtomic(path, copy));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    ASSERT_EQ(stat(copy.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
  }
  if (geteuid() == 0) {  // only root may give a file away
    ASSERT_EQ(chown(path.c_str(), 4321, 8765), 0);
    ASSERT_EQ(chmod(path.c_str(), 02750), 0);  // which the change of owner cleared
    ASSERT_TRUE(platform::WriteFileAtomic(path, "new", 3));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 02750u);
  }
  // Read-only for everyone, root included.
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  std::string error;
  EXPECT_FALSE(platform::WriteFileAtomic(path, "lost", 4, &error));
  EXPECT_EQ(error, path + " is read-only; it was left alone");
  EXPECT_FALSE(platform::CopyFileAtomic(copy, path, &error));
  EXPECT_EQ(platform::ReadWholeFile(path), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
  // The question asked before work depends on a write gets the same answers, and writes nothing.
  EXPECT_FALSE(platform::CanWriteFileAtomic(path, &error));
  EXPECT_EQ(error, path + " is read-only; it was left alone");
  EXPECT_TRUE(platform::CanWriteFileAtomic(copy));
  EXPECT_TRUE(platform::CanWriteFileAtomic(m_dir + "/new.bin"));
  EXPECT_FALSE(platform::CanWriteFileAtomic(m_dir + "/missing/new.bin"));
  EXPECT_EQ(Entries(), 2u);
}

// A hard link is replaced like any file: its other names keep the old bytes.
TEST_F(Files, ReplacingAHardLinkLeavesItsOtherNames) {
  const std::string path = m_dir + "/w.bin";
  const std::string other = m_dir + "/other.bin";
  ASSERT_TRUE(platform::WriteFileAtomic(path, "old", 3));
  ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
  ASSERT_TRUE(platform::WriteFileAtomic(path, "new", 3));
  EXPECT_EQ(platform::ReadWholeFile(path), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
  EXPECT_EQ(platform::ReadWholeFile(other), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
}

// What a killed writer leaves is ours to remove; a live writer's temporary file and anything not of
// our pattern stay.
TEST_F(Files, TheFirstWriteIntoAFolderRemovesStaleTemporaryFiles) {
  const std::vector<std::string> stale = {".w.bin.plumora-tmp-Avo9od", ".big.mp3.plumora-tmp-x1Y2z3"};
  const std::vector<std::string> kept = {".w.bin.plumora-tmp-live00", "w.bin.plumora-tmp-abcdef", ".w.bin.tmp-abcdef",
                                         ".w.bin.plumora-tmp-toolong"};
  for (const auto& names : {stale, kept})
    for (const std::string& name : names) std::ofstream(m_dir + "/" + name) << "partial";
  const int live = open((m_dir + "/" + kept[0]).c_str(), O_RDONLY);
  ASSERT_GE(live, 0);
  ASSERT_EQ(flock(live, LOCK_EX), 0);
  ASSERT_TRUE(platform::WriteFileAtomic(m_dir + "/other.bin", "x", 1));
  close(live);
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(m_dir + "/" + name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(m_dir + "/" + name)) << name;
  EXPECT_EQ(Entries(), kept.size() + 1);
}

// The system stops a path at its first NUL: "secret\0/x.mp3" would open secret itself.
TEST_F(Files, APathWithANulIsNeverOpened) {
  const std::string secret = m_dir + "/secret";
  ASSERT_TRUE(platform::WriteFileAtomic(secret, "private", 7));
  const std::string named = secret + std::string(1, '\0') + "/x.mp3";
  const std::string copy = m_dir + "/copy.mp3";
  std::string error;
  std::uint64_t size = 0;
  EXPECT_FALSE(platform::ReadWholeFile(named, &error));
  EXPECT_EQ(error, platform::kNulInPath);
  EXPECT_FALSE(platform::ReadFileHead(named, 4, size));
  EXPECT_FALSE(platform::CopyFileAtomic(named, copy, &error));
  EXPECT_EQ(error, "cannot read " + secret + "\\0/x.mp3: " + platform::kNulInPath);
  EXPECT_FALSE(platform::IsCurrentCopy(named, secret));
  // As a target, the NUL would replace the file before it.
  EXPECT_FALSE(platform::WriteFileAtomic(named, "x", 1));
  EXPECT_FALSE(platform::CopyFileAtomic(secret, named));
  EXPECT_EQ(platform::WriteFileUnlessSame(named, "private", 7), platform::WriteOutcome::kFailed);
  EXPECT_EQ(platform::ReadWholeFile(secret), (std::vector<std::uint8_t>{'p', 'r', 'i', 'v', 'a', 't', 'e'}));
  EXPECT_EQ(Entries(), 1u);
}

}  // namespace
