/*
 * Turns lists of fields into length-prefixed frames and back, and import results and track texts
 * into such lists. Lengths go before the bytes, so a field may hold any byte, separators included.
 * A track's text is itself a frame, carried as one field of an answer's frame. The writing and
 * reading functions of each pair must agree on the order and number of fields.
 */
#include "tracks/reader_protocol.h"

#include <charconv>  // std::from_chars

#include "platform/wide_string.h"

namespace tracks::reader_protocol {

namespace {

// Reads a decimal number that ends at stop, from pos on; false while the text is not there yet, and
// broken for what is no number.
bool TakeNumber(const std::string& buffer, std::size_t& pos, char stop, std::size_t& number, bool& broken) {
  std::size_t end = pos;
  while (end < buffer.size() && buffer[end] >= '0' && buffer[end] <= '9' && end - pos <= 20) ++end;
  // The digits reach the end of what has arrived, so more of them or the stop may follow: not an
  // error yet.
  if (end == buffer.size()) return false;
  const auto [p, error] = std::from_chars(buffer.data() + pos, buffer.data() + end, number);
  // Also catches a missing number and one too large for size_t, which from_chars reports as out of
  // range.
  if (buffer[end] != stop || end == pos || error != std::errc() || p != buffer.data() + end) {
    broken = true;
    return false;
  }
  pos = end + 1;
  return true;
}

}  // namespace

void AppendFrame(const std::vector<std::string>& fields, std::string& out) {
  // The fields "T" and "/a" make "2#1:T2:/a".
  out += std::to_string(fields.size()) + "#";
  for (const std::string& field : fields) out += std::to_string(field.size()) + ":" + field;
}

// buffer and fields change only once the frame is whole. After kPartial the caller can append what
// arrives next and call again; parsing then restarts at the front.
Parse TakeFrame(std::string& buffer, std::vector<std::string>& fields, std::size_t mostFields) {
  std::size_t pos = 0;
  std::size_t count = 0;
  bool broken = false;
  if (!TakeNumber(buffer, pos, '#', count, broken)) return broken ? Parse::kBroken : Parse::kPartial;
  if (count > mostFields) return Parse::kBroken;
  std::vector<std::string> taken;
  for (std::size_t n = 0; n < count; ++n) {
    std::size_t size = 0;
    if (!TakeNumber(buffer, pos, ':', size, broken)) return broken ? Parse::kBroken : Parse::kPartial;
    // Checked before the wait for the bytes, so that an oversized length is refused at once.
    if (size > kLongestField) return Parse::kBroken;
    if (buffer.size() - pos < size) return Parse::kPartial;
    taken.push_back(buffer.substr(pos, size));
    pos += size;
  }
  buffer.erase(0, pos);
  fields = std::move(taken);
  return Parse::kWhole;
}

std::vector<std::string> AnswerFields(const ImportResult& result) {
  // A refusal has ten fields as well, since ResultFromAnswer rejects any other count.
  if (!result.track) return {"0", result.reason, "", "", "", "", "-1", "", "", ""};
  const Track& track = *result.track;
  return {"1",
          "",
          platform::ToUtf8(track.audio),
          platform::ToUtf8(track.title),
          platform::ToUtf8(track.artist),
          platform::ToUtf8(track.cover),
          std::to_string(track.lengthSeconds),
          result.warning,
          track.textKinds,
          result.text};
}

ImportResult ResultFromAnswer(const std::vector<std::string>& fields) {
  ImportResult result;
  if (fields.size() != 10 || (fields[0] != "0" && fields[0] != "1")) {
    result.reason = "could not be read: the reader gave no answer";
    return result;
  }
  if (fields[0] == "0") {
    result.reason = fields[1];
    return result;
  }
  Track track;
  track.audio = platform::FromUtf8(fields[2]);
  track.title = platform::FromUtf8(fields[3]);
  track.artist = platform::FromUtf8(fields[4]);
  track.cover = platform::FromUtf8(fields[5]);
  int seconds = -1;
  // Text that is no number leaves seconds at -1.
  std::from_chars(fields[6].data(), fields[6].data() + fields[6].size(), seconds);
  track.lengthSeconds = seconds;
  track.textKinds = fields[8];
  result.track = std::move(track);
  result.warning = fields[7];
  result.text = fields[9];
  return result;
}

std::string SerialiseTrackText(const TrackText& text) {
  // The chapter count comes first because chapters and lyrics are both pairs of time and text. A
  // chapter "Intro" at 0 and a line "La" at 1500 give "1", "0", "Intro", "1500", "La".
  std::vector<std::string> fields{std::to_string(text.chapters.size())};
  for (const Chapter& chapter : text.chapters) {
    fields.push_back(std::to_string(chapter.startMs));
    fields.push_back(chapter.title);
  }
  for (const LyricLine& line : text.lyrics) {
    fields.push_back(std::to_string(line.timeMs));
    fields.push_back(line.text);
  }
  std::string out;
  AppendFrame(fields, out);
  return out;
}

TrackText DeserialiseTrackText(std::string_view data) {
  std::string buffer(data);
  std::vector<std::string> fields;
  // One field for the count and two for each chapter or line; the default limit of TakeFrame would
  // be too small.
  const std::size_t most = 1 + 2 * (kMostChapters + kMostLyricLines);
  if (TakeFrame(buffer, fields, most) != Parse::kWhole || fields.empty()) return {};
  auto number = [](const std::string& field, std::int64_t& value) {
    // At most 15 characters, so the value stays below 10^15 and cannot overflow 64 bits.
    if (field.empty() || field.size() > 15) return false;
    std::size_t i = field[0] == '-' ? 1 : 0;
    if (i == field.size()) return false;
    value = 0;
    for (; i < field.size(); ++i) {
      if (field[i] < '0' || field[i] > '9') return false;
      value = value * 10 + (field[i] - '0');
    }
    if (field[0] == '-') value = -value;
    return true;
  };
  std::int64_t chapters = 0;
  // What follows the count must be whole pairs, and at least as many as the chapters claimed.
  if (!number(fields[0], chapters) || chapters < 0 || (fields.size() - 1) % 2 != 0 ||
      static_cast<std::size_t>(chapters) > (fields.size() - 1) / 2)
    return {};
  TrackText text;
  // The first pairs fill the chapters up to their count, the rest are lyrics. One bad time
  // discards the whole text.
  for (std::size_t i = 1; i + 1 < fields.size(); i += 2) {
    std::int64_t time = 0;
    if (!number(fields[i], time)) return {};
    if (text.chapters.size() < static_cast<std::size_t>(chapters))
      text.chapters.push_back({time, fields[i + 1]});
    else
      text.lyrics.push_back({time, fields[i + 1]});
  }
  return text;
}

}  // namespace tracks::reader_protocol
