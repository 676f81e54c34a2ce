/*
 * Turns side-car and tag text into chapters and lyric lines, and writes them out again as WebVTT
 * or plain text. The parsers hand back raw lines in file order and may run past the limits.
 * NormaliseTrackText then cleans, cuts and sorts them, and the writers rely on that: CuesVtt takes
 * a cue's end from the next item's start, and CueText lets line breaks through.
 */
#include "tracks/track_text.h"

#include <algorithm>  // std::stable_sort
#include <cctype>     // std::isdigit
#include <cstdio>     // std::snprintf

namespace tracks {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// One line of text: control characters become spaces, the ends are trimmed, the length is cut at a
// character's start.
std::string CleanLine(std::string_view text) {
  std::string line;
  line.reserve(std::min(text.size(), kLongestTextLine));
  for (char c : text) line.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c);
  if (line.size() > kLongestTextLine) {
    // line[cut] is the first byte to go. While it is a UTF-8 continuation byte (10xxxxxx) the cut
    // moves back, so a three-byte character at 1999 to 2001 is dropped whole and 1999 bytes stay.
    std::size_t cut = kLongestTextLine;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    line.resize(cut);
  }
  return std::string(Trim(line));
}

// The views point into text, which must outlive them. A final newline adds no empty line, but
// blank lines between others are kept: ParseVttCues needs them to see where a cue ends.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Hours are not wrapped and may take more than two digits; 3723004 gives 01:02:03.004.
std::string ClockText(std::int64_t ms) {
  if (ms < 0) ms = 0;
  char text[40];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld", static_cast<long long>(ms / 3600000),
                static_cast<long long>(ms / 60000 % 60), static_cast<long long>(ms / 1000 % 60),
                static_cast<long long>(ms % 1000));
  return text;
}

// Text as a cue's payload shows it and nothing more: no markup, no entity, no "-->".
std::string CueText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out.push_back(c);
  }
  return out;
}

// Decodes in one pass, so an escaped ampersand followed by "lt;" stays as text and does not become
// '<'. Each branch skips one byte less than the entity's length, as the loop's ++i takes the last.
// An unclosed '<' drops the rest of the line.
std::string Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {  // a cue's tags (<b>, <00:01.000>) carry no words
      const std::size_t close = text.find('>', i);
      if (close == std::string_view::npos) break;
      i = close;
      continue;
    }
    if (text.substr(i, 5) == "&amp;")
      out += '&', i += 4;
    else if (text.substr(i, 4) == "&lt;")
      out += '<', i += 3;
    else if (text.substr(i, 4) == "&gt;")
      out += '>', i += 3;
    else if (text.substr(i, 6) == "&nbsp;")
      out += ' ', i += 5;
    else
      out.push_back(text[i]);
  }
  return out;
}

template <typename Timed>
std::string CuesVtt(const std::vector<Timed>& items, std::int64_t endMs, std::int64_t Timed::*time,
                    std::string Timed::*text) {
  std::string vtt = "WEBVTT\n\n";
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::int64_t start = std::max<std::int64_t>(items[i].*time, 0);
    std::int64_t end = i + 1 < items.size() ? items[i + 1].*time : (endMs > start ? endMs : start + 3600000);
    // Two items at 5000 would leave the first with an empty cue, so it runs from 5000 to 5001
    // instead.
    if (end <= start) end = start + 1;
    vtt += std::to_string(i + 1) + "\n" + ClockText(start) + " --> " + ClockText(end) + "\n" + CueText(items[i].*text) +
           "\n\n";
  }
  return vtt;
}

}  // namespace

// Takes MM:SS or HH:MM:SS, with an optional fraction after a point or comma. A lone number is
// refused.
std::int64_t ParseClockTime(std::string_view text) {
  text = Trim(text);
  std::int64_t parts[3] = {0, 0, 0};
  int count = 0;
  std::size_t i = 0;
  while (count < 3) {
    const std::size_t start = i;
    // At most nine digits a part keep the sums below within 64 bits; a tenth is left unread and
    // fails the later checks.
    std::int64_t value = 0;
    while (i < text.size() && IsDigit(text[i]) && i - start < 9) value = value * 10 + (text[i++] - '0');
    if (i == start) return -1;
    parts[count++] = value;
    if (i < text.size() && text[i] == ':') {
      ++i;
      continue;
    }
    break;
  }
  if (count < 2) return -1;
  std::int64_t fraction = 0;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    std::int64_t scale = 100;
    const std::size_t start = i;
    // The scale goes 100, 10, 1, 0, so "5" gives 500 ms, "05" gives 50, and digits after the third
    // add nothing.
    for (; i < text.size() && IsDigit(text[i]); ++i, scale /= 10) fraction += (text[i] - '0') * scale;
    if (i == start) return -1;
  }
  if (i != text.size()) return -1;
  const std::int64_t hours = count == 3 ? parts[0] : 0;
  const std::int64_t minutes = count == 3 ? parts[1] : parts[0];
  const std::int64_t seconds = count == 3 ? parts[2] : parts[1];
  // With two parts the minutes may pass 59: "75:30" gives 4530000.
  if (seconds >= 60 || (count == 3 && minutes >= 60)) return -1;
  return ((hours * 60 + minutes) * 60 + seconds) * 1000 + fraction;
}

