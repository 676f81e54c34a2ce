/*
 * Runs the analyze command of plumora as a child process, on audio files directly and on a widget
 * file whose playlist names them. For each test the fixture makes a tone of known loudness and a
 * text file posing as an MP3. The tests compare exit status, both output streams and the playlist
 * that show prints afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/run_command.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::Quote;
using testing_support::RunCommand;
using testing_support::RunPlumora;

class AnalyzeCommand : public testing::Test {
 protected:
  void SetUp() override {
    // Child processes inherit this variable, so user data they look up through it stays in the
    // scratch folder.
    setenv("XDG_DATA_HOME", (m_dir + "/data").c_str(), 1);
    // The reference of loudness meters: a 1 kHz sine at -23 dBFS in both channels.
    const auto r = RunCommand(
        "ffmpeg -nostdin -loglevel error -y -f lavfi -i sine=frequency=1000:sample_rate=48000:duration=5 "
        "-af 'volume=-4.97dB,pan=stereo|c0=c0|c1=c0' -c:a pcm_f32le " +
        Quote(m_tone));
    ASSERT_EQ(r.status, 0) << r.err;
    std::ofstream(m_words) << "no sound";
  }

  testing_support::ScratchFolder m_scratch{"plumora-analyze"};
  std::string m_dir = m_scratch.Path();
  std::string m_tone = m_dir + "/tone.wav";
  std::string m_words = m_dir + "/words.mp3";
};

TEST_F(AnalyzeCommand, PrintsTheLoudnessOfEachTrackAndWhatItRefused) {
  const auto r = RunPlumora("analyze " + Quote(m_tone) + " " + Quote(m_words));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, m_tone + ": -23.0 LUFS, true peak -23.0 dBTP\n");
  EXPECT_EQ(r.err, "refused: " + m_words + ": not an audio file that can be decoded\n");
  EXPECT_EQ(RunPlumora("analyze " + Quote(m_tone)).status, 0);
  const auto none = RunPlumora("analyze");
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("usage: plumora analyze"), std::string::npos) << none.err;
}

TEST_F(AnalyzeCommand, StoresWhatItReadInTheWidgetsLocalTracks) {
  const std::string file = m_dir + "/w.plumora";
  ASSERT_EQ(RunPlumora("new " + Quote(file)).status, 0);
  const nlohmann::json playlist = {m_tone + "|Tone||", "https://example.com/a.mp3|Remote||", m_words + "|Words||",
                                   m_tone + "|Again|Someone|c.png|7|old|old|later"};
  ASSERT_EQ(
      RunPlumora("set " + Quote(file) + " " + Quote("m_arrPlaylist=" + playlist.dump()) + " m_nFontSize=15").status, 0);

  const auto r = RunPlumora("analyze " + Quote(file));
  EXPECT_EQ(r.status, 1);
  // Two entries name the tone, yet it is reported once; the remote entry is neither reported nor
  // refused.
  EXPECT_EQ(r.out, m_tone + ": -23.0 LUFS, true peak -23.0 dBTP\n");
  EXPECT_EQ(r.err, "refused: " + m_words + ": not an audio file that can be decoded\n");
  const auto shown = nlohmann::json::parse(RunPlumora("show " + Quote(file)).out);
  // A 1 kHz tone fills every point at its peak, 0.0708 of full scale: 18 of 255 (base64 "EhIS" for three).
  std::string waveform;
  // Every four characters carry three points and the last three carry two, so the text holds 66 *
  // 3 + 2 = 200 points.
  for (int i = 0; i < 66; ++i) waveform += "EhIS";
  waveform += "EhI";
  // An empty fifth field gets the length of 5 seconds, while an existing 7 stays; the sixth and
  // seventh are overwritten, the eighth is kept.
  EXPECT_EQ(shown["m_arrPlaylist"],
            nlohmann::json::array({m_tone + "|Tone|||5|" + waveform + "|-23.0/-23.0",
                                   "https://example.com/a.mp3|Remote||", m_words + "|Words||",
                                   m_tone + "|Again|Someone|c.png|7|" + waveform + "|-23.0/-23.0|later"}));
  EXPECT_EQ(shown["m_nFontSize"], 15);
}

}  // namespace
