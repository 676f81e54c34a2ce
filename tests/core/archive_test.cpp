/*
 * Checks the byte format in which CQuorvexExtension stores itself through
 * platform::SettingsArchive. Encoder builds expected bytes on its own; NewObjectArchive uses it
 * for the complete file of a new object, and MapBytes and LaterModuleArchive for other map tails.
 * Store and Load run the object's Serialize over an archive, and the tests compare the outcome
 * with those bytes, also for cut files and for data from a later module.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/archive_layout.h"
#include "core/quorvex_extension.h"
#include "platform/settings_archive.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::ArchiveEndOfData;

// The test's own encoder, written from the byte format, independent of SettingsArchive.
struct Encoder {
  Bytes bytes;
  Encoder& Int(std::int32_t v) {
    // Through unsigned, a negative value gives its two's complement bytes; the low byte goes
    // first, so 100 becomes 64 00 00 00.
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    return *this;
  }
  Encoder& Raw(std::initializer_list<int> b) {
    for (int x : b) bytes.push_back(static_cast<std::uint8_t>(x));
    return *this;
  }
  Encoder& Str(const std::u16string& s) {
    // Three marker bytes announce 16-bit text. The length that follows counts UTF-16 units, not
    // characters, so a surrogate pair counts twice.
    Raw({0xFF, 0xFE, 0xFF});
    if (s.size() < 255) {
      Raw({static_cast<int>(s.size())});
    } else if (s.size() < 0xFFFE) {
      // 255 cannot use the one-byte form, since FF there announces a longer one. 300 units,
      // 0x012C, give FF 2C 01.
      Raw({0xFF, static_cast<int>(s.size() & 0xFF), static_cast<int>(s.size() >> 8)});
    } else {
      Raw({0xFF, 0xFF, 0xFF}).Int(static_cast<std::int32_t>(s.size()));
    }
    for (char16_t c : s) Raw({c & 0xFF, c >> 8});
    return *this;
  }
  Encoder& Count(std::size_t n) {
    // Counts have a border of their own: 0xFFFE still fits two bytes here, while a string of that
    // length already needs the four-byte form.
    if (n < 0xFFFF) return Raw({static_cast<int>(n & 0xFF), static_cast<int>(n >> 8)});
    return Raw({0xFF, 0xFF}).Int(static_cast<std::int32_t>(n));
  }
};

const std::u16string kServer = PLUMORA_SAMPLE_SERVER_TEXT;

std::u16string Sample(int audio, const std::u16string& title, const std::u16string& artist, int cover) {
  auto two = [](int n) {
    return std::u16string{static_cast<char16_t>(u'0' + n / 10), static_cast<char16_t>(u'0' + n % 10)};
  };
  return kServer + u"/support/audio/audio-demo-" + two(audio) + u".mp3|" + title + u"|" + artist + u"|" + kServer +
         u"/support/audio/cover-art-" + two(cover) + u".jpg";
}

// The 62 items of a new object with identifier 7, in stored order; offsets[i] is where item i+1 ends.
Bytes NewObjectArchive(std::vector<std::size_t>* ends = nullptr) {
  Encoder e;
  // Called after each item through the comma operator, which keeps it inside the loops without
  // braces: a loop over nine values marks nine items.
  auto mark = [&] {
    if (ends) ends->push_back(e.bytes.size());
  };
  e.Int(100), mark();
  e.Int(7), mark();
  e.Str(u"Arial"), mark();
  e.Int(12), mark();
  e.Raw({0xE5, 0xF3, 0xFE, 0x00}), mark();                               // background
  e.Raw({0x5C, 0x87, 0xFE, 0x00}), mark();                               // control
  e.Raw({0xCE, 0xE3, 0xF2, 0x00}), mark();                               // info background
  e.Raw({0x85, 0x8B, 0x90, 0x00}), mark();                               // info text
  for (int v : {0, 110, 255, 180, 34, 40, 50, 12, 8}) e.Int(v), mark();  // border width .. info padding v
  e.Raw({0xC7, 0xDC, 0xEC, 0x00}), mark();                               // progress track
  e.Raw({0x5C, 0x87, 0xFE, 0x00}), mark();                               // progress active
  e.Raw({0xE7, 0x4C, 0x3C, 0x00}), mark();                               // accent
  e.Int(18), mark();
  e.Int(14), mark();
  e.Str(u"Font Awesome"), mark();
  for (auto s : {u"play", u"pause", u"step-backward", u"step-forward"}) e.Str(s), mark();
  e.Raw({0xFA, 0xFF, 0xFF, 0x00}), mark();  // shadow
  for (int v : {5, 5, 10, 255}) e.Int(v), mark();
  // The playlist is one item however many tracks it has: a count of 5, five strings, and a single
  // mark after the last.
  e.Raw({0x05, 0x00});
  e.Str(Sample(1, u"Soft Relief", u"Embossed Echoes", 6));
  e.Str(Sample(2, u"Raised Horizon", u"Plm Form", 7));
  e.Str(Sample(3, u"Inset Dreams", u"Tactile Tones", 8));
  e.Str(Sample(4, u"Velvet Contours", u"Soft Shadow", 9));
  e.Str(Sample(5, u"Pressed Light", u"Sculpted Sound", 10));
  mark();
  e.Int(1), mark();                               // display mode
  e.Int(110), mark();                             // cover radius
  e.Int(0), mark();                               // preset
  for (int i = 0; i < 15; ++i) e.Int(1), mark();  // flags up to m_bShowEdge
  e.Int(0), mark();                               // m_bShowPlaylist
  for (auto s : {u"Volume", u"Play", u"Pause", u"Previous", u"Next", u"Repeat", u"Randomize", u"Playback progress"})
    e.Str(s), mark();
  e.Int(100), mark();
  // The map closes the file: a count of 1, then key and value. It is item 62, so the volume before
  // it ends at ends[60].
  e.Raw({0x01, 0x00}).Str(u"-1").Str(u"12|34|12|8|40|180"), mark();
  return e.bytes;
}

Bytes Store(CQuorvexExtension& object) {
  // An archive built empty makes Serialize write; Load builds it from bytes, which makes the same
  // call read.
  platform::SettingsArchive archive;
  object.Serialize(archive);
  return archive.Bytes();
}

void Load(CQuorvexExtension& object, Bytes bytes) {
  // An ArchiveEndOfData from Serialize passes to the caller, and the object keeps the items
  // assigned before it.
  platform::SettingsArchive archive(std::move(bytes));
  object.Serialize(archive);
}

TEST(SettingsArchive, NewObjectStoresTheDefaultsByteForByte) {
  CQuorvexExtension object;
  object.SetID(7);
  Bytes stored = Store(object);
  // The head written out literally: version 100, the identifier, "Arial", font size 12, the background.
  const Bytes head = {0x64, 0,    0,    0,    7,    0,    0,    0,    0xFF, 0xFE, 0xFF, 0x05, 0x41, 0x00, 0x72,
                      0x00, 0x69, 0x00, 0x61, 0x00, 0x6C, 0x00, 0x0C, 0,    0,    0,    0xE5, 0xF3, 0xFE, 0x00};
  // Guards the slice below, which would reach beyond a shorter result. The literal head does not
  // depend on Encoder, as the full comparison does.
  ASSERT_GE(stored.size(), head.size());
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + head.size()), head);
  EXPECT_EQ(stored, NewObjectArchive());
}

TEST(SettingsArchive, LoadingReplacesStoredMembersAndKeepsTheRest) {
  CQuorvexExtension source;
  source.SetID(42);
  source.m_settings.m_strLabelPlay = u"Spielen \u00e4\U0001F3B5";
  source.m_settings.m_nPreset = 9;           // out of range, kept as it is
  source.m_settings.m_nDefaultVolume = 250;  // likewise
  source.m_settings.m_bShowTitle = 7;        // flags keep their value
  source.m_settings.m_arrPlaylist = {u"a.wav|A", u"b.wav"};
  CQuorvexExtension target;
  target.SetID(5);
  target.m_nCurrentBreakpoint = 3;
  Load(target, Store(source));
  EXPECT_EQ(target.m_nID, 42);
  EXPECT_EQ(target.m_settings.m_strLabelPlay, source.m_settings.m_strLabelPlay);
  EXPECT_EQ(target.m_settings.m_nPreset, 9);
  EXPECT_EQ(target.m_settings.m_nDefaultVolume, 250);
  EXPECT_EQ(target.m_settings.m_bShowTitle, 7);
  EXPECT_EQ(target.m_settings.m_arrPlaylist, source.m_settings.m_arrPlaylist);
  EXPECT_EQ(target.m_nCurrentBreakpoint, 3);  // not stored
  EXPECT_EQ(Store(target), Store(source));
}

TEST(SettingsArchive, StringLengthForms) {
  struct Case {
    std::size_t length;
    Bytes prefix;
  };
  // The lengths sit on both sides of each border: 254 and 255, 0xFFFD and 0xFFFE. 0x10000 needs
  // the upper half of the four-byte length.
  const Case cases[] = {
      {0, {0xFF, 0xFE, 0xFF, 0x00}},
      {254, {0xFF, 0xFE, 0xFF, 0xFE}},
      {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
      {300, {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}},
      {0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {0x10000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::u16string text(c.length, u'x');
    platform::SettingsArchive out;
    out.WriteString(text);
    const Bytes& b = out.Bytes();
    ASSERT_EQ(b.size(), c.prefix.size() + 2 * c.length);
    EXPECT_EQ(platform::SettingsArchive::StoredSize(text), b.size());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + c.prefix.size()), c.prefix);
    platform::SettingsArchive in(b);
    EXPECT_EQ(in.ReadString(), text);
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

TEST(SettingsArchive, ListCountForms) {
  // 0xFFFE is the last count in two bytes and 0xFFFF the first with four more. An empty string
  // takes four bytes, so five of them make 2 + 20 = 22.
  for (std::size_t n : {std::size_t{0}, std::size_t{5}, std::size_t{0xFFFE}, std::size_t{0xFFFF}}) {
    SCOPED_TRACE(n);
    platform::SettingsArchive out;
    out.WriteStringList(StringList(n));
    Encoder e;
    e.Count(n);
    for (std::size_t i = 0; i < n; ++i) e.Str(u"");
    EXPECT_EQ(out.Bytes(), e.bytes);
    EXPECT_EQ(platform::SettingsArchive::StoredSize(StringList(n)), e.bytes.size());
    platform::SettingsArchive in(out.Bytes());
    EXPECT_EQ(in.ReadStringList().size(), n);
  }
}

// Growing by doubling would leave spare capacity; the reservation is exact.
TEST(SettingsArchive, StoringReservesTheArchivesSizeAtOnce) {
  CQuorvexExtension object;
  // Each string takes 6 + 600 bytes, and the breakpoint text below needs the four-byte length, so
  // the reserved size has to count both longer forms.
  object.m_settings.m_arrPlaylist.assign(1000, std::u16string(300, u'x'));
  object.m_mapBreakpoints[u"-1"] = std::u16string(0xFFFE, u'y');
  platform::SettingsArchive archive;
  object.Serialize(archive);
  EXPECT_EQ(archive.Bytes().capacity(), archive.Bytes().size());
}

TEST(SettingsArchive, EmptyPlaylistIsTwoZeroBytesBeforeTheDisplayMode) {
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist.clear();
  object.m_settings.m_nDisplayMode = 0x11223344;
  Bytes b = Store(object);
  const Bytes marker = {0x00, 0x00, 0x44, 0x33, 0x22, 0x11};
  EXPECT_NE(std::search(b.begin(), b.end(), marker.begin(), marker.end()), b.end());
}

TEST(SettingsArchive, OtherVersionsLoadAsTheSameLayout) {
  for (std::uint8_t version : {99, 101}) {
    Bytes b = NewObjectArchive();
    // Changes the low byte of the little-endian version; the identifier starts at offset 4 and
    // gets 9 in place of 7.
    b[0] = version;
    b[4] = 9;  // identifier
    CQuorvexExtension object;
    Load(object, b);
    EXPECT_EQ(object.m_nID, 9);
    EXPECT_EQ(object.m_settings.m_nDefaultVolume, 100);
    EXPECT_EQ(object.m_mapBreakpoints.at(u"-1"), u"12|34|12|8|40|180");
  }
}

TEST(SettingsArchive, BreakpointMapIsMergedIntoTheObjects) {
  CQuorvexExtension source;
  source.m_mapBreakpoints = {{u"-1", u"20|1|2|3|4|5"}, {u"768", u"14||||50|"}};
  CQuorvexExtension target;
  target.m_mapBreakpoints[u"1024"] = u"9|9|9|9|9|9";
  Load(target, Store(source));
  // "-1" is in both maps, "768" comes from the file and "1024" from the target. To get the file's
  // map alone, clear the target's first.
  EXPECT_EQ(target.m_mapBreakpoints.size(), 3u);
  EXPECT_EQ(target.m_mapBreakpoints.at(u"-1"), u"20|1|2|3|4|5");  // stored key replaces
  EXPECT_EQ(target.m_mapBreakpoints.at(u"768"), u"14||||50|");
  EXPECT_EQ(target.m_mapBreakpoints.at(u"1024"), u"9|9|9|9|9|9");  // kept
}

// The map tail of an archive: the pairs in the order given.
Bytes MapBytes(const std::vector<std::pair<std::u16string, std::u16string>>& pairs) {
  // The pairs go out unsorted, so a test can also build a file in another order than the stored
  // one.
  Encoder e;
  e.Count(pairs.size());
  for (const auto& [key, value] : pairs) e.Str(key).Str(value);
  return e.bytes;
}

bool EndsWith(const Bytes& bytes, const Bytes& tail) {
  // The size comes first: with a longer tail, the subtraction would step before the start of
  // bytes.
  return bytes.size() >= tail.size() && std::equal(tail.begin(), tail.end(), bytes.end() - tail.size());
}

TEST(SettingsArchive, NineBreakpointsStoreInAscendingOrderAndLoadAndStoreAgainByteForByte) {
  const std::vector<std::pair<std::u16string, std::u16string>> ascending = {
      {u"-1", u"12|34|12|8|40|180"},   {u"320", u"9|10|4|4|28|90"},     {u"480", u"10|12|6|4|30|110"},
      {u"600", u"10|14|6|6|32|120"},   {u"768", u"11|20|8|6|34|140"},   {u"992", u"12|24|10|8|36|150"},
      {u"1024", u"12|28|10|8|38|160"}, {u"1200", u"13|30|12|8|40|170"}, {u"1440", u"14|34|12|8|42|200"}};
  CQuorvexExtension source;
  source.m_mapBreakpoints.clear();
  // Inserted from the largest down, so an ascending result cannot stem from the order of
  // insertion.
  for (auto it = ascending.rbegin(); it != ascending.rend(); ++it) source.m_mapBreakpoints.insert(*it);
  const Bytes stored = Store(source);
  // By number, not by text: 320 before 1024.
  EXPECT_TRUE(EndsWith(stored, MapBytes(ascending)));

  // A file written in another order loads the same and is stored in the one order.
  Bytes scrambled(stored.begin(), stored.end() - static_cast<std::ptrdiff_t>(MapBytes(ascending).size()));
  // The same nine pairs shuffled; the tail keeps its length, and the bytes before it stay those of
  // stored.
  const Bytes tail = MapBytes({ascending[4], ascending[8], ascending[0], ascending[6], ascending[2], ascending[7],
                               ascending[1], ascending[5], ascending[3]});
  scrambled.insert(scrambled.end(), tail.begin(), tail.end());
  for (const Bytes& file : {stored, scrambled}) {
    CQuorvexExtension target;
    target.m_mapBreakpoints.clear();
    Load(target, file);
    EXPECT_EQ(target.m_mapBreakpoints, source.m_mapBreakpoints);
    EXPECT_EQ(Store(target), stored);
  }
}

TEST(SettingsArchive, MapKeysThatAreNoNumberFollowTheNumbers) {
  platform::SettingsArchive out;
  // As numbers -20, 2 and 10 lead, though as text "10" would come before "2". "1x" is not taken
  // for 1; it follows the empty key in text order.
  out.WriteStringMap({{u"b", u"1"}, {u"10", u"2"}, {u"", u"3"}, {u"-20", u"4"}, {u"2", u"5"}, {u"1x", u"6"}});
  EXPECT_EQ(out.Bytes(),
            MapBytes({{u"-20", u"4"}, {u"2", u"5"}, {u"10", u"2"}, {u"", u"3"}, {u"1x", u"6"}, {u"b", u"1"}}));
}

TEST(SettingsArchive, TruncationAtEveryOffsetKeepsWhatWasRead) {
  std::vector<std::size_t> ends;
  Bytes full = NewObjectArchive(&ends);
  ASSERT_EQ(ends.size(), 62u);
  ASSERT_EQ(ends.back(), full.size());
  // Stops one short of the full size, because a complete file loads without an error.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    CQuorvexExtension object;
    // Values that the file does not hold, so an item that was not assigned can be told from one
    // that was.
    object.SetID(-1);
    object.m_settings.m_nFontSize = -2;
    object.m_settings.m_nDefaultVolume = -3;
    object.m_settings.m_strFontName = u"before";
    try {
      Load(object, Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut)));
      ADD_FAILURE() << "no error at cut " << cut;
    } catch (const ArchiveEndOfData& e) {
      // The reported offset is the end of the data, even when the item that failed began earlier.
      EXPECT_EQ(e.Offset(), cut);
    }
    // Items 2 (identifier), 3 (font name), 4 (font size) and 61 (volume) show which were assigned.
    EXPECT_EQ(object.m_nID, cut >= ends[1] ? 7 : -1) << cut;
    // An item is assigned only once it is complete: the font name covers offsets 8 to 21, so a cut
    // at 21 leaves "before" and a cut at 22 gives "Arial".
    EXPECT_EQ(object.m_settings.m_strFontName, cut >= ends[2] ? u"Arial" : u"before") << cut;
    EXPECT_EQ(object.m_settings.m_nFontSize, cut >= ends[3] ? 12 : -2) << cut;
    EXPECT_EQ(object.m_settings.m_nDefaultVolume, cut >= ends[60] ? 100 : -3) << cut;
  }
}

TEST(SettingsArchive, EndOfDataNamesTheItem) {
  Bytes b = NewObjectArchive();
  // Ten bytes hold the version, the identifier and two of the font name's marker bytes, so reading
  // stops inside the third item.
  b.resize(10);
  CQuorvexExtension object;
  try {
    Load(object, b);
    FAIL();
  } catch (const ArchiveEndOfData& e) {
    EXPECT_STREQ(e.Item(), "m_strFontName");
    EXPECT_EQ(e.Offset(), 10u);
  }
}

TEST(SettingsArchive, ImpossibleLengthsFailBeforeAllocating) {
  // A 32-bit string length, list count and map count far beyond the bytes left.
  const Bytes hugeString = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00};
  const Bytes hugeList = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  // hugeString claims 0x7FFFFFFF units with two bytes left; hugeList claims 0xFFFFFFFF entries
  // with one, and serves the map too, which begins with the same kind of count.
  platform::SettingsArchive s(hugeString);
  EXPECT_THROW(s.ReadString(), ArchiveEndOfData);
  platform::SettingsArchive l(hugeList);
  EXPECT_THROW(l.ReadStringList(), ArchiveEndOfData);
  platform::SettingsArchive m(hugeList);
  StringMap map;
  EXPECT_THROW(m.ReadStringMapInto(map), ArchiveEndOfData);
}

TEST(SettingsArchive, EightBitStringsAreReadAsLatin1) {
  // Without the FF FE FF marker, one byte a character follows the length: 3, then 61 E4 63. The
  // second string uses the longer form, FF and 02 00, for a length of 2.
  const Bytes b = {0x03, 'a', 0xE4, 'c', 0xFF, 0x02, 0x00, 'x', 'y'};
  platform::SettingsArchive in(b);
  EXPECT_EQ(in.ReadString(), u"a\u00e4c");
  EXPECT_EQ(in.ReadString(), u"xy");
}

}  // namespace

// The new object's file as a later module writes it: its map holds an extension entry beside the
// breakpoint, and the second track a length and a field after it.
Bytes LaterModuleArchive() {
  std::vector<std::size_t> ends;
  Encoder e;
  e.bytes = NewObjectArchive(&ends);
  // Cuts off the map, the last item: the last but one entry of ends is where the volume ends.
  e.bytes.resize(ends[ends.size() - 2]);
  // "plumora" stands after "-1" because keys that are no number follow the numbers; in the other
  // order, storing the file again would not give the same bytes.
  e.Raw({0x02, 0x00}).Str(u"-1").Str(u"12|34|12|8|40|180").Str(u"plumora").Str(u"later=1%3B2;speed=1.5");
  return e.bytes;
}

TEST(SettingsArchive, AnOlderModuleReadsEverySeedItemOfALaterModulesFile) {
  // What a module that knows the 62 items alone does: each item read as its kind, in order.
  CQuorvexExtension older;
  platform::SettingsArchive archive(LaterModuleArchive());
  // The table drives the reading: a kind read with the wrong width would shift the items behind
  // it. The version, too, has to be consumed, though its value is dropped.
  for (const ArchiveItem& item : kArchiveItems) {
    switch (item.kind) {
      case ArchiveItemKind::kVersion:
        archive.ReadUInt32();
        break;
      case ArchiveItemKind::kInt:
      case ArchiveItemKind::kColor:
        *static_cast<std::uint32_t*>(item.member(older)) = archive.ReadUInt32();
        break;
      case ArchiveItemKind::kString:
        *static_cast<WideString*>(item.member(older)) = archive.ReadString();
        break;
      case ArchiveItemKind::kStringList:
        *static_cast<StringList*>(item.member(older)) = archive.ReadStringList();
        break;
      case ArchiveItemKind::kStringMap:
        archive.ReadStringMapInto(*static_cast<StringMap*>(item.member(older)));
        break;
    }
  }
  EXPECT_EQ(archive.Remaining(), 0u);
  CQuorvexExtension fresh;
  fresh.SetID(7);
  EXPECT_EQ(older.m_settings, fresh.m_settings);
  EXPECT_EQ(older.m_nID, 7);
  EXPECT_EQ(older.m_strIconFontName, u"Font Awesome");
  // The "-1" entry holds the defaults, so settings have to stay equal to a new object's after it
  // is loaded, despite the unknown entry beside it.
  older.LoadBreakpointData(-1, 0);
  EXPECT_EQ(older.m_settings, fresh.m_settings);
  EXPECT_EQ(older.GetBreakPointCSS(0, 0, -1, 0), fresh.GetBreakPointCSS(0, 0, -1, 0));
  // It keeps the entry as it stands.
  EXPECT_EQ(Store(older), LaterModuleArchive());

  // This module reads the same settings, and keeps the names it does not know.
  CQuorvexExtension current;
  Load(current, LaterModuleArchive());
  EXPECT_EQ(current.m_settings, fresh.m_settings);
  EXPECT_EQ(Store(current), LaterModuleArchive());
}

TEST(SettingsArchive, FieldsAfterTheFourthChangeNoPageTextAndReachNoSeedField) {
  CQuorvexExtension plain;
  CQuorvexExtension later;
  plain.m_settings.m_arrPlaylist = {u"a.mp3|A|B|a.png", u"b.mp3|B||b.png"};
  // Two extra fields on the first track and one on the second, whose empty artist keeps its place
  // so that the cover stays field 3.
  later.m_settings.m_arrPlaylist = {u"a.mp3|A|B|a.png|61|x", u"b.mp3|B||b.png|3"};
  StringList folders{u"mp3|Media", u"png|img"};
  for (CQuorvexExtension* o : {&plain, &later}) {
    o->m_settings.m_bShowPlaylist = 1;
    o->SetPublishFolders(folders);
  }
  EXPECT_EQ(later.GetHtml(u""), plain.GetHtml(u""));
  EXPECT_EQ(later.GetCSS(), plain.GetCSS());
  // Two audio files and two covers make four; the loop below relies on that count.
  ASSERT_EQ(later.GetAssetCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(later.GetAssetFileName(i), plain.GetAssetFileName(i)) << i;
  // An older module's field reader takes the cover without what follows it.
  EXPECT_EQ(platform::SplitField(later.m_settings.m_arrPlaylist[0], u'|', 3), u"a.png");
}
