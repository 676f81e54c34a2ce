/*
 * Tests how chapters and lyrics are gathered from a track's tags or from files beside it, brought
 * into bounds, and published as WebVTT. The fixture makes short audio files in a scratch folder,
 * TagLib writes tags into them, and ReadTrackText reads the result back. Titles and Lines turn the
 * outcome into strings of a time in milliseconds and a text, with -1 for lyrics that have no
 * times. The remaining tests work on values in memory: clock times, hostile or oversized text, and
 * the form in which readers hand the text over.
 */
#include "tracks/track_text.h"

#include <gtest/gtest.h>
#include <taglib/chapterframe.h>
#include <taglib/fileref.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/synchronizedlyricsframe.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tpropertymap.h>
#include <taglib/unsynchronizedlyricsframe.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/audio_files.h"
#include "tests/support/scratch_folder.h"
#include "tracks/reader_protocol.h"

namespace {

using tracks::Chapter;
using tracks::LyricLine;
using tracks::TrackText;
using tracks::reader_protocol::DeserialiseTrackText;
using tracks::reader_protocol::SerialiseTrackText;

std::vector<std::string> Titles(const TrackText& text) {
  std::vector<std::string> titles;
  for (const Chapter& c : text.chapters) titles.push_back(std::to_string(c.startMs) + " " + c.title);
  return titles;
}

std::vector<std::string> Lines(const TrackText& text) {
  std::vector<std::string> lines;
  for (const LyricLine& l : text.lyrics) lines.push_back(std::to_string(l.timeMs) + " " + l.text);
  return lines;
}

// Adds a chapter whose title is a TIT2 frame embedded in it. The offsets of all one bits say that
// the times count and not byte positions. The chapter takes ownership of the title frame and the
// tag that of the chapter, so nothing is deleted here.
void AddId3Chapter(TagLib::ID3v2::Tag* tag, const char* id, unsigned startMs, unsigned endMs, const char* title) {
  auto* chapter = new TagLib::ID3v2::ChapterFrame(id, startMs, endMs, 0xFFFFFFFF, 0xFFFFFFFF);
  auto* name = new TagLib::ID3v2::TextIdentificationFrame("TIT2", TagLib::String::UTF8);
  name->setText(TagLib::String(title, TagLib::String::UTF8));
  chapter->addEmbeddedFrame(name);
  tag->addFrame(chapter);
}

class TrackTextFiles : public testing::Test {
 protected:
  std::string Audio(const std::string& name) {
    const std::string path = m_dir + "/" + name;
    testing_support::MakeAudio(path, 1.0);
    return path;
  }
  // The temporary stream closes at the end of the statement, so the text is on disk when Write
  // returns.
  void Write(const std::string& name, const std::string& text) { std::ofstream(m_dir + "/" + name) << text; }

