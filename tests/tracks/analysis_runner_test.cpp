/*
 * Drives tracks::AnalysisRunner with the real analyzer program and with shell scripts that stand
 * in for it, then checks the text fields that carry its results and the default folder for them.
 * The fixture gives each runner test its own folder with a two-second tone and a cache below it.
 * Pointing the runner at a program that does not exist, after a first analysis, is how the tests
 * prove that an answer came from the cache.
 */
#include "tracks/analysis_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "settings/track_analysis.h"
#include "tests/support/run_command.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::Quote;
using testing_support::RunCommand;

class AnalysisRunner : public testing::Test {
 protected:
  // The tone is made afresh by ffmpeg, so the fixture needs it on the PATH; the failed assertion
  // here keeps the test body from running without a track.
  void SetUp() override {
    const auto r =
        RunCommand("ffmpeg -nostdin -loglevel error -y -f lavfi -i sine=frequency=440:duration=2 " + Quote(m_track));
    ASSERT_EQ(r.status, 0) << r.err;
    m_runner.SetProgram(PLUMORA_ANALYZER_PATH);
  }
  // An analyzer of its own: a shell script that does what a decoder gone wrong does.
  std::string Script(const std::string& name, const std::string& body) {
    // The temporary stream closes at the end of its statement, so the script is complete on disk
    // before it is made executable and run.
    const std::string path = m_dir + "/" + name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    chmod(path.c_str(), 0755);
    return path;
  }
  // A cache folder that does not exist sets error and counts as 0 files instead of throwing.
  std::size_t CachedFiles() {
    std::error_code error;
    const std::filesystem::directory_iterator files(m_dir + "/cache", error);
    return error ? 0 : static_cast<std::size_t>(std::distance(begin(files), end(files)));
  }

  // The order of these members matters: each path is built from the one above it, and the runner
  // takes its cache folder from m_dir. The scratch folder, declared first, is destroyed last,
  // after the runner that uses it.
  testing_support::ScratchFolder m_scratch{"plumora-runner"};
  std::string m_dir = m_scratch.Path();
  std::string m_track = m_dir + "/tone.mp3";
  tracks::AnalysisRunner m_runner{m_dir + "/cache"};
};

TEST_F(AnalysisRunner, DecodesInTheAnalyzerAndKeepsTheResultUnderTheFilesDigest) {
  std::string reason;
  const auto first = m_runner.Analyze(m_track, &reason);
  ASSERT_TRUE(first) << reason;
  // MP3 stores whole frames, so the decoded length need not be exactly two seconds.
  EXPECT_NEAR(first->seconds, 2.0, 0.05);
  ASSERT_TRUE(first->loudness);
  EXPECT_EQ(CachedFiles(), 1u);
  // The same bytes under another name come from the cache: the analyzer is not run again.
  std::filesystem::copy_file(m_track, m_dir + "/copy.mp3");
  m_runner.SetProgram(m_dir + "/no-such-analyzer");
  const auto again = m_runner.Analyze(m_dir + "/copy.mp3", &reason);
  ASSERT_TRUE(again) << reason;
  EXPECT_EQ(again->waveform, first->waveform);
  EXPECT_EQ(again->LoudnessField(), first->LoudnessField());
}

TEST_F(AnalysisRunner, RemembersWhatTheDecoderRefused) {
  std::ofstream(m_dir + "/words.mp3") << "no sound here";
  std::string reason;
  EXPECT_FALSE(m_runner.Analyze(m_dir + "/words.mp3", &reason));
  EXPECT_EQ(reason, "not an audio file that can be decoded");
  m_runner.SetProgram(m_dir + "/no-such-analyzer");
  // Cleared so that the text compared below must come from the second call and cannot be left over
  // from the first.
  reason.clear();
  EXPECT_FALSE(m_runner.Analyze(m_dir + "/words.mp3", &reason));
  EXPECT_EQ(reason, "not an audio file that can be decoded");
}

