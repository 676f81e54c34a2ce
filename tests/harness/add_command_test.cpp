#include <gtest/gtest.h>

#include <algorithm>  // std::count
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/audio_files.h"
#include "tests/support/run_command.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Quote;
using testing_support::RunPlumora;

class AddCommand : public testing::Test {
 protected:
  void SetUp() override {
    // Child processes inherit the environment, so this has to come before the first command.
    setenv("XDG_DATA_HOME", (m_dir + "/data").c_str(), 1);  // covers go to the scratch folder
    ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
    // The old entry shows that `add` appends, and the font size that other settings survive. A
    // failed assertion here keeps the test body from running.
    ASSERT_EQ(RunPlumora("set " + Quote(m_file) + " 'm_arrPlaylist=[\"old.mp3|Old||\"]' m_nFontSize=15").status, 0);
  }
  nlohmann::json Playlist() {
    auto r = RunPlumora("show " + Quote(m_file));
    return nlohmann::json::parse(r.out)["m_arrPlaylist"];
  }

  // Declared first because m_dir, and through it m_file, is initialised from it.
  testing_support::ScratchFolder m_scratch{"plumora-add"};
  std::string m_dir = m_scratch.Path();
  std::string m_file = m_dir + "/w.plumora";
};

TEST_F(AddCommand, AppendsFilesAndFoldersInOrderAndSaysWhatItRefused) {
  fs::create_directories(m_dir + "/album/CD 2");
  testing_support::MakeAudio(m_dir + "/single.mp3", 1.0, {"Tagged Song One", "Someone", ""});
  testing_support::MakeAudio(m_dir + "/album/10 Ten.ogg", 1.0);
  testing_support::MakeAudio(m_dir + "/album/2 Two.flac", 1.0);
  testing_support::MakeAudio(m_dir + "/album/CD 2/1 One.wav", 1.0);
  std::ofstream(m_dir + "/album/cover.png") << "png";
  std::ofstream(m_dir + "/notes.txt") << "text";

  auto r = RunPlumora("add " + Quote(m_file) + " " + Quote(m_dir + "/single.mp3") + " " + Quote(m_dir + "/notes.txt") +
                      " " + Quote(m_dir + "/album"));
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out, "added: " + m_dir + "/single.mp3 (\"Tagged Song One\", Someone, 0:01)\n" +  //
                       "added: " + m_dir + "/album/2 Two.flac (\"Two\", 0:01)\n" +             //
                       "added: " + m_dir + "/album/10 Ten.ogg (\"Ten\", 0:01)\n" +             //
                       "added: " + m_dir + "/album/CD 2/1 One.wav (\"One\", 0:01)\n");
  EXPECT_EQ(r.err, "refused: " + m_dir + "/notes.txt: not an audio file (by its extension)\n");
  const std::string cover = m_dir + "/album/cover.png";
  EXPECT_EQ(Playlist(), nlohmann::json::array({"old.mp3|Old||", m_dir + "/single.mp3|Tagged Song One|Someone||1",
                                               m_dir + "/album/2 Two.flac|Two||" + cover + "|1",
                                               m_dir + "/album/10 Ten.ogg|Ten||" + cover + "|1",
                                               m_dir + "/album/CD 2/1 One.wav|One|||1"}));
  // Only the playlist changed.
  auto shown = nlohmann::json::parse(RunPlumora("show " + Quote(m_file)).out);
  EXPECT_EQ(shown["m_nFontSize"], 15);
}

