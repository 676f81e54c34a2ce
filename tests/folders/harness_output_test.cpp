/*
 * Runs the harness program as a separate process and compares what it prints with the expected
 * page texts. One test asks a new object for its breakpoint rules; the other creates a widget
 * file, changes its settings and then calls the text methods on it, so `new`, `set` and `call`
 * must run in that order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/expected_text.h"
#include "tests/support/run_command.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::Crlf;
using testing_support::kDefaultBreakpointRules;
using testing_support::Quote;
using testing_support::RunCommand;

// A non-zero exit status marks the test as failed but does not end it; the caller still gets the
// standard output to compare.
std::string Plumora(const std::string& args) {
  testing_support::CommandResult r = RunCommand(std::string(PLUMORA_HARNESS_PATH) + " " + args);
  EXPECT_EQ(r.status, 0) << args << ": " << r.err;
  return r.out;
}

TEST(HarnessOutput, BreakpointRulesOfANewObject) {
  // -1 is the breakpoint, not an option; 768 has no entry and gives the same rules.
  const std::string expected = Crlf(kDefaultBreakpointRules);
  EXPECT_EQ(Plumora("call - GetBreakPointCSS 0 0 768 0"), expected);
  EXPECT_EQ(Plumora("call - GetBreakPointCSS 0 0 -1 0"), expected);
  // The other arguments are not read.
  EXPECT_EQ(Plumora("call - GetBreakPointCSS -9 123456 768 7"), expected);
}

TEST(HarnessOutput, MarkupWithFoldersAndStylesheet) {
  testing_support::ScratchFolder scratch("plumora-harness-output");
  std::string file = scratch.Path() + "/w.plumora";
  ASSERT_EQ(RunCommand(std::string(PLUMORA_HARNESS_PATH) + " new " + Quote(file)).status, 0);
  Plumora("set " + Quote(file) +
          " 'm_arrPlaylist=[\"/music/My Song.MP3|Song|Band\"]' m_bShowTitle=0 m_bShowArtist=0 m_bShowRepeat=0"
          " m_bShowPrevious=0 m_bShowPlayPause=0 m_bShowNext=0 m_bShowRandomize=0 m_bShowProgress=0"
          " m_bShowCurrent=0 m_bShowDuration=0 m_bShowVolume=0 m_bShowEdge=0");
  // The extension MP3 matches the entry for mp3 whatever the case, and the sub-folder is lowered:
  // "assets/" + "media/" + "My%20Song.MP3". The file name keeps its case.
  EXPECT_EQ(Plumora("call " + Quote(file) + " GetHtml '' --publish-folder 'mp3|Media' --shared assets/"),
            Crlf(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover hide"><img alt="Song"></div>
      <div class="plm-controls">
      </div>
      <audio preload="metadata" src="assets/media/My%20Song.MP3"></audio>
   </div>
</div>
)"));
  std::string css = Plumora("call " + Quote(file) + " GetCSS");
  EXPECT_TRUE(css.starts_with(Crlf("#qx_$ID$\n{\n   height: auto !important;\n}\n#$ID$\n{\n   width: 100%;\n"))) << css;
  EXPECT_NE(css.find(Crlf("#$ID$ .plm-playlist-item.active\n{\n   color: #5C87FE;\n   background: #CEE3F2;\n}\n")),
            std::string::npos);
  // Empty output is the right answer here; the helper's status check keeps a failed call from
  // passing for it.
  EXPECT_EQ(Plumora("call " + Quote(file) + " GetDocumentReadyScript"), "");
  std::filesystem::remove_all(std::filesystem::path(file).parent_path());
}

}  // namespace