TEST_F(AnalysisRunner, SurvivesAnAnalyzerThatCrashesHangsOrSaysNonsense) {
  struct Case {
    const char* name;
    const char* body;
    const char* reason;
  };
  // "$$" is the shell's own process id, so the script itself dies of the signal. With "exec" the
  // sleeping or flooding command replaces the shell, which leaves no child behind when it is
  // ended. Endless output counts as unreadable, not as a timeout.
  const Case cases[] = {
      {"crash", "kill -SEGV $$", "the decoder crashed on it"},
      {"hang", "exec sleep 60", "the decoder did not finish in time"},
      {"nonsense", "echo plumora-analysis 1 12 what", "the analyzer said nothing that could be read"},
      {"flood", "exec yes plumora-analysis", "the analyzer said nothing that could be read"},
  };
  // The hanging script would sleep for 60 seconds; with this limit each case has to be over well
  // within the 5 seconds checked below.
  m_runner.SetTimeLimit(std::chrono::milliseconds(500));
  for (const Case& c : cases) {
    // A file of its own for each, so that no case meets another's cached refusal.
    const std::string track = m_dir + "/" + c.name + ".mp3";
    // The content has to differ as well as the name, because the cache goes by the digest of the
    // bytes.
    std::ofstream(track) << c.name;
    m_runner.SetProgram(Script(c.name, c.body));
    const auto started = std::chrono::steady_clock::now();
    std::string reason;
    EXPECT_FALSE(m_runner.Analyze(track, &reason)) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.name;
  }
  // Only what the decoder itself said is kept: a crash or a hang may be the machine's.
  EXPECT_EQ(CachedFiles(), 1u);
}

TEST_F(AnalysisRunner, RefusesWhatIsNoRegularFileWithoutReadingIt) {
  // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
  // test.
  ASSERT_EQ(mkfifo((m_dir + "/pipe.mp3").c_str(), 0600), 0);
  std::ofstream(m_dir + "/empty.mp3");
  struct Case {
    std::string path;
    const char* reason;
  };
  for (const Case& c : {Case{m_dir + "/pipe.mp3", "not a regular file"}, Case{m_dir, "not a regular file"},
                        Case{m_dir + "/empty.mp3", "empty"}, Case{m_dir + "/none.mp3", "cannot be opened"}}) {
    std::string reason;
    EXPECT_FALSE(m_runner.Analyze(c.path, &reason)) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
  }
}

// Cancel ends an analysis at once, also while a file of gigabytes is still being read for its digest.
TEST_F(AnalysisRunner, CancelEndsItAtOnceWhileTheFileIsStillRead) {
  const std::string huge = m_dir + "/huge.wav";
  std::ofstream(huge) << "RIFF";
  // Growing the file to 64 GiB leaves a hole that takes next to no disk space where the file
  // system supports it, yet reading it through takes far longer than the 3 seconds allowed below.
  std::filesystem::resize_file(huge, std::uintmax_t{64} << 30);
  std::atomic<bool> cancel{false};
  std::thread later([&] {
    // The delay lets the analysis get under way, so that the cancel arrives in the middle of it
    // and not before it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    cancel = true;
  });
  const auto started = std::chrono::steady_clock::now();
  std::string reason;
  EXPECT_FALSE(m_runner.Analyze(huge, &reason, &cancel));
  const auto taken = std::chrono::steady_clock::now() - started;
  // The thread refers to cancel on this stack and must be joined before the test returns. The
  // check above is an EXPECT for that reason: an early return would destroy a joinable thread and
  // end the process.
  later.join();
  EXPECT_EQ(reason, "cancelled");
  EXPECT_LT(taken, std::chrono::seconds(3));
  EXPECT_EQ(CachedFiles(), 0u);
}

