/*
 * Drives the plumora command line as child processes and checks what a user or script would see:
 * exit status, the text on each stream, and the bytes and modes of the files left behind. The
 * fixture gives each test its own scratch folder and a path for a widget file, which exists only
 * once the test has run new. Changes made through set or call are read back through show, so state
 * passes between steps on disk alone. Two free helpers look at running processes instead: which
 * shared libraries one maps, and whether one waits for a file lock.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>  // flock
#include <sys/stat.h>
#include <sys/sysmacros.h>  // makedev
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "settings/setting_table.h"
#include "tests/support/run_command.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Quote;
using testing_support::ReadText;
using testing_support::RunCommand;
using testing_support::RunPlumora;

class Harness : public testing::Test {
 protected:
  // Reads the widget back through a new show process, so a test sees what was saved. The file must
  // exist by then. The status check does not stop the test, as GoogleTest's fatal assertions need
  // a function returning void; output that is not JSON makes parse throw, which also fails the
  // test.
  nlohmann::json Show() {
    auto r = RunPlumora("show " + Quote(m_file));
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out);
  }

  testing_support::ScratchFolder m_scratch{"plumora-harness"};
  std::string m_dir = m_scratch.Path();
  std::string m_file = m_dir + "/w.plumora";
};

TEST_F(Harness, InfoAnswers) {
  auto r = RunPlumora("info --toolbar-bitmap " + Quote(m_dir + "/tb.png"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("toolbar text: Plumora\n"), std::string::npos);
  EXPECT_NE(r.out.find("version: 11\n"), std::string::npos);
  EXPECT_NE(r.out.find("minimum size: 320 x 340\n"), std::string::npos);
  // A PNG file starts with the byte 0x89 and then these three letters, hence the offset of 1.
  EXPECT_EQ(ReadText(m_dir + "/tb.png").substr(1, 3), "PNG");
}

TEST_F(Harness, NewShowsTheDefaultsAndSetChangesThem) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  nlohmann::json s = Show();
  // Every stored member but the version, and every setting beyond the stored items.
  const auto beyond = std::count_if(std::begin(kSettings), std::end(kSettings),
                                    [](const SettingDecl& d) { return d.home == SettingHome::kExtension; });
  // Extension settings are counted from the table, so adding one there needs no change here; a new
  // stored member would need the 62 raised.
  EXPECT_EQ(s.size(), 62u - 1u + static_cast<std::size_t>(beyond));
  EXPECT_EQ(s["m_nFontSize"], 12);
  EXPECT_EQ(s["m_clrBackground"], "#E5F3FE");
  EXPECT_EQ(s["m_strIconFontName"], "Font Awesome");
  EXPECT_EQ(s["m_arrPlaylist"].size(), 5u);
  EXPECT_EQ(s["m_mapBreakpoints"], nlohmann::json({{"-1", "12|34|12|8|40|180"}}));

  // The shell removes the single quotes, so m_strFontName receives "12" with its double quotes and
  // is read as a JSON string, while the bare 1E2 and true are kept letter by letter because their
  // members hold text. The last value is the lowest a 32-bit integer can hold.
  auto r = RunPlumora("set " + Quote(m_file) +
                      " m_nFontSize=14 'm_clrAccent=#0A0B0C' m_strLabelPlay=Los 'm_strFontName=\"12\"'"
                      " 'm_arrPlaylist=[\"a.wav|A\"]' m_bShowTitle=7 m_strLabelPause=1E2 m_strLabelNext=true"
                      " m_nBorderWidth=-2147483648");
  ASSERT_EQ(r.status, 0) << r.err;
  s = Show();
  EXPECT_EQ(s["m_nFontSize"], 14);
  EXPECT_EQ(s["m_clrAccent"], "#0A0B0C");
  EXPECT_EQ(s["m_strLabelPlay"], "Los");
  EXPECT_EQ(s["m_strFontName"], "12");
  EXPECT_EQ(s["m_arrPlaylist"], nlohmann::json::array({"a.wav|A"}));
  EXPECT_EQ(s["m_bShowTitle"], 7);         // as stored, never normalised
  EXPECT_EQ(s["m_strLabelPause"], "1E2");  // a text as typed, not as a number would print
  EXPECT_EQ(s["m_strLabelNext"], "true");
  EXPECT_EQ(s["m_nBorderWidth"], INT32_MIN);

  std::ofstream(m_dir + "/more.json") << R"({"m_nPadding": 20, "m_mapBreakpoints": {"768": "14||||50|"}})";
  ASSERT_EQ(RunPlumora("set " + Quote(m_file) + " --json " + Quote(m_dir + "/more.json")).status, 0);
  s = Show();
  EXPECT_EQ(s["m_nPadding"], 20);
  EXPECT_EQ(s["m_mapBreakpoints"]["768"], "14||||50|");
}

TEST_F(Harness, CallPrintsRawResults) {
  auto version = RunPlumora("call - GetVersion");
  // The result is printed with no newline after it, so the line ends of IncludeFonts below are
  // part of its result.
  EXPECT_EQ(version.out, "11");
  EXPECT_EQ(RunPlumora("call - GetDisplayMode").out, "3");
  EXPECT_EQ(RunPlumora("call - IncludeFonts Verdana").out, "Verdana\nArial\n");
  EXPECT_EQ(RunPlumora("call - GetURL -3").out, "");
  auto unknown = RunPlumora("call - NoSuchThing");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("unknown operation NoSuchThing"), std::string::npos);
}

// Returns the names of the Qt and TagLib libraries that the harness loaded while running args.
std::vector<std::string> HeavyLibrariesLoaded(const std::string& args) {
  // The dynamic loader names every file it maps; it writes to stderr, after the command's own lines.
  auto r = RunCommand("LD_DEBUG=files " + Quote(PLUMORA_HARNESS_PATH) + " " + args);
  EXPECT_EQ(r.status, 0) << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
  std::vector<std::string> heavy;
  std::istringstream lines(r.err);
  for (std::string line; std::getline(lines, line);) {
    const auto at = line.find("file=");
    // The log names a file in several kinds of line; the one about its link map comes once for
    // each object mapped, so a library is not listed again for the other lines.
    if (at == std::string::npos || line.find("generating link map") == std::string::npos) continue;
    // The name runs from after "file=" to the next blank or bracket: "file=libQt6Gui.so.6 [0]"
    // gives libQt6Gui.so.6. With no such end, the oversized count makes substr take the rest of
    // the line.
    const std::string file = line.substr(at + 5, line.find_first_of(" \t[", at + 5) - at - 5);
    const std::string name = file.substr(file.rfind('/') + 1);
    if (name.starts_with("libQt") || name.starts_with("libtag")) heavy.push_back(name);
  }
  return heavy;
}

TEST_F(Harness, CommandsThatDrawNothingLoadNoQtAndNoTagLib) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  const std::string file = Quote(m_file);
  // A braced list in a range-for needs one type throughout, so info is spelled as a std::string;
  // the other elements already are strings by concatenation.
  for (const std::string& args :
       {"new " + Quote(m_dir + "/n.plumora"), "show " + file, "set " + file + " m_nFontSize=9", std::string("info"),
        "call " + file + " GetCSS", "call " + file + " GetIconSVG play",
        "publish " + file + " --out " + Quote(m_dir + "/site")}) {
    EXPECT_EQ(HeavyLibrariesLoaded(args), std::vector<std::string>()) << args;
  }
  // The probe sees Qt where it is loaded: the preview draws with it.
  const std::vector<std::string> preview = HeavyLibrariesLoaded("preview " + file + " -o " + Quote(m_dir + "/p.png"));
  EXPECT_NE(std::find(preview.begin(), preview.end(), "libQt6Gui.so.6"), preview.end());
}

TEST_F(Harness, CallSaveStoresTheChangedObject) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  // The ID set in this process is gone when it ends, so Show can see it only if --save wrote it to
  // the file.
  ASSERT_EQ(RunPlumora("call " + Quote(m_file) + " SetID 77 --save").status, 0);
  EXPECT_EQ(Show()["m_nID"], 77);
}

TEST_F(Harness, BadInputGivesOneClearLineAndStatusTwo) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  const std::string good = ReadText(m_file);

  auto unknown = RunPlumora("set " + Quote(m_file) + " m_nFontSiz=3");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("unknown setting m_nFontSiz"), std::string::npos);
  EXPECT_NE(unknown.err.find("m_nFontSize"), std::string::npos);  // lists the valid names

  struct Case {
    const char* assignment;
    const char* why;
  };
  // The plain 99999999999 fits in 64 bits but not in 32. Of the larger ones, 18446744073709551615
  // is 2^64 - 1, 18446744071562067968 is 2^64 - 2^31 and 9223372036854775808 is 2^63. On the other
  // side, -2147483649 lies just one below the lowest value allowed.
  for (const Case& c :
       {Case{"m_nFontSize=big", "expected an integer"}, Case{"m_nFontSize=99999999999", "outside the 32-bit range"},
        // Beyond the signed 64-bit range, where a wrap would give -1 and INT32_MIN.
        Case{"m_nFontSize=18446744073709551615",
             "m_nFontSize: 18446744073709551615 is outside the 32-bit range -2147483648 to 2147483647"},
        Case{"m_nFontSize=18446744071562067968", "outside the 32-bit range"},
        Case{"m_nFontSize=9223372036854775808", "outside the 32-bit range"},
        Case{"m_nFontSize=-2147483649", "outside the 32-bit range"},
        Case{"m_nFontSize=1e30", "outside the 32-bit range"}, Case{"m_clrAccent=red", "expected a colour"},
        Case{"m_arrPlaylist=a.wav", "expected an array"}}) {
    auto r = RunPlumora("set " + Quote(m_file) + " " + Quote(c.assignment));
    EXPECT_EQ(r.status, 2) << c.assignment;
    EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadText(m_file), good);  // untouched

  // The cut falls while m_strFontName is being read, so the message must give both the place where
  // the bytes end and that member.
  std::ofstream(m_dir + "/short.plumora", std::ios::binary) << good.substr(0, 10);
  auto truncated = RunPlumora("show " + Quote(m_dir + "/short.plumora"));
  EXPECT_EQ(truncated.status, 2);
  EXPECT_NE(truncated.err.find("short.plumora"), std::string::npos);
  EXPECT_NE(truncated.err.find("byte 10"), std::string::npos);
  EXPECT_NE(truncated.err.find("m_strFontName"), std::string::npos);
  EXPECT_EQ(std::count(truncated.err.begin(), truncated.err.end(), '\n'), 1);

  std::ofstream(m_dir + "/foreign.plumora", std::ios::binary) << "<html>not a widget</html>";
  auto foreign = RunPlumora("call " + Quote(m_dir + "/foreign.plumora") + " GetCSS");
  EXPECT_EQ(foreign.status, 2);
  EXPECT_NE(foreign.err.find("not a widget file"), std::string::npos);

  auto missing = RunPlumora("show " + Quote(m_dir + "/none.plumora"));
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.plumora"), std::string::npos);

  auto again = RunPlumora("new " + Quote(m_file));
  EXPECT_EQ(again.status, 2);  // no silent overwrite
}

TEST_F(Harness, SetChangesOnlyTheNamedMembers) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  ASSERT_EQ(RunPlumora("set " + Quote(m_file) + " m_strLabelVolume=QQ").status, 0);
  // An unpaired surrogate in one label, which no UTF-8 text can carry.
  std::string bytes = ReadText(m_file);
  // The widget file holds this text as UTF-16 with the low byte first, so QQ is these four bytes.
  // The length is passed because a plain C string would end at the first zero byte.
  const std::size_t label = bytes.find(std::string("Q\0Q\0", 4));
  ASSERT_NE(label, std::string::npos);
  // The first Q becomes the bytes 00 D8, the unit 0xD800, a high surrogate that needs a low one
  // after it but meets a Q. The replacement is four bytes long as well, so what follows keeps its
  // place.
  bytes.replace(label, 4, std::string("\x00\xD8Q\0", 4));
  std::ofstream(m_file, std::ios::binary) << bytes;

  ASSERT_EQ(RunPlumora("set " + Quote(m_file) + " m_nFontSize=14").status, 0);
  const std::string after = ReadText(m_file);
  ASSERT_EQ(after.size(), bytes.size());
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (after[i] != bytes[i]) changed.push_back(i);
  // Both numbers fit in the lowest byte of the stored integer, so one byte differs; a surrogate
  // altered by a trip through UTF-8 would add more.
  ASSERT_EQ(changed.size(), 1u);  // the font size 12 became 14, and nothing else changed
  EXPECT_EQ(after[changed[0]], 14);
  EXPECT_EQ(bytes[changed[0]], 12);
}

// A replaced widget file keeps what its user set on it; a read-only one is not replaced.
TEST_F(Harness, SetKeepsTheFilesModeAndRefusesReadOnlyFiles) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  // The mode also serves as the new font size, in decimal: 0600 gives 384 and 0640 gives 416, so
  // each pass gives set a real change to save.
  for (mode_t mode : {0600, 0640}) {
    ASSERT_EQ(chmod(m_file.c_str(), mode), 0);
    auto r = RunPlumora("set " + Quote(m_file) + " m_nFontSize=" + std::to_string(mode));
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(stat(m_file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
  }
  // Renaming over a file needs write permission on its folder only, and root passes permission
  // checks, so the refusal has to come from looking at the mode itself.
  ASSERT_EQ(chmod(m_file.c_str(), 0444), 0);
  const std::string before = ReadText(m_file);
  auto r = RunPlumora("set " + Quote(m_file) + " m_nFontSize=15");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "plumora set: " + m_file + ": cannot save the widget file: " + m_file +
                       " is read-only; it was left alone\n");
  EXPECT_EQ(ReadText(m_file), before);
  struct stat st {};
  ASSERT_EQ(stat(m_file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);

  // A hard link: the name given is replaced, the other one keeps the old settings, and the user hears so.
  ASSERT_EQ(chmod(m_file.c_str(), 0644), 0);
  const std::string other = m_dir + "/other.plumora";
  // Both names now lead to one inode. Putting a new file under the first name leaves the second on
  // the old inode, which still has the bytes read into before, as chmod changes no content.
  ASSERT_EQ(link(m_file.c_str(), other.c_str()), 0);
  r = RunPlumora("set " + Quote(m_file) + " m_nFontSize=16");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "plumora set: warning: " + m_file + " was replaced; its other name (a hard link) keeps the old settings\n");
  EXPECT_EQ(Show()["m_nFontSize"], 16);
  EXPECT_EQ(ReadText(other), before);
}

// Whether some process waits in /proc/locks for a lock on the file's inode.
bool SomeoneWaitsToLock(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return false;
  std::ifstream locks("/proc/locks");
  // Waiting requests are marked there with an arrow before their type, and the file is given as
  // major:minor:inode and a space. The colon and space around the number keep inode 123 from
  // matching 4123 or 1234.
  const std::string inode = ":" + std::to_string(st.st_ino) + " ";
  for (std::string line; std::getline(locks, line);)
    if (line.find("-> FLOCK") != std::string::npos && line.find(inode) != std::string::npos) return true;
  return false;
}

// Another writer holds the widget file's lock, changes the file and lets go: set waits for it and
// changes the new file, so both changes stay.
TEST_F(Harness, SetWaitsForTheWriterBeforeIt) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  const std::string changed = m_dir + "/changed.plumora";
  fs::copy_file(m_file, changed);
  ASSERT_EQ(RunPlumora("set " + Quote(changed) + " m_nPadding=7").status, 0);

  // A flock lock belongs to the open file and lasts until every descriptor for it is closed.
  // Without O_CLOEXEC the started set would inherit this one and wait for a lock that it keeps
  // alive itself.
  const int held = open(m_file.c_str(), O_RDONLY | O_CLOEXEC);  // not inherited by set
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  const std::string done = m_dir + "/done";
  const std::string command = Quote(PLUMORA_HARNESS_PATH) + " set " + Quote(m_file) + " m_nFontSize=22 2>" +
                              Quote(m_dir + "/err") + "; echo $? >" + Quote(done);
  // The trailing & lets system return at once while the subshell runs on, so the status of set has
  // to come back through the done file.
  ASSERT_EQ(std::system(("(" + command + ") &").c_str()), 0);
  while (!fs::exists(done) && !SomeoneWaitsToLock(m_file)) usleep(10000);
  // The other writer replaces the file as an atomic write does, then lets go of its lock.
  fs::rename(changed, m_file);
  // The rename comes first, so by the time set gets the lock the name already leads to another
  // inode. If it went on with the file it had waited for, the padding of 7 would be lost.
  close(held);
  while (ReadText(done).empty()) usleep(10000);
  // The shell creates done before echo writes to it, so the loop above waits for content rather
  // than for the file's existence.
  EXPECT_EQ(ReadText(done), "0\n") << ReadText(m_dir + "/err");
  const nlohmann::json s = Show();
  EXPECT_EQ(s["m_nPadding"], 7);
  EXPECT_EQ(s["m_nFontSize"], 22);
}

// A local path holding "http:" is taken for a web address by the page and never copied: publish says
// so for each such field, and leaves real web addresses alone.
TEST_F(Harness, PublishWarnsOfLocalPathsThatThePageTakesForWebAddresses) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  ASSERT_EQ(
      RunPlumora(
          "set " + Quote(m_file) +
          R"( 'm_arrPlaylist=["music/http:/a.mp3|A||","https://example.com/b.mp3|B||HTTP://example.com/b.png","c.mp3|C||art/HTTPS:c.png"]')")
          .status,
      0);
  // Entry 1 is caught by its first field and entry 3 by its fourth, where the word is in capitals.
  // Both addresses of entry 2 start as web addresses do, one of them in capitals, and must not be
  // reported.
  auto r = RunPlumora("publish " + Quote(m_file) + " --out " + Quote(m_dir + "/site"));
  const std::string tail =
      " is taken for a web address, as it holds \"http:\" or \"https:\", so it is not copied; a web address starts "
      "with http:// or https://, and a local file's path must not hold either\n";
  const std::string warnings = "plumora publish: warning: " + m_file + ": entry 1: music/http:/a.mp3" + tail +
                               "plumora publish: warning: " + m_file + ": entry 3: art/HTTPS:c.png" + tail;
  // Further text may follow these two warnings, but nothing may come before or between them.
  EXPECT_EQ(r.err.substr(0, warnings.size()), warnings);
}

// The stored map counts against the limits as the playlist does; show lists its pairs in key order
// (each key once, without looking through the ones before it: 500,000 pairs took minutes so).
TEST_F(Harness, AMapOfManyPairsIsShownInKeyOrderAndRefusedByThePageCommands) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  std::string pairs;
  // One pair over the limit of 100000, the smallest map that has to be refused.
  constexpr int kPairs = 100001;
  // Breakpoint keys are numbers: set refuses any other, which show would not list.
  for (int i = kPairs - 1; i >= 0; --i) pairs += (i == kPairs - 1 ? "\"" : ",\"") + std::to_string(i) + "\":\"v\"";
  std::ofstream(m_dir + "/map.json") << R"({"m_mapBreakpoints": {)" << pairs << "}}";
  auto set = RunPlumora("set " + Quote(m_file) + " --json " + Quote(m_dir + "/map.json"));
  // The limit does not bind set: it stores the map, succeeds and warns, so the file can still be
  // listed by show.
  EXPECT_EQ(set.status, 0);
  EXPECT_EQ(set.err, "plumora set: warning: " + m_file +
                         ": m_mapBreakpoints holds 100001 pairs, over the limit of 100000; publish, call, preview "
                         "and edit will refuse it\n");
  const nlohmann::json map = Show()["m_mapBreakpoints"];
  ASSERT_EQ(map.size(), static_cast<std::size_t>(kPairs));
  std::vector<std::string> keys;
  for (const auto& [key, value] : map.items()) keys.push_back(key);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  auto call = RunPlumora("call " + Quote(m_file) + " GetHtml ''");
  EXPECT_EQ(call.status, 2);
  EXPECT_EQ(call.err, "plumora call: " + m_file + ": m_mapBreakpoints holds 100001 pairs, over the limit of 100000\n");
}

// A widget file beyond the limits of a page: show and set work within a small multiple of the file's
// size, and the commands that would build pages or pictures of it refuse it at once with one line.
TEST_F(Harness, MemoryStaysWithinTheFilesSize) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  std::string entries;
  for (int i = 0; i < 2000000; ++i) entries += i ? ",\"\"" : "\"\"";
  std::ofstream(m_dir + "/long.json") << R"({"m_arrPlaylist": [)" << entries << "]}";
  ASSERT_EQ(RunPlumora("set " + Quote(m_file) + " --json " + Quote(m_dir + "/long.json")).status, 0);
  const std::string text = m_dir + "/text.plumora";
  ASSERT_EQ(RunPlumora("new " + Quote(text)).status, 0);
  std::ofstream(m_dir + "/text.json") << R"({"m_strFontName": ")" << std::string((1 << 20) + 1, 'x') << "\"}";
  ASSERT_EQ(RunPlumora("set " + Quote(text) + " --json " + Quote(m_dir + "/text.json")).status, 0);

  for (const std::string& file : {m_file, text}) {
    // 64 MiB are granted whatever the file's size and the rest grows with it: a file of 2 MiB may
    // use 64 + 20 * 2 = 104 MiB.
    const auto bound = std::to_string((64 << 20) + 20 * fs::file_size(file));
    auto limited = [&](const std::string& args) {
#if defined(__SANITIZE_ADDRESS__)
      // The address sanitizer maps terabytes of shadow memory: no address-space limit fits it.
      return RunPlumora(args);
#else
      // prlimit sets the address space limit and then runs the command under it, so using more
      // makes an allocation fail.
      return RunCommand("prlimit --as=" + bound + " " + Quote(PLUMORA_HARNESS_PATH) + " " + args);
#endif
    };
    auto show = limited("show " + Quote(file));
    EXPECT_EQ(show.status, 0) << file << ": " << show.err;
    // Rules out a show that succeeds by leaving the large setting out.
    EXPECT_EQ(show.out.size() > (1 << 20), true) << file;
    EXPECT_EQ(limited("set " + Quote(file) + " m_nFontSize=13").status, 0) << file;
    const std::string why = file == text ? ": m_strFontName holds a text of 1048577 characters, over the limit of "
                                           "1048576 for a one-line text\n"
                                         : ": m_arrPlaylist holds 2000000 entries, over the limit of 100000\n";
    for (const char* command : {"publish", "call", "preview", "edit"}) {
      // Each command gets the arguments it needs, so the limit is the ground left for refusal. The
      // names are compared as std::string, as == on two char pointers would compare addresses.
      const std::string rest = std::string(command) == "publish" ? " --out " + Quote(m_dir + "/site")
                               : std::string(command) == "call"  ? " GetHtml ''"
                               : std::string(command) == "edit"  ? " --screenshot " + Quote(m_dir + "/shots")
                                                                 : " -o " + Quote(m_dir + "/p.png");
      auto r = limited(std::string(command) + " " + Quote(file) + rest);
      EXPECT_EQ(r.status, 2) << command;
      EXPECT_EQ(r.err, "plumora " + std::string(command) + ": " + file + why) << command;
    }
  }
  EXPECT_EQ(Show()["m_nFontSize"], 13);
}

// show prints exactly what a JSON library's two-space dump of its settings gives.
TEST_F(Harness, ShowPrintsTwoSpaceJson) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  ASSERT_EQ(RunPlumora("set " + Quote(m_file) +
                       R"( 'm_arrPlaylist=["a \"b\"|\u00e4", "c"]' 'm_mapBreakpoints={"768": "1", "-1": "x\ty"}')")
                .status,
            0);
  for (const std::string& source : {m_file, std::string("-")}) {
    auto r = RunPlumora("show " + Quote(source));
    ASSERT_EQ(r.status, 0) << r.err;
    // ordered_json keeps members in the order they were read, so the dump can differ from the
    // output only in layout and in how values are written; plain nlohmann::json would sort the
    // keys and could differ for that alone.
    EXPECT_EQ(r.out, nlohmann::ordered_json::parse(r.out).dump(2) + "\n");
  }
  // Empty containers have a layout of their own: the dump writes [] and {} with no line break
  // inside.
  ASSERT_EQ(RunPlumora("set " + Quote(m_file) + " 'm_arrPlaylist=[]' 'm_mapBreakpoints={}'").status, 0);
  auto empty = RunPlumora("show " + Quote(m_file));
  EXPECT_NE(empty.out.find("\"m_arrPlaylist\": [],\n"), std::string::npos);
  EXPECT_EQ(empty.out, nlohmann::ordered_json::parse(empty.out).dump(2) + "\n");
}

TEST_F(Harness, JunkIsRefusedFromItsHead) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  const std::string good = ReadText(m_file);
  struct Case {
    std::string name;
    std::string bytes;
    std::uint64_t size;  // sparse zeros up to this size
    const char* why;
  };
  // A damaged playlist count: the new widget's five entries become 0xFFFFFFFF.
  std::string count = good;
  // The count is a 16-bit 5 with the low byte first; the three bytes after it begin the first
  // entry and make the match more specific.
  const std::size_t entries = count.find(std::string("\x05\x00\xFF\xFE\xFF", 5));
  ASSERT_NE(entries, std::string::npos);
  // Two bytes become six: 0xFFFF says that a 32-bit count follows, and the next four bytes are
  // that count, 4294967295. The reader has to compare it with the bytes left in the file before
  // relying on it.
  count.replace(entries, 2, std::string("\xFF\xFF\xFF\xFF\xFF\xFF", 6));
  // 1 << 30 is 1073741824 bytes. The message for the zeros counts 1073741622 left over, so the
  // first 202 bytes were taken as settings.
  for (const Case& c : {
           Case{"zeros", "", std::uint64_t{1} << 30, "not a widget file (1073741622 unexpected bytes after"},
           Case{"tail", good, std::uint64_t{1} << 30, "unexpected bytes after the settings"},
           Case{"foreign", "\xFF\xFF\xFF\xFF", std::uint64_t{1} << 30, "it does not start with a settings version"},
           Case{"count", count, 0, "while reading m_arrPlaylist (it counts 4294967295 elements, but only"},
       }) {
    const std::string path = m_dir + "/" + c.name + ".plumora";
    std::ofstream(path, std::ios::binary) << c.bytes;
    // Growing the file this way leaves a hole where the file system supports it, so a gigabyte
    // takes next to no disk space.
    if (c.size != 0) fs::resize_file(path, c.size);
    auto r = RunPlumora("show " + Quote(path));
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_NE(r.err.find(c.why), std::string::npos) << c.name << ": " << r.err;
    fs::remove(path);
  }
}

// Each command meets a FIFO, a folder and (as root) an endless character device of its own, as
// input and as output: it refuses with one line, waits for nothing and replaces nothing.
TEST_F(Harness, SpecialFilesAreNeitherReadNorReplaced) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  const std::string good = ReadText(m_file);
  std::vector<std::string> specials = {m_dir + "/fifo", m_dir + "/folder"};
  ASSERT_EQ(mkfifo(specials[0].c_str(), 0666), 0);
  fs::create_directory(specials[1]);
  // Creating a device node needs privileges, so other users run the test without it. Major 1,
  // minor 5 is the number of /dev/zero on Linux.
  if (geteuid() == 0) {
    specials.push_back(m_dir + "/zero");
    ASSERT_EQ(mknod(specials.back().c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
  }
  for (const std::string& special : specials) {
    const auto type = fs::status(special).type();
    const std::string q = Quote(special);
    // The special file takes each role in turn: widget to read, widget to create, picture to write
    // and JSON to load. --force is included because it must not extend to replacing such a file.
    for (const std::string& args :
         {"show " + q, "set " + q + " m_nFontSize=3", "call " + q + " GetCSS", "preview " + q + " -o " + q + ".png",
          "new " + q, "new " + q + " --force", "preview " + Quote(m_file) + " -o " + q,
          "set " + Quote(m_file) + " --json " + q, "info --toolbar-bitmap " + q}) {
      // Opening a FIFO can block until another process opens its other end, which none does here.
      // timeout ends such a command after 20 seconds and returns 124, so blocking shows as a wrong
      // status and not as a stuck test.
      auto r = RunCommand("timeout 20 " + std::string(PLUMORA_HARNESS_PATH) + " " + args);
      EXPECT_EQ(r.status, 2) << args << ": " << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
      EXPECT_EQ(fs::status(special).type(), type) << args;
    }
  }
  EXPECT_EQ(ReadText(m_file), good);
  auto r = RunPlumora("show " + Quote(specials[0]));
  EXPECT_EQ(r.err, "plumora show: " + specials[0] + ": cannot read the widget file: is a FIFO, not a regular file\n");
  r = RunPlumora("new " + Quote(specials[1]) + " --force");
  EXPECT_EQ(r.err, "plumora new: " + specials[1] + ": cannot save the widget file: " + specials[1] +
                       " is a folder, not a regular file; it was left alone\n");
}

TEST_F(Harness, EveryCommandAnswersHelp) {
  // No other argument is given, so help has to be answered before a command asks for the ones it
  // needs.
  for (const char* command : {"info", "new", "show", "set", "call", "publish", "edit", "preview", "icons", "demo"}) {
    auto r = RunPlumora(std::string(command) + " --help");
    EXPECT_EQ(r.status, 0) << command;
    EXPECT_NE(r.out.find("usage: plumora"), std::string::npos) << command;
  }
}

TEST_F(Harness, EditSpeaksTheLanguagesItHasAndRefusesOthers) {
  // pt_br selects pt-BR: neither the case nor an underscore for the hyphen matters.
  for (const char* tag : {"de", "pt_br", "qps-ploc"}) {
    auto r = RunPlumora("edit - --language " + std::string(tag) + " --screenshot " + Quote(m_dir + "/shots"));
    EXPECT_EQ(r.status, 0) << tag << ": " << r.err;
  }
  auto r = RunPlumora("edit - --language tlh --screenshot " + Quote(m_dir + "/shots"));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "plumora edit: --language tlh: the editor speaks none such; it speaks en, de, fr, es, ja, pt-BR, "
            "qps-ploc\n");
}

TEST_F(Harness, EditScreenshotsWriteEachPictureAndNothingElse) {
  auto r = RunPlumora("edit - --screenshot " + Quote(m_dir + "/shots"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");  // no notices of the window-less platform
  for (const char* name : {"page1-plumora", "track-dialog", "page2-settings", "color-popup", "page3-labels"}) {
    const std::string file = m_dir + "/shots/" + name + ".png";
    EXPECT_NE(r.out.find("screenshot: " + file + "\n"), std::string::npos) << r.out;
    EXPECT_EQ(ReadText(file).substr(1, 3), "PNG") << name;
  }
}

TEST_F(Harness, EditWithoutTheModulesEditorPartSaysSo) {
  // A module copied without the part beside it that holds its property editor.
  fs::copy_file(PLUMORA_MODULE_PATH, m_dir + "/plumora.qxx64");
  // The variable points the harness at the copy, which lies alone in the scratch folder, so a
  // search beside it finds no editor part.
  auto r = RunCommand("PLUMORA_MODULE=" + Quote(m_dir + "/plumora.qxx64") + " " + Quote(PLUMORA_HARNESS_PATH) +
                      " edit - --screenshot " + Quote(m_dir + "/shots"));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("plumora_editor.so: the module's property editor is missing"), std::string::npos) << r.err;
  // The missing part has to be noticed before the output folder is made.
  EXPECT_FALSE(fs::exists(m_dir + "/shots"));
}

TEST_F(Harness, OutputThatCannotBeWrittenIsAFailure) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  for (const std::string& args :
       {"show " + Quote(m_file), "call " + Quote(m_file) + " GetCSS", std::string("--help")}) {
    // Writes to /dev/full fail as if the disk were full. Small output may sit in a buffer until it
    // is flushed, so the command has to check the flush too before it reports success. The braces
    // hold this redirection to the harness, so one added after the group does not override it.
    auto r = RunCommand("{ " + Quote(PLUMORA_HARNESS_PATH) + " " + args + " >/dev/full; }");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("standard output cannot be written"), std::string::npos) << args << ": " << r.err;
  }
}

TEST_F(Harness, AFileInTheWayOfAnOutputFolderIsNamed) {
  ASSERT_EQ(RunPlumora("new " + Quote(m_file)).status, 0);
  // The obstacle is the requested folder itself in the first case and its parent in the second;
  // both messages must name the widget file, not the longer path.
  for (const std::string& args : {"demo --out " + Quote(m_file), "edit - --screenshot " + Quote(m_file + "/shots")}) {
    auto r = RunPlumora(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("cannot create the folder: " + m_file + " is a file, not a folder"), std::string::npos)
        << args << ": " << r.err;
  }
}

}  // namespace
