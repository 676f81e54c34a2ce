/*
 * Pins down the text form of a playlist entry, fields parted by "|": how it is built, read and
 * changed one field at a time. Writing gives at least four fields, and further ones only up to the
 * last that holds something.
 */
#include "settings/playlist_entry.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaylistEntry, BuilderWritesFourFieldsAndFurtherOnesOnlyWhenTheyHoldSomething) {
  EXPECT_EQ(MakePlaylistEntry(u"a.mp3", u"A", u"B", u"a.jpg"), u"a.mp3|A|B|a.jpg");
  EXPECT_EQ(MakePlaylistEntry(u"a.mp3", u"", u"", u""), u"a.mp3|||");
  EXPECT_EQ(MakePlaylistEntry(u"a.mp3", u"A", u"", u"", 0), u"a.mp3|A|||0");
  EXPECT_EQ(MakePlaylistEntry(u"a.mp3", u"A", u"", u"", 3725), u"a.mp3|A|||3725");
  // A length of -1 means none and adds no field, whereas 0 is a length and is written.
  EXPECT_EQ(MakePlaylistEntry(u"a.mp3", u"A", u"", u"", -1), u"a.mp3|A||");
  EXPECT_EQ(JoinPlaylistFields({u"a", u"b"}), u"a|b||");
  EXPECT_EQ(JoinPlaylistFields({u"a", u"", u"", u"", u"", u"x", u""}), u"a|||||x");
}

TEST(PlaylistEntry, ReadersTakeTheKnownFieldsAndTheLength) {
  const PlaylistEntry e(u"a.mp3|A|B|c.png|61|later|fields");
  EXPECT_EQ(e[kFieldCover], u"c.png");
  EXPECT_EQ(e[kFieldLength], u"61");
  struct Case {
    const char16_t* entry;
    int seconds;
  };
  // 9999999999 does not fit a 32-bit int and reads as -1, like a missing or malformed length.
  for (const Case& c :
       {Case{u"a|b|c|d|61", 61}, Case{u"a|b|c|d|0|x", 0}, Case{u"a|b|c|d", -1}, Case{u"a|b|c|d|", -1},
        Case{u"a|b|c|d|1.5", -1}, Case{u"a|b|c|d|-3", -1}, Case{u"a|b|c|d|9999999999", -1}, Case{u"a", -1}})
    EXPECT_EQ(PlaylistLengthSeconds(c.entry), c.seconds) << platform::ToUtf8(c.entry);
}

TEST(PlaylistEntry, ReplacingAFieldKeepsEveryOther) {
  struct Case {
    const char16_t* entry;
    int field;
    const char16_t* value;
    const char16_t* after;
  };
  // Clearing the length leaves an empty field when "x" follows, so that "x" keeps its position; at
  // the end of the entry the field goes away.
  const Case cases[] = {
      {u"a|b|c|d|61|x", kFieldAudio, u"z", u"z|b|c|d|61|x"},
      {u"a|b|c|d|61|x", kFieldLength, u"", u"a|b|c|d||x"},
      {u"a|b|c|d|61", kFieldLength, u"", u"a|b|c|d"},
      {u"a|b", kFieldLength, u"7", u"a|b|||7"},
      {u"a", kFieldCover, u"c", u"a|||c"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithPlaylistField(c.entry, c.field, c.value), c.after) << platform::ToUtf8(c.entry);
}

}  // namespace
