#include "tracks/audio_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/run_command.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::Quote;
using testing_support::RunCommand;

class AudioAnalysis : public testing::Test {
 protected:
  // Writes what an ffmpeg source filter makes, encoded by the file name's extension.
  std::string Make(const std::string& name, const std::string& source, const std::string& options = "") {
    const std::string path = m_scratch.Path() + "/" + name;
    const auto r = RunCommand("ffmpeg -nostdin -loglevel error -y -f lavfi -i " + Quote(source) + " " + options + " " +
                              Quote(path));
    if (r.status != 0) ADD_FAILURE() << r.err;
    return path;
  }

  testing_support::ScratchFolder m_scratch{"plumora-analysis"};
};

// ffmpeg's own integrated loudness and true peak of a file, as its loudness filter prints them.
std::pair<double, double> FfmpegLoudness(const std::string& path) {
  const auto r = RunCommand("ffmpeg -nostdin -hide_banner -nostats -i " + Quote(path) +
                            " -af ebur128=peak=true:framelog=verbose -f null -");
  std::smatch integrated, peak;
  const std::regex i(R"(\n\s+I:\s+(-?[0-9.]+) LUFS)"), p(R"(\n\s+Peak:\s+(-?[0-9.]+) dBFS)");
  if (!std::regex_search(r.err, integrated, i) || !std::regex_search(r.err, peak, p)) {
    ADD_FAILURE() << r.err;
    return {};
  }
  return {std::stod(integrated[1]), std::stod(peak[1])};
}

TEST_F(AudioAnalysis, TheWaveformHasItsPeaksWhereTheBurstsAre) {
  // Ten seconds, with bursts from 2 to 3 s at half scale and from 6 to 7 s at full scale.
  const std::string path =
      Make("bursts.wav",
           "aevalsrc=exprs='(between(t,2,3)*0.5+between(t,6,7)*0.999)*sin(2*PI*440*t)':sample_rate=44100:duration=10");
  std::string reason;
  const auto analysis = tracks::DecodeAndAnalyze(path, &reason);
  ASSERT_TRUE(analysis) << reason;
  EXPECT_NEAR(analysis->seconds, 10.0, 0.01);
  for (int p = 0; p < kWaveformPoints; ++p) {
    const int at = analysis->waveform[p];
    // Each point covers 50 ms; the points at a burst's edges may hold part of it.
    if (p > 40 && p < 59) {
      EXPECT_NEAR(at, 128, 2) << p;
    } else if (p > 120 && p < 139) {
      EXPECT_NEAR(at, 255, 1) << p;
    } else if (p < 39 || (p > 61 && p < 119) || p > 141) {
      EXPECT_EQ(at, 0) << p;
    }
  }
}

TEST_F(AudioAnalysis, AStereoToneAtMinus23DbfsMeasuresMinus23Lufs) {
  // The reference of loudness meters: a 1 kHz sine at -23 dBFS in both channels.
  const std::string path = Make("reference.wav", "sine=frequency=1000:sample_rate=48000:duration=20",
                                "-af 'volume=-4.97dB,pan=stereo|c0=c0|c1=c0' -c:a pcm_f32le");
  const auto analysis = tracks::DecodeAndAnalyze(path);
  ASSERT_TRUE(analysis);
  ASSERT_TRUE(analysis->loudness);
  // lavfi's sine has an amplitude of 1/8 (-18.06 dBFS), turned down to -23.03 dBFS.
  EXPECT_NEAR(*analysis->loudness, -23.0, 0.05);
  EXPECT_NEAR(analysis->truePeak, -23.0, 0.1);
}

