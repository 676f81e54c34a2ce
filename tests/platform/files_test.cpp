#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>  // std::sort
#include <cstring>    // std::memcpy
#include <filesystem>
#include <fstream>

#include "tests/support/scratch_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>       // flock
#include <sys/sysmacros.h>  // makedev
#include <sys/wait.h>       // waitpid
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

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
#ifndef _WIN32
  EXPECT_EQ(fs::status(copy).permissions() & fs::perms::others_read, fs::perms::others_read);
#endif
}

// Paths are UTF-8 on every system: on Windows they reach the wide API, never the ANSI code page.
TEST_F(Files, NamesAreUtf8) {
  const std::string name = "M\xC3\xBCsik \xE6\x97\xA5\xE6\x9C\xAC.bin";  // "Müsik 日本.bin"
  ASSERT_TRUE(platform::WriteFileAtomic(m_dir + "/" + name, "abc", 3));
  ASSERT_TRUE(platform::CopyFileAtomic(m_dir + "/" + name, m_dir + "/" + name + ".copy"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(m_dir)) {
    const std::u8string utf8 = entry.path().filename().u8string();
    names.emplace_back(utf8.begin(), utf8.end());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{name, name + ".copy"}));
  EXPECT_EQ(platform::ReadWholeFile(m_dir + "/" + name + ".copy")->size(), 3u);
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

#ifndef _WIN32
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

// A replaced file keeps its extended attributes and its access control list exactly (the entry of
// another user and the mask, which the group bits of the mode must not overwrite); as its owner and,
// when the test runs as root, as an ordinary user too.
TEST_F(Files, AReplacedFileKeepsItsAttributesAndAccessControlList) {
  auto entry = [](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
    std::string bytes(8, '\0');
    std::memcpy(&bytes[0], &tag, 2);
    std::memcpy(&bytes[2], &perm, 2);
    std::memcpy(&bytes[4], &id, 4);
    return bytes;
  };
  const std::uint32_t version = 2;
  const std::uint32_t none = UINT32_MAX;
  // user::rw-, user:nobody:rw-, group::r--, mask::rw-, other::r-- in the kernel's own form.
  const std::string acl = std::string(reinterpret_cast<const char*>(&version), 4) + entry(0x01, 6, none) +
                          entry(0x02, 6, 65534) + entry(0x04, 4, none) + entry(0x10, 6, none) + entry(0x20, 4, none);
  auto attribute = [](const std::string& path, const char* name) {
    std::string value(256, '\0');
    const ssize_t n = getxattr(path.c_str(), name, value.data(), value.size());
    value.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return value;
  };
  auto check = [&](const std::string& path) {
    std::ofstream(path) << "old";
    if (setxattr(path.c_str(), "user.tag", "kept", 4, 0) != 0 ||
        setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
      return std::string("skip");
    if (!platform::WriteFileAtomic(path, "new", 3)) return std::string("the write failed");
    if (attribute(path, "user.tag") != "kept") return std::string("user.tag is gone");
    if (attribute(path, "system.posix_acl_access") != acl) return std::string("the access control list changed");
    struct stat st {};
    stat(path.c_str(), &st);
    if ((st.st_mode & 0777) != 0664) return "the mode became " + std::to_string(st.st_mode & 0777);
    return std::string();
  };
  const std::string owned = check(m_dir + "/owned.bin");
  if (owned == "skip") GTEST_SKIP() << "this file system keeps no user attributes or access control lists";
  EXPECT_EQ(owned, "");
  if (geteuid() != 0) return;
  const std::string folder = m_dir + "/nobody";
  fs::create_directory(folder);
  ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
    _exit(check(folder + "/theirs.bin").empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Each write looks through its folder for killed writers' temporaries (once per process and folder
// text: "d/./" is another text for "d/", so every write below looks). Writers in many processes at
// once must never take each other's fresh temporary for a killed writer's.
TEST_F(Files, ConcurrentWritersInOneFolderAllSucceed) {
  constexpr int kProcesses = 40;
  constexpr int kWrites = 30;
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(start[1]);
      char go;
      if (read(start[0], &go, 1) < 0) _exit(100);
      int failed = 0;
      std::string folder = m_dir + "/";
      for (int w = 0; w < kWrites; ++w, folder += "./")
        if (!platform::WriteFileAtomic(folder + "w" + std::to_string(p) + ".bin", "bytes", 5)) ++failed;
      _exit(failed);
    }
    children.push_back(child);
  }
  close(start[0]);
  close(start[1]);  // all start at once
  int failed = 0;
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    failed += WEXITSTATUS(status);
  }
  EXPECT_EQ(failed, 0) << "of " << kProcesses * kWrites << " writes";
  EXPECT_EQ(Entries(), static_cast<std::size_t>(kProcesses));  // no temporary left behind
}
#else
// A folder and the null device are never read or replaced; a read-only file is read and copied, but
// stays as it is.
TEST_F(Files, OnlyRegularFilesAreReadOrReplaced) {
  const std::string file = m_dir + "/file.bin";
  ASSERT_TRUE(platform::WriteFileAtomic(file, "good", 4));
  const std::string folder = m_dir + "/folder";
  fs::create_directory(folder);
  for (const std::string& other : {folder, std::string("NUL")}) {
    std::string error;
    EXPECT_FALSE(platform::WriteFileAtomic(other, "x", 1, &error)) << other;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(platform::CopyFileAtomic(file, other, &error)) << other;
    EXPECT_FALSE(platform::ReadWholeFile(other, &error)) << other;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(platform::CopyFileAtomic(other, m_dir + "/copy.bin", &error)) << other;
    EXPECT_EQ(platform::CopyFileUnlessCurrent(other, m_dir + "/copy.bin"), platform::WriteOutcome::kFailed);
  }
  EXPECT_TRUE(fs::is_directory(folder));

  const std::string locked = m_dir + "/locked.bin";
  ASSERT_TRUE(platform::WriteFileAtomic(locked, "kept", 4));
  fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  std::string error;
  EXPECT_FALSE(platform::WriteFileAtomic(locked, "lost", 4, &error));
  EXPECT_NE(error.find(locked + " is read-only"), std::string::npos) << error;
  EXPECT_FALSE(platform::CopyFileAtomic(file, locked, &error));
  EXPECT_EQ(platform::ReadWholeFile(locked), (std::vector<std::uint8_t>{'k', 'e', 'p', 't'}));
  EXPECT_FALSE(platform::CanWriteFileAtomic(locked, &error));
  EXPECT_EQ(error, locked + " is read-only; it was left alone");
  EXPECT_FALSE(platform::CanWriteFileAtomic(folder));
  EXPECT_TRUE(platform::CanWriteFileAtomic(file));
  EXPECT_FALSE(platform::CanWriteFileAtomic(m_dir + "/missing/new.bin"));
  EXPECT_TRUE(platform::CopyFileAtomic(locked, m_dir + "/copy.bin"));
  EXPECT_TRUE(platform::IsCurrentCopy(locked, m_dir + "/copy.bin"));
  EXPECT_EQ(Entries(), 4u);  // file, folder, locked, copy: no temporary file left
  fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
}

// What a killed writer leaves is ours to remove; one still open by its writer stays, and so does
// anything not of our pattern.
TEST_F(Files, TheFirstWriteIntoAFolderRemovesStaleTemporaryFiles) {
  const std::string stale = ".w.bin.plumora-tmp-Avo9od";
  const std::vector<std::string> kept = {".w.bin.plumora-tmp-live00", "w.bin.plumora-tmp-abcdef",
                                         ".w.bin.plumora-tmp-toolong"};
  for (const std::string& name : kept) std::ofstream(m_dir + "/" + name) << "partial";
  std::ofstream(m_dir + "/" + stale) << "partial";
  std::ofstream live(m_dir + "/" + kept[0], std::ios::app);  // its writer still has it open
  ASSERT_TRUE(platform::WriteFileAtomic(m_dir + "/other.bin", "x", 1));
  live.close();
  EXPECT_FALSE(fs::exists(m_dir + "/" + stale));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(m_dir + "/" + name)) << name;
  EXPECT_EQ(Entries(), kept.size() + 1);
}
#endif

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
