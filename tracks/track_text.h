#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text that an audio file carries beside its sound: chapters (a start and a title each) and lyrics or
// a transcript (lines, timed or not). Everything is UTF-8. Read from tags by ReadTrackText
// (track_text_tags.cpp) and from side-car files, published as WebVTT.
namespace tracks {

struct Chapter {
  std::int64_t startMs = 0;
  std::string title;
};

struct LyricLine {
  std::int64_t timeMs = -1;  // -1: an untimed line
  std::string text;
};

struct TrackText {
  std::vector<Chapter> chapters;  // in order of their starts
  std::vector<LyricLine> lyrics;  // timed lines in order of their times, or untimed lines as written
  bool TimedLyrics() const { return !lyrics.empty() && lyrics.front().timeMs >= 0; }
  bool Empty() const { return chapters.empty() && lyrics.empty(); }
};

// The most a file gives: beyond this its chapters, lines and line lengths are cut, so a hostile file
// cannot make a page of gigabytes.
inline constexpr std::size_t kMostChapters = 1000;
inline constexpr std::size_t kMostLyricLines = 20000;
inline constexpr std::size_t kLongestTextLine = 2000;

// Brings text into the shape above: control characters out, each line one line, cut to the limits,
// empty lines and chapters dropped, chapters and timed lines sorted by time (stably).
void NormaliseTrackText(TrackText& text);

// Side-car files, as their text: "[mm:ss.xx] line" (LRC) gives timed lines; a WebVTT file gives its
// cues (their start and text) as chapters or as timed lines; plain text gives untimed lines.
std::vector<LyricLine> ParseLrc(std::string_view text);
std::vector<LyricLine> ParseVttCues(std::string_view text);
std::vector<LyricLine> ParsePlainLines(std::string_view text);

// A chapter start as ID3 and Vorbis comments write it, "HH:MM:SS.mmm"; -1 when it is none.
std::int64_t ParseClockTime(std::string_view text);

// WebVTT files of the text, inert as text: markup is escaped and no line can end or start a cue.
// Each cue lasts to the next one's start, the last to endMs (or an hour past its start when that is
// unknown, 0 or earlier).
std::string ChaptersVtt(const std::vector<Chapter>& chapters, std::int64_t endMs);
std::string LyricsVtt(const std::vector<LyricLine>& lines, std::int64_t endMs);
// Untimed lines as a plain text block, one line each.
std::string LyricsText(const std::vector<LyricLine>& lines);

// Reads an audio file's chapters and lyrics: ID3v2 CHAP and SYLT or USLT frames, Vorbis comments
// CHAPTERnnn, CHAPTERnnnNAME and LYRICS or UNSYNCEDLYRICS, MP4's lyrics atom; then the side-car files
// NAME.chapters.vtt or NAME.vtt, and NAME.lrc or NAME.txt, which win over the tags. Normalised. Needs
// TagLib (the importer's part): programs reach it through the reader processes.
TrackText ReadTrackText(const std::string& path);

// What a track's text holds, as the playlist entry keeps it: "c" for chapters, "l" for untimed and
// "t" for timed lyrics, in that order ("ct"); empty for nothing.
std::string TextKinds(const TrackText& text);

}  // namespace tracks