TEST_F(AddCommand, ExitStatusSaysWhetherAllSomeOrNothingArrived) {
  testing_support::MakeAudio(m_dir + "/a.mp3", 0.5);
  auto all = RunPlumora("add " + Quote(m_file) + " " + Quote(m_dir + "/a.mp3"));
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(all.err, "");

  // Nothing to add leaves the file as it was.
  const std::string before = testing_support::ReadText(m_file);
  auto none = RunPlumora("add " + Quote(m_file) + " " + Quote(m_dir + "/missing.mp3"));
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "refused: " + m_dir + "/missing.mp3: no such file\n");
  EXPECT_EQ(testing_support::ReadText(m_file), before);

  // Status 2 means that the command could not do its work at all, whereas 1 means that a track was
  // refused.
  auto noWidget = RunPlumora("add " + Quote(m_dir + "/none.plumora") + " " + Quote(m_dir + "/a.mp3"));
  EXPECT_EQ(noWidget.status, 2);
  EXPECT_EQ(noWidget.out, "");
  auto usage = RunPlumora("add " + Quote(m_file));
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("usage: plumora add FILE TRACK..."), std::string::npos);

  // A widget file that is read but cannot be replaced (a link is never replaced): nothing saved.
  fs::create_symlink(m_file, m_dir + "/link.plumora");
  auto unsaved = RunPlumora("add " + Quote(m_dir + "/link.plumora") + " " + Quote(m_dir + "/a.mp3"));
  EXPECT_EQ(unsaved.status, 2) << unsaved.err;
  EXPECT_EQ(unsaved.out, "");  // nothing said to be added that was not saved
  // Reads the file behind the link, which must be unchanged as well.
  EXPECT_EQ(testing_support::ReadText(m_file), before);
}

// What add would write must be a file that publish, call, preview and edit take: a track whose tags
// make an entry longer than a one-line text is refused alone, and a batch that would take the
// playlist past its most entries leaves the file as it was.
TEST_F(AddCommand, RefusesWhatThePageCommandsWouldRefuseBeforeWritingIt) {
  testing_support::MakeAudio(m_dir + "/a.mp3", 0.5);
  {
    // An ID3v2.4 title of 1,100,000 letters in front of a playable file.
    auto syncsafe = [](std::size_t n) {
      return std::string{char(n >> 21 & 0x7F), char(n >> 14 & 0x7F), char(n >> 7 & 0x7F), char(n & 0x7F)};
    };
    const std::string text = "\x03" + std::string(1100000, 'y');
    const std::string frame = "TIT2" + syncsafe(text.size()) + std::string(2, '\0') + text;
    std::ofstream(m_dir + "/long.mp3", std::ios::binary) << "ID3\x04" << std::string(2, '\0') << syncsafe(frame.size())
                                                         << frame << testing_support::ReadText(m_dir + "/a.mp3");
  }
  auto longTag = RunPlumora("add " + Quote(m_file) + " " + Quote(m_dir + "/long.mp3") + " " + Quote(m_dir + "/a.mp3"));
  EXPECT_EQ(longTag.status, 1);
  EXPECT_EQ(longTag.err, "refused: " + m_dir + "/long.mp3: its tags make an entry of " +
                             std::to_string(m_dir.size() + 1100014) +  // with its length, "|1"
                             " characters, over the limit of 1048576 for a one-line text\n");
  EXPECT_EQ(Playlist().size(), 2u);

  const std::string before = testing_support::ReadText(m_file);
  fs::create_directories(m_dir + "/many");
  // Past the limit by more than a loaded machine's reader may refuse for time.
  for (int i = 0; i < 100100; ++i) std::ofstream(m_dir + "/many/" + std::to_string(i) + ".mp3");
  auto many = RunPlumora("add " + Quote(m_file) + " " + Quote(m_dir + "/many"));
  EXPECT_EQ(many.status, 2);
  EXPECT_EQ(many.out, "");
  const std::string tail =
      " entries, over the limit of 100000; nothing was saved, as publish, call, preview and edit "
      "would refuse it\n";
  const std::string head = "plumora add: " + m_file + ": m_arrPlaylist holds ";
  EXPECT_EQ(many.err.substr(0, head.size()), head) << many.err.substr(0, 400);
  EXPECT_GE(many.err.size(), tail.size());
  EXPECT_EQ(many.err.substr(many.err.size() - std::min(many.err.size(), tail.size())), tail) << many.err.substr(0, 400);
  EXPECT_EQ(testing_support::ReadText(m_file), before);
}

