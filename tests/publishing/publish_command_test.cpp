/*
 * Runs the plumora program as a separate process and checks what publishing leaves behind: exit
 * status, messages and the files in the output folder. A typical test writes sources into the
 * scratch folder, creates a widget with "new", fills its playlist with "set", runs "publish" and
 * reads the site back, and each step needs the one before it. The statuses expected are 0 for
 * success, 1 when a media file did not arrive, 2 when the arguments or the page's path cannot be
 * used, and 3 when only standard output failed. File counts in the messages include the page,
 * script and stylesheet.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "platform/settings_archive.h"
#include "tests/publishing/publishing_fixture.h"
#include "tests/support/run_command.h"

namespace publishing_test {
namespace {

using testing_support::CommandResult;
using testing_support::Quote;
using testing_support::RunCommand;

class PublishCommand : public PublishingTest {
 protected:
  // Runs the harness in the fixture folder, as a user in their project folder would.
  CommandResult Plumora(const std::string& args) {
    // The cd makes relative names such as src/tone.wav resolve. The shell sees args as they are,
    // so a test can pass several words but must itself quote or escape characters such as "|".
    return RunCommand("cd " + Quote(m_dir) + " && " + Quote(PLUMORA_HARNESS_PATH) + " " + args);
  }
  static std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The search resumes one character after each hit, so overlapping hits count too: "$ID$ID$"
    // holds "$ID$" twice.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(PublishCommand, BuildsOnePageWithAPlayerPerWidgetAndWarnsAboutMissingFiles) {
  Write("src/tone.wav", "RIFF tone");
  ASSERT_EQ(Plumora("new one.plumora").status, 0);
  ASSERT_EQ(Plumora("new two.plumora").status, 0);
  auto set = Plumora(R"(set two.plumora 'm_arrPlaylist=["src/tone.wav|Tone|Me|", "src/missing.wav|Gone|Me|"]')");
  ASSERT_EQ(set.status, 0) << set.err;

  // The second widget twice: its missing file is still reported once.
  auto r = Plumora(
      "publish one.plumora two.plumora two.plumora --out site --publish-folder wav\\|media"
      " --breakpoint-css -1:600");
  // The five files are the page, script, stylesheet, tone.wav and missing.wav: the second widget's
  // media count once although it is given twice, and the untouched first widget adds none.
  ASSERT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err,
            "plumora publish: warning: src/missing.wav was not published: cannot read src/missing.wav\n"
            "plumora publish: 1 of 5 files were not published: src/missing.wav\n");
  EXPECT_EQ(r.out,
            "wrote site/index.html\n"
            "wrote site/plumora.min.js\n"
            "wrote site/plumora.css\n"
            "wrote site/media/tone.wav\n");
  EXPECT_EQ(Read("site/media/tone.wav"), "RIFF tone");

  std::string page = Read("site/index.html");
  const char* inOrder[] = {
      "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n",
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n<title>Plumora</title>\r\n"
      "<link rel=\"icon\" href=\"data:,\">\r\n<link rel=\"stylesheet\" href=\"plumora.css\">\r\n",
      "   var plumora1 = new Plumora('#plumora1');\r\n",
      "   var plumora2 = new Plumora('#plumora2');\r\n",
      "   var plumora3 = new Plumora('#plumora3');\r\n",
      "</script>\r\n<style>\r\n",
      "@media (max-width: 600px)\r\n{\r\n",
      "}\r\n</style>\r\n</head>\r\n<body>\r\n<div id=\"qx_plumora1\" "
      "style=\"width:320px;max-width:100%;min-height:340px\">\r\n",
      "<div id=\"qx_plumora2\" style=\"width:320px;max-width:100%;min-height:340px\">\r\n",
      "<div id=\"qx_plumora3\" style=\"width:320px;max-width:100%;min-height:340px\">\r\n",
      "</div>\r\n</body>\r\n</html>\r\n",
  };
  // Each search starts where the previous hit ended, so the parts must come in this order without
  // overlapping. Text between them is not checked.
  std::size_t at = 0;
  for (const char* part : inOrder) {
    std::size_t found = page.find(part, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part << "\n" << page;
    at = found + std::strlen(part);
  }
  // The loop alone would accept text before the doctype or after the closing tag. These two lines
  // rule that out, since at now stands just behind the last part.
  EXPECT_EQ(page.rfind("<!doctype html>", 0), 0u);
  EXPECT_EQ(at, page.size());
  EXPECT_EQ(Count(page, "<style>"), 1u);
  EXPECT_EQ(Count(page, "$ID$"), 0u);
  // The header elements that every widget repeats stand once; each widget's start-up script stays.
  EXPECT_EQ(Count(page, "<link rel=\"stylesheet\" href=\"plumora.css\">"), 1u);
  EXPECT_EQ(Count(page, "src=\"plumora.min.js\""), 1u);
  EXPECT_EQ(Count(page, "document.addEventListener('DOMContentLoaded'"), 3u);
}

TEST_F(PublishCommand, PublishesBelowTheRootAndWarnsAboutFoldersThatCannotBeMade) {
  Write("src/tone.wav", "RIFF tone");
  Write("blocked", "a file where a folder should go");
  ASSERT_EQ(Plumora("new w.plumora").status, 0);
  ASSERT_EQ(Plumora(R"(set w.plumora 'm_arrPlaylist=["src/tone.wav|Tone", "src/tone.wav|Again"]')").status, 0);

  // The root is a folder text even when typed without the separator.
  auto r = Plumora("publish w.plumora --out site --root pub");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Read("pub/tone.wav"), "RIFF tone");

  // Here "blocked" is a plain file, so the folder for wav files cannot be made. The total is 4
  // because tone.wav counts once for its two entries.
  r = Plumora("publish w.plumora --out site --root . --publish-folder 'wav|blocked'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "plumora publish: warning: src/tone.wav was not published: the folder ./blocked/ cannot be created\n"
            "plumora publish: 1 of 4 files were not published: src/tone.wav\n");
  EXPECT_TRUE(fs::exists(Path("site/index.html")));
}

TEST_F(PublishCommand, PublishingAgainWritesOnlyThePageAndKeepsTheCopyOfAVanishedSource) {
  Write("src/tone.wav", "RIFF tone");
  ASSERT_EQ(Plumora("new w.plumora").status, 0);
  ASSERT_EQ(Plumora(R"(set w.plumora 'm_arrPlaylist=["src/tone.wav|Tone"]')").status, 0);
  ASSERT_EQ(Plumora("publish w.plumora --out site").status, 0);

  // Giving the widget twice changes the page, so it is written again. The script, stylesheet and
  // tone.wav are in place from the first run and get no "wrote" line.
  auto r = Plumora("publish w.plumora w.plumora --out site");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "wrote site/index.html\n");
  EXPECT_EQ(r.err, "");

  // A vanished source counts as a failure even though an earlier copy exists, but that copy must
  // not be deleted.
  fs::remove(Path("src/tone.wav"));
  r = Plumora("publish w.plumora --out site");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "plumora publish: warning: src/tone.wav was not published: cannot read src/tone.wav\n"
            "plumora publish: 1 of 4 files were not published: src/tone.wav\n");
  EXPECT_EQ(Read("site/tone.wav"), "RIFF tone");
}

// Each way a file can fail to arrive: the exit status says so, the rest is still published, and what
// an earlier publish left there stays whole.
TEST_F(PublishCommand, ExitStatusTellsWhetherEverythingArrived) {
  ASSERT_EQ(Plumora("new w.plumora").status, 0);
  ASSERT_EQ(Plumora(R"(set w.plumora 'm_arrPlaylist=["src/tone.wav|T", "src/other.wav|O"]')").status, 0);
  struct Case {
    const char* what;
    // Runs between a complete publish and the one under test, so it can change the sources or the
    // finished site. The cases that put a folder or FIFO in a file's place remove the file first,
    // because the name must be free.
    std::function<void()> spoil;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"a missing source", [&] { fs::remove(Path("src/tone.wav")); }, 1,
       "plumora publish: 1 of 5 files were not published: src/tone.wav\n"},
      {"a folder as source", [&] { fs::remove(Path("src/tone.wav")), fs::create_directory(Path("src/tone.wav")); }, 1,
       "src/tone.wav was not published: cannot read src/tone.wav\n"},
      {"a FIFO as source", [&] { fs::remove(Path("src/tone.wav")), mkfifo(Path("src/tone.wav").c_str(), 0666); }, 1,
       "src/tone.wav was not published: cannot read src/tone.wav\n"},
      {"a folder where the copy goes",
       [&] { fs::remove(Path("site/tone.wav")), fs::create_directory(Path("site/tone.wav")); }, 1,
       "src/tone.wav was not published: cannot write site/tone.wav\n"},
      {"a folder where the page goes",
       [&] { fs::remove(Path("site/index.html")), fs::create_directory(Path("site/index.html")); }, 2,
       "plumora publish: site/index.html is a folder, not a regular file; it was left alone\n"},
  };
  for (const Case& c : cases) {
    // The previous case may have left a folder or FIFO where a file belongs, and Write cannot
    // replace a folder, so both trees are built afresh.
    fs::remove_all(Path("site"));
    fs::remove_all(Path("src"));
    Write("src/tone.wav", "RIFF tone");
    Write("src/other.wav", "RIFF other");
    ASSERT_EQ(Plumora("publish w.plumora --out site").status, 0) << c.what;
    const std::string page = Read("site/index.html");
    c.spoil();
    // Opening a FIFO for reading waits for a writer, and none comes here. The timeout turns such a
    // hang into a wrong status after 20 seconds instead of blocking the whole test run.
    auto r = RunCommand("cd " + Quote(m_dir) + " && timeout 20 " + Quote(PLUMORA_HARNESS_PATH) +
                        " publish w.plumora --out site");
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
    EXPECT_EQ(Read("site/other.wav"), "RIFF other") << c.what;
    // A media file that fails must not alter the page. With status 2 the page's path is a folder,
    // so there is nothing to compare.
    if (c.status == 1) {
      EXPECT_EQ(Read("site/index.html"), page) << c.what;
    }
    // Skipped when the case put a folder in the copy's place. Otherwise the copy from the first
    // publish must be whole, even if its source is gone.
    if (fs::is_regular_file(Path("site/tone.wav"))) {
      EXPECT_EQ(Read("site/tone.wav"), "RIFF tone") << c.what;
    }
  }
}

// Standard output that cannot take what publish prints (a reader that has gone, a full disk) costs
// nothing of the site, and the status says which it was.
TEST_F(PublishCommand, OutputThatCannotBeWrittenStopsNothing) {
  std::string playlist;
  for (int i = 0; i < 50; ++i) {
    Write("src/t" + std::to_string(i) + ".wav", "RIFF " + std::to_string(i));
    playlist += std::string(i ? "," : "") + "\"src/t" + std::to_string(i) + ".wav|T\"";
  }
  ASSERT_EQ(Plumora("new w.plumora").status, 0);
  ASSERT_EQ(Plumora("set w.plumora 'm_arrPlaylist=[" + playlist + "]'").status, 0);
  // Expects the 50 sounds plus page, script and stylesheet. It also deletes the site, so the next
  // run has to write everything again and cannot pass on leftovers.
  auto published = [&] {
    std::set<std::string> files = FilesBelow("site");
    fs::remove_all(Path("site"));
    return files.size() == 53 && files.count("index.html") && files.count("plumora.min.js") &&
           files.count("plumora.css") && files.count("t49.wav");
  };

  // A pipe whose reader is gone before the first line.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // Closed before the fork so that the child inherits no read end either. While any process held
  // one open, writes could still succeed into the pipe's buffer.
  close(ends[0]);
  const std::string err = Path("err");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(ends[1], STDOUT_FILENO);
    freopen(err.c_str(), "w", stderr);
    if (chdir(m_dir.c_str()) == 0)
      execl(PLUMORA_HARNESS_PATH, "plumora", "publish", "w.plumora", "--out", "site", static_cast<char*>(nullptr));
    // Reached only if chdir or execl failed; 127 then fails the status check in the parent. _exit
    // leaves at once, so the child never goes on to run the rest of the test or its cleanup of the
    // shared scratch folder.
    _exit(127);
  }
  close(ends[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Writing to a pipe without a reader raises SIGPIPE, which by default kills the process. The
  // program has to survive that and end by itself with status 3.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(Read("err"), "plumora publish: standard output cannot be written\n");
  EXPECT_TRUE(published());

  // /dev/full can be opened, but writes to it fail as on a full disk.
  auto full = RunCommand("{ cd " + Quote(m_dir) + " && " + Quote(PLUMORA_HARNESS_PATH) +
                         " publish w.plumora --out site >/dev/full; }");
  EXPECT_EQ(full.status, 3);
  EXPECT_EQ(full.err, "plumora publish: standard output cannot be written\n");
  EXPECT_TRUE(published());
  // A file that did not arrive says more than the lost output.
  fs::remove(Path("src/t7.wav"));
  // Both failures happen at once here, and status 1 must win over 3. The site was deleted by
  // published(), so no older copy of t7.wav is there.
  auto missing = RunCommand("{ cd " + Quote(m_dir) + " && " + Quote(PLUMORA_HARNESS_PATH) +
                            " publish w.plumora --out site >/dev/full; }");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("1 of 53 files were not published: src/t7.wav"), std::string::npos) << missing.err;
}

// Two files of one name: each entry plays its own, within one widget; across widgets a warning.
TEST_F(PublishCommand, SameNamesFromDifferentFoldersStayApart) {
  Write("a/song.wav", "RIFF a");
  Write("b/song.wav", "RIFF b");
  Write("a/cover.png", "PNG a");
  Write("b/cover.png", "PNG b");
  ASSERT_EQ(Plumora("new w.plumora").status, 0);
  ASSERT_EQ(
      Plumora(R"(set w.plumora 'm_arrPlaylist=["a/song.wav|A||a/cover.png", "b/song.wav|B||b/cover.png"]')").status, 0);
  auto r = Plumora("publish w.plumora --out site --publish-folder 'wav|media'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The second file of a name gets "-2" before its extension, for sounds and covers alike, and the
  // page must point each entry at its own copy.
  EXPECT_EQ(Read("site/media/song.wav"), "RIFF a");
  EXPECT_EQ(Read("site/media/song-2.wav"), "RIFF b");
  EXPECT_EQ(Read("site/cover.png"), "PNG a");
  EXPECT_EQ(Read("site/cover-2.png"), "PNG b");
  const std::string page = Read("site/index.html");
  EXPECT_NE(page.find("data-src=\"media/song.wav\" data-cover=\"cover.png\"><span class=\"plm-track-title\">A<"),
            std::string::npos);
  EXPECT_NE(page.find("data-src=\"media/song-2.wav\" data-cover=\"cover-2.png\"><span class=\"plm-track-title\">B<"),
            std::string::npos);
  EXPECT_NE(page.find("<audio preload=\"metadata\" src=\"media/song.wav\">"), std::string::npos);

  // Of another size, so that the copy of the second is never taken for an up-to-date copy of the
  // first: two files written within one clock tick have the same time.
  Write("b/song.wav", "RIFF b, longer");
  ASSERT_EQ(Plumora("new a.plumora").status, 0);
  ASSERT_EQ(Plumora("new b.plumora").status, 0);
  ASSERT_EQ(Plumora(R"(set a.plumora 'm_arrPlaylist=["a/song.wav|A"]')").status, 0);
  ASSERT_EQ(Plumora(R"(set b.plumora 'm_arrPlaylist=["b/song.wav|B"]')").status, 0);
  // Across widgets nothing is renamed: both copies go to across/song.wav and the later widget's
  // stays. The five files are page, script, stylesheet and the two sources, of which the
  // overwritten one counts as not published.
  r = Plumora("publish a.plumora b.plumora --out across");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "plumora publish: warning: widget 1 (a/song.wav) and widget 2 (b/song.wav) both publish across/song.wav; "
            "it holds only one of them\n"
            "plumora publish: 1 of 5 files were not published: a/song.wav\n");
  EXPECT_EQ(Read("across/song.wav"), "RIFF b, longer");
}

// A received widget file may name any file on the disk: only audio and image files are copied.
TEST_F(PublishCommand, OnlyMediaFilesAreCopied) {
  Write("secret/id_rsa", "PRIVATE KEY");
  Write("notes.TXT", "notes");
  ASSERT_EQ(Plumora("new w.plumora").status, 0);
  // The second entry mixes both kinds: song.mp3, written by SetUp, is copied although its cover is
  // refused.
  ASSERT_EQ(Plumora(R"(set w.plumora 'm_arrPlaylist=["secret/id_rsa|Key", "src/song.mp3|Song||notes.TXT"]')").status,
            0);
  auto r = Plumora("publish w.plumora --out site");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "plumora publish: warning: secret/id_rsa was not published: not an audio or image file\n"
            "plumora publish: warning: notes.TXT was not published: not an audio or image file\n"
            "plumora publish: 2 of 6 files were not published: secret/id_rsa, notes.TXT\n");
  EXPECT_EQ(FilesBelow("site"), (std::set<std::string>{"index.html", "plumora.css", "plumora.min.js", "song.mp3"}));
  // The page names them as it would have: nothing else changes.
  EXPECT_NE(Read("site/index.html").find("data-src=\"id_rsa\" data-cover=\"\""), std::string::npos);
}

// A NUL ends the path that the system opens: "secret\0/x.mp3" passes the type check but opens secret.
TEST_F(PublishCommand, APathWithANulIsNeitherStoredBySetNorPublished) {
  Write("secret", "PRIVATE");
  ASSERT_EQ(Plumora("new w.plumora").status, 0);
  Write("nul.json", R"({"m_arrPlaylist": ["src/song.mp3|Song", "secret\u0000/x.mp3|T|A|secret\u0000/c.png"]})");
  auto set = Plumora("set w.plumora --json nul.json");
  EXPECT_EQ(set.status, 2);
  EXPECT_EQ(set.err, "plumora set: bad value for m_arrPlaylist: entry 2 names a file with a NUL character\n");

  // Received from elsewhere: the file keeps the text, but publishing never opens it.
  CQuorvexExtension object;
  // Each NUL is added as a string of length one, because a literal converted without a length
  // would be cut at its first NUL.
  object.m_settings.m_arrPlaylist = {u"secret" + std::u16string(1, u'\0') + u"/x.mp3|T|A|secret" +
                                     std::u16string(1, u'\0') + u"/c.png"};
  platform::SettingsArchive archive;
  object.Serialize(archive);
  const std::vector<std::uint8_t> bytes = archive.Bytes();
  Write("w.plumora", std::string(bytes.begin(), bytes.end()));
  EXPECT_NE(Plumora("show w.plumora").out.find(R"("secret\u0000/x.mp3|T|A|secret\u0000/c.png")"), std::string::npos);
  auto r = Plumora("publish w.plumora --out site");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "plumora publish: warning: secret\\0/x.mp3 was not published: the name holds a NUL character\n"
            "plumora publish: warning: secret\\0/c.png was not published: the name holds a NUL character\n"
            "plumora publish: 2 of 5 files were not published: secret\\0/x.mp3, secret\\0/c.png\n");
  EXPECT_EQ(FilesBelow("site"), (std::set<std::string>{"index.html", "plumora.css", "plumora.min.js"}));
}

// The host's replacement of "$ID$" reaches only the module's own placeholders, never a user's text.
TEST_F(PublishCommand, DollarsInTextsSurviveTheIdReplacement) {
  ASSERT_EQ(Plumora("new w.plumora").status, 0);
  ASSERT_EQ(Plumora(R"(set w.plumora 'm_arrPlaylist=["https://h/a.mp3|$ID$ Live|US$"]' 'm_strFontName=$ID$')").status,
            0);
  ASSERT_EQ(Plumora("publish w.plumora --out site").status, 0);
  const std::string page = Read("site/index.html");
  // The dollar sign is character 36, or 24 in hexadecimal. Written as an escape it no longer
  // matches "$ID$", yet a browser still shows a dollar. In the CSS form, the space after \24 ends
  // the escape and is not part of the font name.
  EXPECT_NE(page.find("<div class=\"plm-title\">&#36;ID&#36; Live</div>"), std::string::npos);
  EXPECT_NE(page.find("<div class=\"plm-artist\">US&#36;</div>"), std::string::npos);
  EXPECT_NE(page.find("font-family: \"\\24 ID\\24 \";"), std::string::npos);
  EXPECT_EQ(page.find("plumora1 Live"), std::string::npos);
}

TEST_F(PublishCommand, RefusesBadArguments) {
  ASSERT_EQ(Plumora("new one.plumora").status, 0);
  // Each pair holds an argument line and a part of the expected message. "600" lacks the colon,
  // while "1:0" has the right form but a width of zero. The last two meet a file where a folder is
  // needed, once as the target and once as its parent.
  const char* bad[][2] = {
      {"publish one.plumora", "--out DIR is required"},
      {"publish --out site", "no widget file given"},
      {"publish one.plumora --out site --breakpoint-css 600", "--breakpoint-css expects N:MAXWIDTH, got 600"},
      {"publish one.plumora --out site --breakpoint-css 1:0", "MAXWIDTH must be positive"},
      {"publish none.plumora --out site", "none.plumora"},
      {"publish one.plumora --out one.plumora", "cannot create the folder: one.plumora is a file, not a folder"},
      {"publish one.plumora --out one.plumora/x", "cannot create the folder: one.plumora is a file, not a folder"},
  };
  for (const auto& [args, message] : bad) {
    auto r = Plumora(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.err.rfind("plumora publish: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(message), std::string::npos) << args << ": " << r.err;
  }
  // Checked after the loop, so that none of the refused calls may have left a page behind.
  EXPECT_FALSE(fs::exists(Path("site/index.html")));
  auto help = Plumora("publish --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--breakpoint-css N:MAXWIDTH"), std::string::npos);
}

TEST_F(PublishCommand, DemoPublishesItsOwnMedia) {
  auto r = Plumora("demo --out demo");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("plumora demo"), std::string::npos) << r.err;  // no warning of its own
  EXPECT_NE(r.out.find("open file://" + m_dir + "/demo/index.html\n"), std::string::npos) << r.out;

  std::set<std::string> files = FilesBelow("demo");
  for (const char* f : {"index.html", "demo.plumora", "plumora.min.js", "plumora.css"})
    EXPECT_EQ(files.count(f), 1u) << f;
  for (int i = 1; i <= 5; ++i) {
    std::string wav = Read("demo/media/demo-track-" + std::to_string(i) + ".wav");
    // Read returns an empty string for a file that cannot be opened. The test must stop then,
    // because the checks below index up to byte 43.
    ASSERT_GT(wav.size(), 44u) << i;
    // Reads four bytes, lowest first. Each goes through uint8_t because char may be signed, and a
    // byte such as 0xAC would otherwise set all the higher bits. The bytes 22 56 00 00 give
    // 0x5622, which is 22050.
    auto u32 = [&](std::size_t at) {
      return std::uint32_t(std::uint8_t(wav[at])) | std::uint32_t(std::uint8_t(wav[at + 1])) << 8 |
             std::uint32_t(std::uint8_t(wav[at + 2])) << 16 | std::uint32_t(std::uint8_t(wav[at + 3])) << 24;
    };
    // RIFF, WAVE, a 16-byte PCM format chunk: mono, 22050 Hz, 44100 bytes/s, 2-byte frames, 16 bits.
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    // The length of 20 is given because the literal contains zero bytes and would otherwise end
    // after its first character.
    EXPECT_EQ(wav.substr(16, 20), std::string("\x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0", 20));
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(40), wav.size() - 44);
    // Two bytes per frame at 22050 frames a second make 132300 bytes for three seconds.
    EXPECT_GE(wav.size() - 44, 2u * 22050 * 3) << "a few seconds";
    EXPECT_EQ(Read("demo/media/demo-cover-" + std::to_string(i) + ".png").substr(0, 8), "\x89PNG\r\n\x1a\n");
  }
  std::string page = Read("demo/index.html");
  EXPECT_NE(page.find("var plumora1 = new Plumora('#plumora1');"), std::string::npos);
}

}  // namespace
}  // namespace publishing_test