TEST_F(AnalysisRunner, HandsResultsOnInOrderAndStopsWhenAsked) {
  // Waits 0.3 seconds and then becomes the real analyzer with the same arguments, so results are
  // right but late.
  m_runner.SetProgram(Script("slow", "sleep 0.3; exec " + Quote(PLUMORA_ANALYZER_PATH) + " \"$@\""));
  std::vector<std::string> files;
  // Each file has its own frequency, so no two share a digest even where the lengths repeat (1, 2,
  // 3, 1, 2, 3 seconds).
  for (int i = 0; i < 6; ++i) {
    files.push_back(m_dir + "/t" + std::to_string(i) + ".wav");
    const auto r =
        RunCommand("ffmpeg -nostdin -loglevel error -y -f lavfi -i sine=frequency=" + std::to_string(200 + 100 * i) +
                   ":duration=" + std::to_string(1 + i % 3) + " " + Quote(files.back()));
    ASSERT_EQ(r.status, 0) << r.err;
  }
  // The missing file takes index 2 and moves the later ones up, making seven in all. Its failure
  // is handed on in its turn and does not end the run.
  files.insert(files.begin() + 2, m_dir + "/missing.wav");
  std::vector<std::size_t> order;
  m_runner.AnalyzeInOrder(
      files,
      [&](std::size_t index, std::optional<tracks::AudioAnalysis>&& analysis, std::string&& reason) {
        // The vector has no lock, so the test relies on the calls coming one at a time.
        order.push_back(index);
        EXPECT_EQ(analysis.has_value(), index != 2) << index << reason;
        // False at index 4 stops the run: indexes 5 and 6 must not be handed on.
        return index < 4;
      },
      3);
  EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

TEST(AnalysisFields, WaveformAndLoudnessFieldsReadBackAsWritten) {
  WaveformPoints points{};
  // 37 is odd, so the values do not repeat within 256 points, and a swapped or shifted point would
  // show.
  for (int i = 0; i < kWaveformPoints; ++i) points[i] = static_cast<std::uint8_t>(i * 37 % 256);
  const WideString field = FormatWaveformField(points);
  // 267 characters of six bits make 1602 bits: 200 points of eight bits and two bits to spare.
  EXPECT_EQ(field.size(), 267u);
  EXPECT_EQ(ParseWaveformField(field), points);
  EXPECT_EQ(FormatWaveformField(WaveformPoints{}), WideString(266, u'A') + u"A");

  // Values are rounded to one decimal, so -0.75 gives -0.8. What rounds to zero loses its minus
  // sign, and anything beyond 99.9 either way is held at that limit.
  EXPECT_EQ(FormatLoudnessField({-14.23, -0.75}), u"-14.2/-0.8");
  EXPECT_EQ(FormatLoudnessField({-0.04, 3}), u"0.0/3.0");
  EXPECT_EQ(FormatLoudnessField({-250, 150}), u"-99.9/99.9");
  const auto loudness = ParseLoudnessField(u"-14.2/-0.8");
  ASSERT_TRUE(loudness);
  EXPECT_DOUBLE_EQ(loudness->lufs, -14.2);
  EXPECT_DOUBLE_EQ(loudness->truePeak, -0.8);
  // The label shown to people uses the true minus sign U+2212, unlike the stored field with its
  // plain hyphen.
  EXPECT_EQ(LoudnessLabel(-14.24), u"\u221214.2 LUFS");
}

// The reader takes only the form the writer produces: exactly one decimal, no plus sign, no
// spaces, and nothing past 99.9 either way.
TEST(AnalysisFields, AnythingElseReadsAsNoField) {
  for (const char16_t* text : {u"", u"-14.2", u"-14.2/", u"/-1.0", u"-14/-1.0", u"-14.25/-1.0", u"-100.0/0.0",
                               u"+1.0/0.0", u"1.0/0.0/", u" 1.0/0.0", u"1.0;0.0"})
    EXPECT_FALSE(ParseLoudnessField(text)) << platform::ToUtf8(text);
  const WideString good = FormatWaveformField(WaveformPoints{});
  // One character too few, one too many, a padding sign, and a last character whose spare bits are
  // not zero are all refused, so each waveform has a single spelling.
  for (const WideString& text : {WideString(), good.substr(1), good + u"A", good.substr(0, 266) + u"=",
                                 good.substr(0, 266) + u"B" /* spare bits set */})
    EXPECT_FALSE(ParseWaveformField(text)) << platform::ToUtf8(text);
}

TEST(AnalysisFields, AFieldIsSetWithEveryOtherKept) {
  // Setting field 5 of a four-field entry puts an empty field 4 in between.
  EXPECT_EQ(WithTrackField(u"a.mp3|T|A|c.png", 5, u"W"), u"a.mp3|T|A|c.png||W");
  EXPECT_EQ(WithTrackField(u"a.mp3|T|A|c.png|61|W|L|later", 6, u"M"), u"a.mp3|T|A|c.png|61|W|M|later");
  // Only the fields before the index are filled in; the entry is not widened to four as
  // JoinPlaylistFields does.
  EXPECT_EQ(WithTrackField(u"", 2, u"x"), u"||x");
}

TEST(AnalysisFields, AFieldIsReadWhereverItStands) {
  EXPECT_EQ(TrackField(u"a|b|c|d|61|W|L", kFieldLoudness), u"L");
  // A field beyond the end reads as empty, the same as one that is there but holds nothing.
  EXPECT_EQ(TrackField(u"a|b", kFieldWaveform), u"");
}

}  // namespace

// Without a home the analyses would go to /.local at the root: they are not kept, and a file is
// still analysed.
TEST(AnalysisFolder, FollowsTheDataHomeAndIsNoneWithoutAHome) {
  const char* savedData = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // Copied at once, because setenv and unsetenv may invalidate what getenv returned. From here on
  // the two pointers only tell whether a variable was set.
  const std::string data = savedData ? savedData : "", home = savedHome ? savedHome : "";
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(tracks::DefaultAnalysisFolder(), "/srv/data/plumora/analysis");
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_EQ(tracks::DefaultAnalysisFolder(), "");
  // The environment belongs to the whole process, so it is put back for later tests; a variable
  // that was unset before simply stays unset.
  if (savedData) setenv("XDG_DATA_HOME", data.c_str(), 1);
  if (savedHome) setenv("HOME", home.c_str(), 1);
}