TEST_F(AudioAnalysis, LoudnessAndTruePeakAgreeWithFfmpegsMeter) {
  struct Case {
    const char* name;
    const char* source;
  };
  const Case cases[] = {
      // Noise and a low tone that swell and fade, as music does.
      {"music.mp3",
       "anoisesrc=color=pink:amplitude=0.4:sample_rate=44100:duration=30:seed=1,tremolo=f=0.5:d=0.9,"
       "aformat=channel_layouts=stereo"},
      {"music.flac",
       "anoisesrc=color=brown:amplitude=0.6:sample_rate=48000:duration=30:seed=2,aformat=channel_layouts=stereo"},
      {"music.opus", "anoisesrc=color=white:amplitude=0.1:sample_rate=48000:duration=30:seed=3"},
      // Quiet passages that the relative gate leaves out.
      {"gated.ogg",
       "aevalsrc=exprs='(0.5*lt(mod(t,4),1)+0.01)*sin(2*PI*200*t)|(0.5*lt(mod(t,4),1)+0.01)*sin(2*PI*300*t)'"
       ":sample_rate=44100:duration=30"},
      {"surround.m4a", "sine=frequency=500:sample_rate=48000:duration=20,aformat=channel_layouts=5.1"},
  };
  for (const Case& c : cases) {
    const std::string path = Make(c.name, c.source);
    const auto [lufs, peak] = FfmpegLoudness(path);
    const auto analysis = tracks::DecodeAndAnalyze(path);
    ASSERT_TRUE(analysis) << c.name;
    ASSERT_TRUE(analysis->loudness) << c.name;
    // ffmpeg prints one decimal: within 0.1 LU of what it measured is within 0.15 of what it prints.
    EXPECT_NEAR(*analysis->loudness, lufs, 0.15) << c.name;
    EXPECT_NEAR(analysis->truePeak, peak, 0.3) << c.name;
  }
}

TEST_F(AudioAnalysis, SilenceHasAFlatWaveformAndNoLoudness) {
  const auto analysis = tracks::DecodeAndAnalyze(Make("silence.flac", "anullsrc=sample_rate=44100", "-t 3"));
  ASSERT_TRUE(analysis);
  EXPECT_FALSE(analysis->loudness);
  for (int p = 0; p < kWaveformPoints; ++p) EXPECT_EQ(analysis->waveform[p], 0) << p;
}

TEST_F(AudioAnalysis, AShortTrackStillFillsEveryPoint) {
  const auto analysis = tracks::DecodeAndAnalyze(Make("click.wav", "sine=frequency=440:duration=0.05"));
  ASSERT_TRUE(analysis);
  for (int p = 0; p < kWaveformPoints; ++p) EXPECT_GT(analysis->waveform[p], 0) << p;
}

TEST_F(AudioAnalysis, WhatIsNoSoundIsRefused) {
  const std::string dir = m_scratch.Path();
  std::ofstream(dir + "/empty.mp3");
  std::ofstream(dir + "/text.mp3") << "This is not a sound at all, only some words in a file.";
  // A WAV header that promises four gigabytes of sound and holds none.
  std::ofstream(dir + "/promise.wav", std::ios::binary)
      .write(
          "RIFF\xff\xff\xff\xffWAVEfmt "
          "\x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0data\xff\xff\xff\xff",
          44);
  // A playlist would make the decoder open the files it names.
  std::ofstream(dir + "/list.mp3") << "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nfile:///etc/passwd\n";
  std::ofstream(dir + "/concat.mp3") << "ffconcat version 1.0\nfile /etc/passwd\n";
  for (const char* name : {"empty.mp3", "text.mp3", "promise.wav", "list.mp3", "concat.mp3", "missing.mp3"}) {
    std::string reason;
    EXPECT_FALSE(tracks::DecodeAndAnalyze(dir + "/" + name, &reason)) << name;
    EXPECT_FALSE(reason.empty()) << name;
  }
  EXPECT_FALSE(tracks::DecodeAndAnalyze(dir));  // a folder
}

TEST_F(AudioAnalysis, ATruncatedFileGivesWhatItHolds) {
  const std::string whole = Make("whole.mp3", "sine=frequency=440:sample_rate=44100:duration=10");
  std::ifstream in(whole, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::ofstream(m_scratch.Path() + "/half.mp3", std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
  const auto analysis = tracks::DecodeAndAnalyze(m_scratch.Path() + "/half.mp3");
  ASSERT_TRUE(analysis);
  EXPECT_NEAR(analysis->seconds, 5.0, 0.2);
}

}  // namespace
