/*
 * Checks how publish settings decide where a media file goes: which sub-folder its extension
 * selects, which root and shared folder apply, what URL the page gets and which directories appear
 * on disk. Folder entries have the form "extension|sub-folder", and one entry shows up as a plain
 * lookup result, as a part of a URL and as a created directory. Table tests that need settings
 * build a fresh object for each row, so no row sees another's settings. The tests on the Folders
 * fixture write to disk, inside a scratch folder.
 */
#include "core/publish_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/quorvex_extension.h"
#include "output/playlist_path.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Utf8(WideStringView text) { return platform::ToUtf8(text); }

// With the default empty shared folder, a resolved URL starts directly at the sub-folder or the
// file name.
std::unique_ptr<CQuorvexExtension> WithFolders(StringList folders, const char16_t* shared = u"") {
  auto object = std::make_unique<CQuorvexExtension>();
  object->SetPublishFolders(folders);
  object->SetSharedFolder(shared);
  return object;
}

// Extensions match in any case and the sub-folder comes back in lower case. Only the text after
// the last dot of the file name counts: "a.tar.gz" is looked up as "gz", so the "tar.gz" entry
// cannot match, and the dot in "C:\dir.mp3\file" belongs to a folder and gives no extension.
TEST(PublishSubFolder, PicksTheLastEntryForTheExtension) {
  struct Case {
    StringList folders;
    const char16_t* path;
    const char* sub;
  };
  const Case cases[] = {
      {{u"mp3|a", u"mp3|b"}, u"song.mp3", "b"},
      {{u"MP3|Media"}, u"song.mp3", "media"},
      {{u"mp3|media"}, u"C:\\Music\\SONG.MP3", "media"},
      {{u"mp3|media", u"ogg|other"}, u"/music/x.ogg", "other"},
      {{u"mp3|media"}, u"C:\\Music\\noext", ""},
      {{u"mp3|media"}, u"C:\\dir.mp3\\file", ""},
      {{u"mp3|media"}, u"dir.mp3/file", ""},
      {{u"mp3|media"}, u"a.wav", ""},
      {{u"gz|zipped", u"tar.gz|never"}, u"a.tar.gz", "zipped"},
      {{u"mp3"}, u"a.mp3", ""},  // no "|": matches by its whole text, with no sub-folder
      {{u"mp3|Media|extra"}, u"a.mp3", "media"},
      {{u"mp3|Audio Files"}, u"a.mp3", "audio files"},
      {{}, u"a.mp3", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf8(WithFolders(c.folders)->GetPublishSubFolder(c.path)), c.sub) << Utf8(c.path);
}

// The argument of GetPublishRoot is the fallback; once SetRootFolder has stored a root, that one
// wins over the argument.
TEST(PublishRoot, FallsBackWhenNoRootIsSet) {
  CQuorvexExtension object;
  EXPECT_EQ(Utf8(object.GetPublishRoot(u"/out/")), "/out/");
  object.SetRootFolder(u"/site/");
  EXPECT_EQ(Utf8(object.GetPublishRoot(u"/out/")), "/site/");
  EXPECT_EQ(Utf8(object.GetSharedFolder()), "");
  object.SetSharedFolder(u"../shared/");
  EXPECT_EQ(Utf8(object.GetSharedFolder()), "../shared/");
}

// The colon is part of what is matched, the slashes are not: "see https:" counts as a web address,
// while "http//x" does not.
TEST(IsWebAddress, FindsTheSchemeAnywhereInAnyCase) {
  const std::pair<const char16_t*, bool> cases[] = {
      {u"http://x/a.mp3", true}, {u"HTTPS://X/A.MP3", true}, {u"see https:", true}, {u"C:\\Music\\a.mp3", false},
      {u"httpx://a", false},     {u"ftp://x/a.mp3", false},  {u"", false},          {u"http//x", false},
  };
  for (auto [text, web] : cases) EXPECT_EQ(IsWebAddress(text), web) << Utf8(text);
}

// Both kinds of slash separate, even mixed in one path, and a path that ends in one has an empty
// file name.
TEST(ExtractFileName, TakesTheTextAfterTheLastSeparator) {
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"C:\\Music\\a.mp3", "a.mp3"}, {u"/music/b.mp3", "b.mp3"}, {u"mixed\\dir/c.mp3", "c.mp3"},
      {u"plain.mp3", "plain.mp3"},    {u"folder\\", ""},          {u"", ""},
  };
  for (auto [path, name] : cases) EXPECT_EQ(Utf8(ExtractFileName(path)), name) << Utf8(path);
}

