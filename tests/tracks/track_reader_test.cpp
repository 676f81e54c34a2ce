/*
 * Tests the import of tracks through separate reader programs, which keep a file that breaks the
 * parser from taking the caller down. Most of the batch behaviour is driven with a fake reader
 * that crashes, hangs or garbles according to the file's name, so its paths need not exist. Other
 * tests start the default reader on real audio and on hand-built MP4 boxes. The last one checks
 * the framing that carries requests and answers between the two sides.
 */
#include "tracks/track_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/wide_string.h"
#include "tests/support/audio_files.h"
#include "tests/support/scratch_folder.h"
#include "tracks/reader_protocol.h"

namespace {

namespace fs = std::filesystem;
using platform::ToUtf8;

// What a batch handed over, one line a file: its title, or "refused: " and the reason.
std::vector<std::string> Batch(tracks::TrackReader& reader, const std::vector<std::string>& files, unsigned threads) {
  std::vector<std::string> lines;
  reader.ImportInOrder(
      files,
      [&](std::size_t i, tracks::ImportResult&& result) {
        // One line is added per call, so the index equals the count so far only if results come in
        // the order of the files, with none skipped or repeated, however many readers share the
        // work.
        EXPECT_EQ(i, lines.size());
        lines.push_back(result.track ? ToUtf8(result.track->title) : "refused: " + result.reason);
        return true;
      },
      threads);
  return lines;
}

// A crash, a hang past the budget or an answer of no shape ends only that file, whose reader is
// replaced for the next one; with several readers at once, as with one.
TEST(TrackReader, AFileThatCrashesHangsOrGarblesItsReaderIsRefusedAndTheBatchGoesOn) {
  std::string error;
  const auto reader = tracks::StartTrackReader(&error, FAKE_READER);
  ASSERT_TRUE(reader) << error;
  // A good file follows the crash and another the garbage, so a reader that was not replaced would
  // show up as a wrong line after the bad one.
  const std::vector<std::string> files = {"/m/a.mp3",    "/m/crash.mp3",   "/m/b.mp3",
                                          "/m/hang.mp3", "/m/garbage.mp3", "/m/c.mp3"};
  const std::vector<std::string> expected = {"a.mp3",
                                             "refused: could not be read: the reader stopped",
                                             "b.mp3",
                                             "refused: could not be read: the reader took longer than 2 s",
                                             "refused: could not be read: the reader stopped",
                                             "c.mp3"};
  for (unsigned threads : {1u, 4u}) EXPECT_EQ(Batch(*reader, files, threads), expected) << threads << " readers";
}

TEST(TrackReader, CancelEndsAFileBeingReadAndRefusesWhatFollows) {
  const auto reader = tracks::StartTrackReader(nullptr, FAKE_READER);
  ASSERT_TRUE(reader);
  std::vector<std::string> lines;
  std::thread cancel([&] {
    // Long enough for a.mp3 to be answered and the hang to begin, yet well under the 2 s budget,
    // past which hang.mp3 would be refused as too slow and add a line of its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    reader->Cancel();
  });
  lines = Batch(*reader, {"/m/a.mp3", "/m/hang.mp3", "/m/b.mp3"}, 1);
  cancel.join();
  // The file being read and the one after it are not handed over at all, not even as refusals.
  EXPECT_EQ(lines, std::vector<std::string>{"a.mp3"});
  std::string reason;
  // Cancelling lasts beyond the batch: a later single import on the same reader is refused too.
  EXPECT_FALSE(reader->Import("/m/c.mp3", &reason));
  EXPECT_EQ(reason, "not read: cancelled");
}

// Each reader is asked for its next file before it answers the one it has: a batch stopped early
// leaves no reader whose late answer a later call would take for its own.
TEST(TrackReader, ABatchStoppedEarlyLeavesNoAnswerForTheNextCall) {
  const auto reader = tracks::StartTrackReader(nullptr, FAKE_READER);
  ASSERT_TRUE(reader);
  for (unsigned threads : {1u, 2u}) {
    std::size_t handed = 0;
    // The first call makes handed 1, and 1 < 1 is false, so the callback stops the batch after one
    // file while b.mp3 may already have been asked for.
    reader->ImportInOrder(
        {"/m/a.mp3", "/m/b.mp3", "/m/c.mp3", "/m/d.mp3"},
        [&](std::size_t, tracks::ImportResult&&) { return ++handed < 1; }, threads);
    EXPECT_EQ(handed, 1u);
    std::string reason;
    const auto track = reader->Import("/m/e.mp3", &reason);
    ASSERT_TRUE(track) << reason;
    // A leftover answer would carry the title b.mp3 or c.mp3 here instead.
    EXPECT_EQ(ToUtf8(track->title), "e.mp3") << threads << " readers";
    EXPECT_EQ(Batch(*reader, {"/m/f.mp3", "/m/g.mp3"}, threads), (std::vector<std::string>{"f.mp3", "g.mp3"}));
  }
}

TEST(TrackReader, ReadsTagsCoversAndLengthsInTheReaderProgram) {
  testing_support::ScratchFolder scratch{"plumora-reader"};
  // Set before the reader starts, because a child process takes its environment from its parent at
  // that moment; the cover then lands in the scratch folder and not in the user's data.
  setenv("XDG_DATA_HOME", (scratch.Path() + "/data").c_str(), 1);
  const std::string song = scratch.Path() + "/song.mp3";
  testing_support::MakeAudio(song, 2.0, {"Read Elsewhere", "Someone", ""});
  testing_support::AttachPicture(song, testing_support::FakePng("cover"));
  std::string error;
  const auto reader = tracks::StartTrackReader(&error);
  ASSERT_TRUE(reader) << error;
  std::string reason;
  const auto track = reader->Import(song, &reason);
  ASSERT_TRUE(track) << reason;
  const std::string stored = song + "|Read Elsewhere|Someone|" + scratch.Path() + "/data/plumora/covers/";
  // Only the part up to the covers folder is compared; the name given to the stored picture is
  // left open.
  EXPECT_EQ(ToUtf8(track->Entry()).substr(0, stored.size()), stored);
  EXPECT_EQ(track->lengthSeconds, 2);
  EXPECT_EQ(reader->ReadLength(song), 2);
  EXPECT_FALSE(reader->Import(scratch.Path() + "/none.mp3", &reason));
  EXPECT_EQ(reason, "no such file");
  unsetenv("XDG_DATA_HOME");
}

// MP4 boxes nested 200,000 deep overflow TagLib's stack: the depth is checked before TagLib reads
// them, and a box nesting within the bound still reads.
TEST(TrackReader, RefusesMp4BoxesNestedDeeperThanRealFilesNest) {
  testing_support::ScratchFolder scratch{"plumora-reader"};
  // Writes a 16-byte ftyp box, then depth moov headers of 8 bytes, each box holding all those
  // after it. For a depth of 3 the sizes are 24, 16 and 8, so every box ends exactly at the end of
  // the file.
  auto write = [&](const std::string& name, int depth) {
    std::ofstream out(scratch.Path() + "/" + name, std::ios::binary);
    auto be32 = [&](std::uint32_t v) {
      const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
      out.write(bytes, 4);
    };
    be32(16);
    out << "ftypM4A ";
    be32(0);
    for (int i = 0; i < depth; ++i) {
      be32(static_cast<std::uint32_t>(8 * (depth - i)));
      out << "moov";
    }
    // The stream closes as the lambda returns, so the file is whole before Import opens it.
    return scratch.Path() + "/" + name;
  };
  const auto reader = tracks::StartTrackReader();
  ASSERT_TRUE(reader);
  std::string reason;
  EXPECT_FALSE(reader->Import(write("deep.m4a", 200000), &reason));
  EXPECT_EQ(reason, "could not be read: its MP4 boxes nest more than 32 deep");
  // 33 and 32 pin the bound from both sides; the ftyp box stands beside the nest and adds no
  // level.
  EXPECT_FALSE(reader->Import(write("deeper.m4a", 33), &reason));
  EXPECT_TRUE(reader->Import(write("shallow.m4a", 32), &reason)) << reason;
}

TEST(ReaderProtocol, FramesSurviveAnyBytesAndRefuseWhatIsNoFrame) {
  namespace protocol = tracks::reader_protocol;
  std::string stream;
  // The explicit length of 6 keeps the zero byte and the c after it; built from the bare literal,
  // the string would end at the zero.
  protocol::AppendFrame({"T", std::string("a\n|b\0c", 6), ""}, stream);
  protocol::AppendFrame({}, stream);
  std::vector<std::string> fields;
  // A copy of the first bytes, so the stream itself stays whole for the calls below.
  std::string partial = stream.substr(0, 9);
  EXPECT_EQ(protocol::TakeFrame(partial, fields), protocol::Parse::kPartial);
  EXPECT_EQ(protocol::TakeFrame(stream, fields), protocol::Parse::kWhole);
  EXPECT_EQ(fields, (std::vector<std::string>{"T", std::string("a\n|b\0c", 6), ""}));
  EXPECT_EQ(protocol::TakeFrame(stream, fields), protocol::Parse::kWhole);
  // A frame without fields is valid and clears what the last call left in fields. Each whole frame
  // is taken off the front of the stream, so after two nothing remains.
  EXPECT_TRUE(fields.empty() && stream.empty());
  // The cases are a missing count, a length too large for 64 bits, a negative length, and a count
  // refused by itself: 99# is broken at once and does not wait for more bytes.
  for (std::string broken : {"x#", "2#99999999999999999999:", "1#-1:", "99#"})
    EXPECT_EQ(protocol::TakeFrame(broken, fields), protocol::Parse::kBroken) << broken;
}

}  // namespace
