#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tracks/track_importer.h"
#include "tracks/track_text.h"

// What a program and its track reader (the program plumora_track_reader, which reads untrusted audio
// files in a process of its own) say to each other over a socket: frames of text fields. A frame is
// its field count and "#", then each field as its length in decimal, ":" and its bytes.
namespace tracks::reader_protocol {

// The reader program's file, beside the code that starts it.
inline constexpr char kReaderProgram[] = "plumora_track_reader";

// What a request asks for: the whole track (tags, cover, length), the length alone, or the file's
// chapters and lyrics.
inline constexpr char kTrack[] = "T";
inline constexpr char kLength[] = "L";
inline constexpr char kText[] = "X";

// The largest field either side takes: far beyond any text a playlist keeps.
inline constexpr std::size_t kLongestField = 64u << 20;

// Appends a frame of the fields to out.
void AppendFrame(const std::vector<std::string>& fields, std::string& out);

enum class Parse { kWhole, kPartial, kBroken };

// Takes the first frame of buffer into fields and removes it from buffer; kPartial while the frame is
// not whole yet, kBroken for what no frame starts with, or a frame of more than mostFields fields.
Parse TakeFrame(std::string& buffer, std::vector<std::string>& fields, std::size_t mostFields = 16);

// A request: {kind, path}. An answer: {"1" or "0" (refused), reason, audio, title, artist, cover,
// length in seconds, warning, text kinds, serialised text}.
std::vector<std::string> AnswerFields(const ImportResult& result);
// Nothing and a reason for an answer of another shape.
ImportResult ResultFromAnswer(const std::vector<std::string>& fields);

// A track's text as one field of an answer, and back; a field of another shape gives empty text.
std::string SerialiseTrackText(const TrackText& text);
TrackText DeserialiseTrackText(std::string_view data);

}  // namespace tracks::reader_protocol