  testing_support::ScratchFolder m_scratch{"plumora-track-text"};
  // Must stay below m_scratch: members are initialised in the order of their declaration, and this
  // one reads the folder's path.
  std::string m_dir = m_scratch.Path();
};

// Each kind of file gives what its tags hold.
TEST_F(TrackTextFiles, TagsOfEachFormat) {
  const std::string mp3 = Audio("episode.mp3");
  {
    TagLib::MPEG::File file(mp3.c_str());
    // Passing true creates the ID3v2 tag where the file has none, so the pointer can be used at
    // once.
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag(true);
    AddId3Chapter(tag, "ch1", 65000, 120000, "Second");  // out of order on purpose
    AddId3Chapter(tag, "ch0", 0, 65000, "Intro");
    auto* synced = new TagLib::ID3v2::SynchronizedLyricsFrame(TagLib::String::UTF8);
    synced->setTimestampFormat(TagLib::ID3v2::SynchronizedLyricsFrame::AbsoluteMilliseconds);
    TagLib::ID3v2::SynchronizedLyricsFrame::SynchedTextList lines;
    // Also out of order: the lines, like the chapters, are expected back sorted by time.
    lines.append({1500, "first line"});
    lines.append({500, "opening"});
    synced->setSynchedText(lines);
    tag->addFrame(synced);
    ASSERT_TRUE(file.save());
  }
  TrackText mp3Text = tracks::ReadTrackText(mp3);
  EXPECT_EQ(Titles(mp3Text), (std::vector<std::string>{"0 Intro", "65000 Second"}));
  EXPECT_EQ(Lines(mp3Text), (std::vector<std::string>{"500 opening", "1500 first line"}));
  // The letters name what is present: c for chapters, t for lyrics with times, and l, as for the
  // M4A below, for lyrics without.
  EXPECT_EQ(tracks::TextKinds(mp3Text), "ct");

  const std::string plain = Audio("song.mp3");
  {
    TagLib::MPEG::File file(plain.c_str());
    auto* words = new TagLib::ID3v2::UnsynchronizedLyricsFrame(TagLib::String::UTF8);
    // The empty line between the verses gives no lyric line, so two lines come back and not three.
    words->setText(TagLib::String("Verse one\n\nVerse two", TagLib::String::UTF8));
    file.ID3v2Tag(true)->addFrame(words);
    ASSERT_TRUE(file.save());
  }
  EXPECT_EQ(Lines(tracks::ReadTrackText(plain)), (std::vector<std::string>{"-1 Verse one", "-1 Verse two"}));

  for (const char* name : {"a.flac", "a.ogg", "a.opus"}) {
    const std::string path = Audio(name);
    TagLib::FileRef file(path.c_str());
    // This is a copy, and setProperties replaces the file's whole set with it; starting from what
    // is there keeps the tags the encoder wrote.
    TagLib::PropertyMap properties = file.file()->properties();
    properties["CHAPTER001"] = TagLib::StringList("00:00:00.000");
    properties["CHAPTER001NAME"] = TagLib::StringList("Start");
    // One minute and 2.5 seconds: 60000 + 2500 = 62500 ms.
    properties["CHAPTER002"] = TagLib::StringList("00:01:02.500");
    properties["CHAPTER002NAME"] = TagLib::StringList(TagLib::String("Über", TagLib::String::UTF8));
    // The tag holds text with LRC time marks, which must be parsed as timed lines and not shown as
    // part of the words.
    properties["LYRICS"] = TagLib::StringList("[00:01.00]one\n[00:02.50]two");
    file.file()->setProperties(properties);
    ASSERT_TRUE(file.save()) << name;
    const TrackText text = tracks::ReadTrackText(path);
    EXPECT_EQ(Titles(text), (std::vector<std::string>{"0 Start", "62500 Über"})) << name;
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"1000 one", "2500 two"})) << name;
  }

  const std::string m4a = Audio("a.m4a");
  {
    TagLib::MP4::File file(m4a.c_str());
    file.tag()->setItem("\251lyr", TagLib::StringList("La la\nLa"));
    ASSERT_TRUE(file.save());
  }
  EXPECT_EQ(tracks::TextKinds(tracks::ReadTrackText(m4a)), "l");
  EXPECT_TRUE(tracks::ReadTrackText(Audio("bare.wav")).Empty());
}

// Files beside the track win over its tags.
TEST_F(TrackTextFiles, SideCarsBesideTheTrack) {
  const std::string path = Audio("talk.wav");
  // The two cues differ on purpose: one has an identifier and times without hours, the other has
  // neither. Entities are decoded, markup is dropped, and a payload of two lines is joined by a
  // space.
  Write("talk.chapters.vtt",
        "WEBVTT\n\nintro\n00:00.000 --> 00:30.000\nHello &amp; <b>welcome</b>\n\n"
        "00:00:30.000 --> 00:01:00.000\nPart two\nand more\n");
  // A line with two time marks is sung twice, so "again" comes back at 1000 and 3000 ms with
  // "between" sorted in the middle. The ar mark is about the song and gives no line.
  Write("talk.lrc", "[ar:Someone]\n[00:01.00][00:03.00]again\n[00:02.00]between\n");
  TrackText text = tracks::ReadTrackText(path);
  EXPECT_EQ(Titles(text), (std::vector<std::string>{"0 Hello & welcome", "30000 Part two and more"}));
  EXPECT_EQ(Lines(text), (std::vector<std::string>{"1000 again", "2000 between", "3000 again"}));

  const std::string other = Audio("song.wav");
  // Neither the byte order mark nor the carriage returns may end up in the lines.
  Write("song.txt", "\xEF\xBB\xBFLine one\r\nLine two\r\n");
  EXPECT_EQ(Lines(tracks::ReadTrackText(other)), (std::vector<std::string>{"-1 Line one", "-1 Line two"}));
}