void NormaliseTrackText(TrackText& text) {
  std::vector<Chapter> chapters;
  for (Chapter& chapter : text.chapters) {
    // The limit counts kept chapters as written, before the sort, so the first 1000 usable ones
    // stay, not the earliest.
    if (chapters.size() == kMostChapters) break;
    chapter.title = CleanLine(chapter.title);
    if (chapter.startMs >= 0 && !chapter.title.empty()) chapters.push_back(std::move(chapter));
  }
  std::stable_sort(chapters.begin(), chapters.end(),
                   [](const Chapter& a, const Chapter& b) { return a.startMs < b.startMs; });
  text.chapters = std::move(chapters);

  // The first line decides for all: if it has a time, untimed lines are dropped, otherwise timed
  // ones are.
  const bool timed = text.TimedLyrics();
  std::vector<LyricLine> lines;
  for (LyricLine& line : text.lyrics) {
    if (lines.size() == kMostLyricLines) break;
    line.text = CleanLine(line.text);
    if (line.text.empty() || (line.timeMs >= 0) != timed) continue;
    lines.push_back(std::move(line));
  }
  if (timed)
    std::stable_sort(lines.begin(), lines.end(),
                     [](const LyricLine& a, const LyricLine& b) { return a.timeMs < b.timeMs; });
  text.lyrics = std::move(lines);
}

// Gives nothing for text without time tags, which is how callers know to try ParsePlainLines.
std::vector<LyricLine> ParseLrc(std::string_view text) {
  std::vector<LyricLine> lines;
  for (std::string_view line : Lines(text)) {
    line = Trim(line);
    std::vector<std::int64_t> times;
    // Several time tags may lead one line; other tags ([ar:...], [offset:...]) carry no line.
    while (!line.empty() && line.front() == '[') {
      const std::size_t close = line.find(']');
      if (close == std::string_view::npos) break;
      const std::int64_t ms = ParseClockTime(line.substr(1, close - 1));
      // A first tag that is no time discards the whole line; after a time, such a tag is only
      // removed. "[00:10.00][00:20.50]la" gives "la" at 10000 and at 20500.
      if (ms < 0 && times.empty()) {
        line = {};
        break;
      }
      if (ms >= 0) times.push_back(ms);
      line.remove_prefix(close + 1);
    }
    for (std::int64_t ms : times) lines.push_back({ms, std::string(Trim(line))});
    if (lines.size() > kMostLyricLines) break;
  }
  return lines;
}

std::vector<LyricLine> ParseVttCues(std::string_view text) {
  std::vector<LyricLine> cues;
  const std::vector<std::string_view> lines = Lines(text);
  if (lines.empty() || lines.front().substr(0, 6) != "WEBVTT") return cues;
  for (std::size_t i = 1; i < lines.size() && cues.size() <= kMostLyricLines; ++i) {
    const std::size_t arrow = lines[i].find("-->");
    if (arrow == std::string_view::npos) continue;
    const std::int64_t start = ParseClockTime(lines[i].substr(0, arrow));
    std::string payload;
    // Takes the payload up to the blank line even when the start could not be read, so that its
    // text is not searched for an arrow.
    for (++i; i < lines.size() && !Trim(lines[i]).empty(); ++i) {
      if (!payload.empty()) payload += ' ';
      payload += Unescape(lines[i]);
    }
    if (start >= 0) cues.push_back({start, std::move(payload)});
  }
  return cues;
}

// Blank lines are kept here and dropped in NormaliseTrackText. The check lets one line more than
// the limit through, which is cut there too.
std::vector<LyricLine> ParsePlainLines(std::string_view text) {
  std::vector<LyricLine> lines;
  for (std::string_view line : Lines(text)) {
    if (lines.size() > kMostLyricLines) break;
    lines.push_back({-1, std::string(line)});
  }
  return lines;
}

std::string ChaptersVtt(const std::vector<Chapter>& chapters, std::int64_t endMs) {
  return CuesVtt(chapters, endMs, &Chapter::startMs, &Chapter::title);
}

std::string LyricsVtt(const std::vector<LyricLine>& lines, std::int64_t endMs) {
  return CuesVtt(lines, endMs, &LyricLine::timeMs, &LyricLine::text);
}

std::string LyricsText(const std::vector<LyricLine>& lines) {
  std::string out;
  for (const LyricLine& line : lines) out += line.text + "\n";
  return out;
}

std::string TextKinds(const TrackText& text) {
  std::string kinds;
  if (!text.chapters.empty()) kinds += 'c';
  if (!text.lyrics.empty()) kinds += text.TimedLyrics() ? 't' : 'l';
  return kinds;
}

}  // namespace tracks