// A long playlist costs add its bytes, not a decoded copy of every entry: within a small multiple of
// the file's size (the file beyond the limits of a page, which add leaves to the other commands).
TEST_F(AddCommand, AddsToALongPlaylistWithinASmallMultipleOfTheFilesSize) {
  std::string entries;
  for (int i = 0; i < 2000000; ++i) entries += i ? ",\"\"" : "\"\"";
  std::ofstream(m_dir + "/long.json") << R"({"m_arrPlaylist": [)" << entries << "]}";
  ASSERT_EQ(RunPlumora("set " + Quote(m_file) + " --json " + Quote(m_dir + "/long.json")).status, 0);
  testing_support::MakeAudio(m_dir + "/a.mp3", 0.5);
  const std::string args = " add " + Quote(m_file) + " " + Quote(m_dir + "/a.mp3");
#if defined(__SANITIZE_ADDRESS__)
  // The address sanitizer maps terabytes of shadow memory: no address-space limit fits it.
  auto r = RunPlumora(args);
#else
  const auto bound = std::to_string((64 << 20) + 20 * fs::file_size(m_file));
  auto r = testing_support::RunCommand("prlimit --as=" + bound + " " + Quote(PLUMORA_HARNESS_PATH) + args);
#endif
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "added: " + m_dir + "/a.mp3 (\"a\", 0:01)\n");
  const nlohmann::json playlist = Playlist();
  ASSERT_EQ(playlist.size(), 2000001u);
  EXPECT_EQ(playlist.back(), m_dir + "/a.mp3|a|||1");
}

// A cover store that cannot take a cover (a dangling link, a link to a file, a loop of links) or no
// store at all (no XDG_DATA_HOME and no HOME): the track is added without its cover, and add says so
// for each cover and exits 1.
TEST_F(AddCommand, SaysWhenACoverCannotBeStored) {
  testing_support::MakeAudio(m_dir + "/c.mp3", 0.5, {"With Cover", "", ""});
  testing_support::AttachPicture(m_dir + "/c.mp3", testing_support::FakePng("cover"));
  std::ofstream(m_dir + "/a file") << "x";
  const struct {
    const char* name;
    std::string link;  // where data/plumora/covers points; empty: no cover folder is set
  } cases[] = {
      {"DanglingLink", m_dir + "/nowhere"}, {"LinkToAFile", m_dir + "/a file"}, {"LinkLoop", "covers"}, {"NoHome", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string data = m_dir + "/" + c.name;
    fs::create_directories(data + "/plumora");
    if (!c.link.empty()) fs::create_symlink(c.link, data + "/plumora/covers");
    const std::string env = c.link.empty() ? "env -u XDG_DATA_HOME HOME= " : "env XDG_DATA_HOME=" + Quote(data) + " ";
    auto r = testing_support::RunCommand(env + Quote(PLUMORA_HARNESS_PATH) + " add " + Quote(m_file) + " " +
                                         Quote(m_dir + "/c.mp3"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "added: " + m_dir + "/c.mp3 (\"With Cover\", 0:01)\n");
    const std::string warning = "warning: " + m_dir + "/c.mp3: its cover was not stored: ";
    EXPECT_EQ(r.err.substr(0, warning.size()), warning) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(Playlist().back(), m_dir + "/c.mp3|With Cover|||1");
  }
  EXPECT_FALSE(fs::exists("/.local/share/plumora"));
}

// Names a page could not use are refused with what to do; a name with a line end stays on its line;
// a save that succeeded says so by its own status when standard output cannot take the lines.
TEST_F(AddCommand, RefusesNamesAPageCannotUseAndKeepsEachNameOnItsLine) {
  fs::create_directories(m_dir + "/http:");
  const std::string web = m_dir + "/http:/song.mp3";
  const std::string invalid = m_dir + "/bad\xFF.mp3";
  const std::string newline = m_dir + "/two\nlines.mp3";
  for (const std::string& file : {web, invalid, newline}) testing_support::MakeAudio(file, 0.5);
  auto r = RunPlumora("add " + Quote(m_file) + " " + Quote(web) + " " + Quote(invalid) + " " + Quote(newline));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "added: \"" + m_dir + "/two\\nlines.mp3\" (\"twolines\", 0:01)\n");
  EXPECT_EQ(r.err, "refused: " + web +
                       ": its path holds \"http:\" or \"https:\", which a page takes for a web address; rename the "
                       "folder or file\n"
                       "refused: \"" +
                       m_dir +
                       "/bad\xEF\xBF\xBD.mp3\": its name is not valid UTF-8, which a page cannot "
                       "name; rename the file or folder\n");
  EXPECT_EQ(Playlist().back(), newline + "|twolines|||1");

  const std::size_t before = Playlist().size();
  auto full = testing_support::RunCommand("(" + Quote(PLUMORA_HARNESS_PATH) + " add " + Quote(m_file) + " " +
                                          Quote(newline) + " >/dev/full)");
  EXPECT_EQ(full.status, 3);
  EXPECT_EQ(full.err, "plumora add: standard output cannot be written\n");
  EXPECT_EQ(Playlist().size(), before + 1);
}

}  // namespace

