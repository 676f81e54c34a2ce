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
  if (end == buffer.size()) return false;
  const auto [p, error] = std::from_chars(buffer.data() + pos, buffer.data() + end, number);
  if (buffer[end] != stop || end == pos || error != std::errc() || p != buffer.data() + end) {
    broken = true;
    return false;
  }
  pos = end + 1;
  return true;
}

}  // namespace

void AppendFrame(const std::vector<std::string>& fields, std::string& out) {
  out += std::to_string(fields.size()) + "#";
  for (const std::string& field : fields) out += std::to_string(field.size()) + ":" + field;
}

Parse TakeFrame(std::string& buffer, std::vector<std::string>& fields) {
  std::size_t pos = 0;
  std::size_t count = 0;
  bool broken = false;
  if (!TakeNumber(buffer, pos, '#', count, broken)) return broken ? Parse::kBroken : Parse::kPartial;
  if (count > 16) return Parse::kBroken;
  std::vector<std::string> taken;
  for (std::size_t n = 0; n < count; ++n) {
    std::size_t size = 0;
    if (!TakeNumber(buffer, pos, ':', size, broken)) return broken ? Parse::kBroken : Parse::kPartial;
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
  if (!result.track) return {"0", result.reason, "", "", "", "", "-1", ""};
  const Track& track = *result.track;
  return {"1",
          "",
          platform::ToUtf8(track.audio),
          platform::ToUtf8(track.title),
          platform::ToUtf8(track.artist),
          platform::ToUtf8(track.cover),
          std::to_string(track.lengthSeconds),
          result.warning};
}

ImportResult ResultFromAnswer(const std::vector<std::string>& fields) {
  ImportResult result;
  if (fields.size() != 8 || (fields[0] != "0" && fields[0] != "1")) {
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
  std::from_chars(fields[6].data(), fields[6].data() + fields[6].size(), seconds);
  track.lengthSeconds = seconds;
  result.track = std::move(track);
  result.warning = fields[7];
  return result;
}

}  // namespace tracks::reader_protocol