TEST(TrackText, ClockTimes) {
  struct Case {
    const char* text;
    long long ms;
  };
  // Hours may be left out and blanks may surround the time. The fraction is decimal, so 02:03.5 is
  // 120000 + 3000 + 500 = 123500 ms. A lone number, 61 seconds, a bare dot or trailing letters
  // give -1.
  for (const Case& c : {Case{"00:00:00.000", 0}, Case{"01:02:03.456", 3723456}, Case{"02:03.5", 123500},
                        Case{"1:02", 62000}, Case{" 00:10.25 ", 10250}, Case{"10", -1}, Case{"00:61", -1},
                        Case{"00:10.", -1}, Case{"ab:cd", -1}, Case{"", -1}, Case{"00:10x", -1}})
    EXPECT_EQ(tracks::ParseClockTime(c.text), c.ms) << c.text;
}

// Whatever a file's text holds, the published WebVTT shows it as text and nothing more.
TEST(TrackText, HostileTextPublishesAsInertWebVtt) {
  TrackText text;
  text.chapters = {
      {0, "<script>alert(1)</script>"}, {5000, "a --> b\n\nWEBVTT"}, {9000, std::string(5000, 'x')}, {9500, "   "}};
  // Line breaks in a title become spaces here. Left in, the blank line of the second title would
  // end its cue and let what follows be read as a new block.
  tracks::NormaliseTrackText(text);
  ASSERT_EQ(text.chapters.size(), 3u) << "a blank title is dropped";
  EXPECT_EQ(text.chapters[2].title.size(), tracks::kLongestTextLine);
  // Each chapter ends where the next begins, and the last at the length given: 5000, 9000 and
  // 20000 ms.
  const std::string vtt = tracks::ChaptersVtt(text.chapters, 20000);
  const std::string expected =
      "WEBVTT\n\n1\n00:00:00.000 --> 00:00:05.000\n&lt;script&gt;alert(1)&lt;/script&gt;\n\n"
      "2\n00:00:05.000 --> 00:00:09.000\na --&gt; b  WEBVTT\n\n3\n00:00:09.000 --> 00:00:20.000\nxxxxxxxxx";
  EXPECT_EQ(vtt.substr(0, expected.size()), expected);
  // Exactly one timing line per cue, and every cue's payload is one line.
  std::size_t arrows = 0;
  // The arrow in the second title is written as --&gt; and so is not counted; any arrow beyond one
  // per cue would be text read as timing.
  for (std::size_t at = vtt.find("-->"); at != std::string::npos; at = vtt.find("-->", at + 3)) ++arrows;
  EXPECT_EQ(arrows, 3u);

  // Ten thousand cues, and the limit on lines.
  TrackText many;
  for (int i = 0; i < 30000; ++i) many.lyrics.push_back({i * 10, "line " + std::to_string(i)});
  tracks::NormaliseTrackText(many);
  EXPECT_EQ(many.lyrics.size(), tracks::kMostLyricLines);
  // Even with a length of 0 the last cue has to survive the trip, or the count below would be one
  // short.
  const std::vector<LyricLine> back = tracks::ParseVttCues(tracks::LyricsVtt(many.lyrics, 0));
  ASSERT_EQ(back.size(), tracks::kMostLyricLines);
  // The readers hand over as many as a file may give.
  EXPECT_EQ(DeserialiseTrackText(SerialiseTrackText(many)).lyrics.size(), tracks::kMostLyricLines);
  EXPECT_EQ(back[9999].text, "line 9999");
  EXPECT_EQ(back[9999].timeMs, 99990);
}

TEST(TrackText, SerialisedForTheReadersAndBack) {
  TrackText text;
  // The texts hold the characters #, : and |, so they come back intact only if fields are cut by
  // length and not by separators. The empty lyric line must survive as well, since this step does
  // not normalise.
  text.chapters = {{0, "A|b"}, {1000, "#2:x"}};
  text.lyrics = {{-1, "one"}, {-1, ""}};
  const TrackText back = DeserialiseTrackText(SerialiseTrackText(text));
  EXPECT_EQ(Titles(back), Titles(text));
  EXPECT_EQ(Lines(back), Lines(text));
  // Input that starts like a frame but does not fit gives an empty text, never half of one.
  for (const char* garbage : {"", "x", "1#1:x", "2#1:05:hello", "3#2:-1:01:a"})
    EXPECT_TRUE(tracks::reader_protocol::DeserialiseTrackText(garbage).Empty()) << garbage;
}

}  // namespace