namespace {

// A playlist in, the same playlist out: its own tracks read as files, the others as it names them,
// and the export naming the tracks beside it relative to it.
TEST_F(AddCommand, AddsAPlaylistsTracksAndExportsThemAsM3u8) {
  fs::create_directories(m_dir + "/Music/\xC3\x85sa");
  testing_support::MakeAudio(m_dir + "/Music/\xC3\x85sa/01 S\xC3\xA5ng.mp3", 1.0, {"S\xC3\xA5ng", "Bj\xC3\xB6rk", ""});
  std::ofstream(m_dir + "/Music/list.m3u") << "#EXTM3U\r\n#EXTINF:1,Wrong - Names\r\n\xC3\x85sa/01 S\xC3\xA5ng.mp3\r\n"
                                              "#EXTINF:200,Someone - Gone\r\n/nowhere/gone.mp3\r\n"
                                              "#EXTINF:-1,Radio\r\nhttps://radio.example/live.mp3\r\n";
  auto r = RunPlumora("add " + Quote(m_file) + " " + Quote(m_dir + "/Music/list.m3u") + " " +
                      Quote(m_dir + "/Music/none.m3u8"));
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out, "added: " + m_dir + "/Music/\xC3\x85sa/01 S\xC3\xA5ng.mp3 (\"S\xC3\xA5ng\", Bj\xC3\xB6rk, 0:01)\n" +
                       "added: /nowhere/gone.mp3 (\"Gone\", Someone, 3:20)\n" +
                       "added: https://radio.example/live.mp3 (\"Radio\")\n");
  EXPECT_EQ(r.err, "refused: " + m_dir + "/Music/none.m3u8: cannot be read: No such file or directory\n");
  EXPECT_EQ(Playlist(),
            nlohmann::json::array({"old.mp3|Old||",
                                   m_dir + "/Music/\xC3\x85sa/01 S\xC3\xA5ng.mp3|S\xC3\xA5ng|Bj\xC3\xB6rk||1",
                                   "/nowhere/gone.mp3|Gone|Someone||200", "https://radio.example/live.mp3|Radio||"}));

  auto out = RunPlumora("export-m3u " + Quote(m_file) + " " + Quote(m_dir + "/Music/out.m3u8"));
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(testing_support::ReadText(m_dir + "/Music/out.m3u8"),
            // The lengths read on adding (field 4) go out with the tracks.
            "#EXTM3U\n#EXTINF:-1,Old\nold.mp3\n#EXTINF:1,Bj\xC3\xB6rk - S\xC3\xA5ng\n\xC3\x85sa/01 S\xC3\xA5ng.mp3\n"
            "#EXTINF:200,Someone - Gone\n/nowhere/gone.mp3\n#EXTINF:-1,Radio\nhttps://radio.example/live.mp3\n");
  // On standard output, with no folder of its own, every path stands as stored.
  EXPECT_NE(RunPlumora("export-m3u " + Quote(m_file) + " -").out.find("\n" + m_dir + "/Music/\xC3\x85sa/01 S"),
            std::string::npos);
  auto usage = RunPlumora("export-m3u " + Quote(m_file));
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("usage: plumora export-m3u FILE OUT"), std::string::npos);
  EXPECT_EQ(RunPlumora("export-m3u " + Quote(m_dir + "/none.plumora") + " " + Quote(m_dir + "/x.m3u8")).status, 2);
}

}  // namespace