TEST(ResolveMediaUrl, WebAddressesStayAndLocalFilesGetTheFolderRule) {
  struct Case {
    StringList folders;
    const char16_t* shared;
    const char16_t* path;
    const char* url;
  };
  // Traced for "a b#1?.mp3": the entry yields "my media", then sub-folder and file name are
  // encoded to "my%20media/a%20b%231%3F.mp3". The shared folder goes in front as written, so its
  // space stays. A slash inside a sub-folder also stays, as in "audio/main".
  const Case cases[] = {
      {{u"mp3|media"}, u"", u"C:\\Music\\a.mp3", "media/a.mp3"},
      {{}, u"", u"C:\\Music\\a.mp3", "a.mp3"},
      {{u"MP3|Media"}, u"assets/", u"/home/u/a.mp3", "assets/media/a.mp3"},
      {{u"mp3|media"}, u"assets/", u"", "assets/"},
      {{u"mp3|media"}, u"", u"HTTPS://Example.test/My Song.mp3", "HTTPS://Example.test/My Song.mp3"},
      // Names that a browser would not map back to the file are percent-encoded as UTF-8.
      {{u"mp3|My Media"}, u"../shared dir/", u"C:\\M\\a b#1?.mp3", "../shared dir/my%20media/a%20b%231%3F.mp3"},
      {{}, u"", u"100%.mp3", "100%25.mp3"},
      {{}, u"", u"/m/Café 日本.mp3", "Caf%C3%A9%20%E6%97%A5%E6%9C%AC.mp3"},
      {{}, u"", u"/m/\U0001F3B5.mp3", "%F0%9F%8E%B5.mp3"},
      {{}, u"", u"/m/$ID$:x.mp3", "%24ID%24%3Ax.mp3"},
      {{}, u"", u"/m/it's (live) & more,+=;!@~_-.mp3", "it's%20(live)%20&%20more,+=;!@~_-.mp3"},
      {{u"mp3|audio/Main"}, u"", u"a.mp3", "audio/main/a.mp3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8(WithFolders(c.folders, c.shared)->ResolveMediaUrl(c.path)), c.url) << Utf8(c.path);
  }
  // An unpaired surrogate cannot be written as UTF-8 and becomes U+FFFD.
  CQuorvexExtension object;
  EXPECT_EQ(Utf8(object.ResolveMediaUrl(WideString(u"a") + char16_t(0xD800) + u".mp3")), "a%EF%BF%BD.mp3");
}

class Folders : public testing::Test {
 protected:
  WideString Root() const { return platform::FromUtf8(m_root); }
  testing_support::ScratchFolder m_scratch{"plumora-folders"};
  // Must stay declared after m_scratch, since members are initialized in declaration order and
  // this reads its path. The closing slash lets tests append relative names directly.
  std::string m_root = m_scratch.Path() + "/";
};

// The returned text is relative to the root and ends in a slash, while the directory itself is
// made below the root. Both use the lower-case name, which matters on a case-sensitive file
// system.
TEST_F(Folders, PrepareImagesFolderCreatesTheSubFolder) {
  auto folders = WithFolders({u"mp3|Media", u"jpg|img/Covers"});
  CQuorvexExtension& object = *folders;
  // The string from Root() is a temporary that lives until the end of this statement; keeping its
  // c_str() for later would leave a dangling pointer.
  EXPECT_EQ(Utf8(object.PrepareImagesFolder(Root().c_str(), u"C:\\Music\\a.mp3")), "media/");
  EXPECT_TRUE(fs::is_directory(m_root + "media"));
  EXPECT_EQ(Utf8(object.PrepareImagesFolder(Root().c_str(), u"/art/b.jpg")), "img/covers/");
  EXPECT_TRUE(fs::is_directory(m_root + "img/covers"));
  // Called again, the folder is already there.
  EXPECT_EQ(Utf8(object.PrepareImagesFolder(Root().c_str(), u"c.mp3")), "media/");
  // No entry names "wav", so the result is empty.
  EXPECT_EQ(Utf8(object.PrepareImagesFolder(Root().c_str(), u"d.wav")), "");
}

// Either slash separates levels, and a trailing one adds no level.
TEST_F(Folders, CreateFolderPathMakesEveryMissingLevel) {
  CreateFolderPath(Root() + u"one/two\\three");
  EXPECT_TRUE(fs::is_directory(m_root + "one/two/three"));
  CreateFolderPath(Root() + u"one/two/three/");
  EXPECT_TRUE(fs::is_directory(m_root + "one/two/three"));
  // The names reach the system as written, on Windows too (not through its ANSI code page).
  CreateFolderPath(Root() + u"Ünï cødé/Müsik/日本");
  EXPECT_TRUE(fs::is_directory(fs::path(m_root) / fs::path(u8"Ünï cødé/Müsik/日本")));
  // Below a plain file nothing can be created; that is passed over.
  std::ofstream(m_root + "file") << "x";
  // The stream above was a temporary, so the file is already written and closed here. An exception
  // from this call would fail the test.
  CreateFolderPath(Root() + u"file/sub");
  EXPECT_TRUE(fs::is_regular_file(m_root + "file"));
  EXPECT_FALSE(fs::exists(m_root + "file/sub"));
  CreateFolderPath(u"");
}

}  // namespace
