/*
 * Checks how settings travel through the one text entry that the settings map holds under
 * "plumora". The tests climb from escaping a single value, through splitting and joining
 * name=value pairs, to writing a whole PlayerSettings into a StringMap and loading it back. They
 * pass kTable, a small table of four members, in place of the real one; only the last test walks
 * the real table, kSettings. Records start from Defaults(), because a member at its default is
 * left out of the entry.
 */
#include "settings/extension_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "settings/player_settings.h"
#include "settings/setting_table.h"

namespace {

// Members of the record declared as if they were stored in the extension entry: the table that a
// later module declares in the same way.
constexpr SettingDecl kTable[] = {
    {.name = "m_nFontSize",
     .member = [](PlayerSettings& s) -> void* { return &s.m_nFontSize; },
     .kind = SettingKind::kInt,
     .home = SettingHome::kExtension,
     .key = u"size",
     .defaultValue = 12},
    {.name = "m_bShowEdge",
     .member = [](PlayerSettings& s) -> void* { return &s.m_bShowEdge; },
     .kind = SettingKind::kFlag,
     .home = SettingHome::kExtension,
     .key = u"edge",
     .defaultValue = 1},
    {.name = "m_clrAccent",
     .member = [](PlayerSettings& s) -> void* { return &s.m_clrAccent; },
     .kind = SettingKind::kColor,
     .home = SettingHome::kExtension,
     .key = u"accent",
     .defaultValue = 0x003C4CE7},
    {.name = "m_strLabelPlay",
     .member = [](PlayerSettings& s) -> void* { return &s.m_strLabelPlay; },
     .kind = SettingKind::kText,
     .home = SettingHome::kExtension,
     .key = u"play",
     .defaultText = u"Play"},
};

// The values come from SetDefaultSettings and not from kTable, yet the tests need the two to
// agree: if the font size set here differed from kTable's 12, a default record would write a size
// pair instead of nothing.
PlayerSettings Defaults() {
  PlayerSettings s{};
  SetDefaultSettings(s);
  return s;
}

// Each row is checked both ways. The percent sign has to be escaped too: otherwise a value typed
// as "%3B" would be stored unchanged and come back as ";".
TEST(ExtensionData, ValuesAreEscapedSoThatTheyNeverSplitTheEntry) {
  struct Case {
    std::u16string value;
    std::u16string escaped;
  };
  const Case cases[] = {
      {u"plain", u"plain"},
      {u"a;b", u"a%3Bb"},
      {u"x=y", u"x%3Dy"},
      {u"100%", u"100%25"},
      {u"%3B", u"%253B"},
      {u"", u""},
      {u"\u00e4\U0001F3B5", u"\u00e4\U0001F3B5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeExtensionValue(c.value), c.escaped);
    EXPECT_EQ(UnescapeExtensionValue(c.escaped), c.value);
  }
  // A "%" that escapes nothing stays.
  EXPECT_EQ(UnescapeExtensionValue(u"50%-%g%4"), u"50%-%g%4");
}

// Empty pieces, as between ";;", yield no pair, and a name without "=" gets an empty value, so
// "flag" and "c=" look alike once parsed. Parsing also unescapes: "x%3By" becomes "x;y".
TEST(ExtensionData, EntriesSplitIntoPairsInOrder) {
  EXPECT_EQ(ParseExtensionEntry(u"a=1;b=x%3By;;flag;c="),
            (std::vector<ExtensionPair>{{u"a", u"1"}, {u"b", u"x;y"}, {u"flag", u""}, {u"c", u""}}));
  EXPECT_TRUE(ParseExtensionEntry(u"").empty());
  EXPECT_EQ(JoinExtensionEntry(std::vector<ExtensionPair>{{u"a", u"1"}, {u"b", u"x;y=z"}}), u"a=1;b=x%3By%3Dz");
}

// Breakpoints share the map with the extension entry under numeric keys, so "plumora" must not
// pass as one. A leading minus is allowed; a plus, a space or a fraction is not.
TEST(ExtensionData, BreakpointKeysAreDecimalNumbers) {
  for (const char16_t* key : {u"-1", u"0", u"768", u"-20"}) EXPECT_TRUE(IsBreakpointKey(key)) << platform::ToUtf8(key);
  for (const char16_t* key : {u"plumora", u"", u"-", u"1a", u" 1", u"+1", u"1.5"})
    EXPECT_FALSE(IsBreakpointKey(key)) << platform::ToUtf8(key);
}

TEST(ExtensionData, SettingsAtTheirDefaultsWriteNoEntryAndLeaveTheMapAsItWas) {
  const PlayerSettings s = Defaults();
  EXPECT_EQ(WriteExtensionSettings(s, u"", kTable), u"");
  StringMap map{{u"-1", u"12|34|12|8|40|180"}};
  // The breakpoint already in the map must survive, and no "plumora" key with an empty text may
  // appear beside it.
  StoreExtensionEntry(s, map, kTable);
  EXPECT_EQ(map, (StringMap{{u"-1", u"12|34|12|8|40|180"}}));
}

TEST(ExtensionData, RoundTripOfEveryKind) {
  PlayerSettings s = Defaults();
  // Every member in kTable moves off its default, since one left there would be missing from the
  // entry.
  s.m_nFontSize = -40;
  s.m_bShowEdge = 0;
  s.m_clrAccent = RGB(0x12, 0xAB, 0xEF);
  s.m_strLabelPlay = u"Los; = 100%";
  StringMap map;
  StoreExtensionEntry(s, map, kTable);
  // Pairs follow the order of kTable. Spaces stay as they are, while ";", "=" and "%" in the label
  // become %3B, %3D and %25.
  EXPECT_EQ(map.at(u"plumora"), u"size=-40;edge=0;accent=#12ABEF;play=Los%3B %3D 100%25");

  PlayerSettings loaded = Defaults();
  loaded.m_nFontSize = 99;  // not in the entry's table order: every extension setting is read anew
  LoadExtensionEntry(map, loaded, kTable);
  EXPECT_EQ(loaded, s);
  // Back at the defaults, the entry goes away.
  StoreExtensionEntry(Defaults(), map, kTable);
  EXPECT_TRUE(map.empty());
}

TEST(ExtensionData, UnknownNamesStayAsTheyStandAndKnownOnesChangeInPlace) {
  PlayerSettings s = Defaults();
  LoadExtensionEntry(StringMap{{u"plumora", u"later=a%zz;size=20;odd"}}, s, kTable);
  EXPECT_EQ(s.m_nFontSize, 20);
  // Unchanged: the same bytes, even where this module would write them otherwise.
  EXPECT_EQ(WriteExtensionSettings(s, u"later=a%zz;size=20;odd", kTable), u"later=a%zz;size=20;odd");
  s.m_nFontSize = 21;
  s.m_bShowEdge = 0;
  // The size pair keeps its place between the two unknown names; edge had no pair yet, so it goes
  // at the end.
  EXPECT_EQ(WriteExtensionSettings(s, u"later=a%zz;size=20;odd", kTable), u"later=a%zz;size=21;odd;edge=0");
  s.m_nFontSize = 12;
  // 12 is the default, so the size pair is dropped rather than rewritten.
  EXPECT_EQ(WriteExtensionSettings(s, u"later=a%zz;size=20;odd", kTable), u"later=a%zz;odd;edge=0");
}

TEST(ExtensionData, ValuesOfTheWrongFormAndRepeatsGiveWayToTheDefaultAndTheFirst) {
  struct Case {
    std::u16string entry;
    int fontSize;
    int edge;
    ColorRef accent;
  };
  // 2147483648 is one more than a 32-bit int holds, while -2147483648 just fits. "#12345" is one
  // digit short of a colour, and of two size pairs the first, 15, wins.
  const Case cases[] = {
      {u"size=abc;edge=yes;accent=red", 12, 1, 0x003C4CE7},
      {u"size=2147483648;accent=#12345", 12, 1, 0x003C4CE7},
      {u"size=-2147483648;edge=7;accent=#000000", INT32_MIN, 1, 0},
      {u"size=15;size=16", 15, 1, 0x003C4CE7},
      {u"size= 15", 12, 1, 0x003C4CE7},
  };
  for (const Case& c : cases) {
    PlayerSettings s = Defaults();
    // 77 is neither the default nor in any row, so a result of 12 proves that a bad value resets
    // the member instead of leaving it alone.
    s.m_nFontSize = 77;
    ReadExtensionSettings(c.entry, s, kTable);
    EXPECT_EQ(s.m_nFontSize, c.fontSize) << platform::ToUtf8(c.entry);
    EXPECT_EQ(s.m_bShowEdge, c.edge) << platform::ToUtf8(c.entry);
    EXPECT_EQ(s.m_clrAccent, c.accent) << platform::ToUtf8(c.entry);
  }
}

TEST(SettingTable, DeclaresEveryMemberOnceWithDefaultsInRange) {
  // The 58 members of the archive's items (62 less the version and the three of the page object);
  // core/archive_layout.h checks at compile time that they are the same ones. The rest live beyond them.
  const auto archived = std::count_if(std::begin(kSettings), std::end(kSettings),
                                      [](const SettingDecl& s) { return s.home == SettingHome::kArchive; });
  EXPECT_EQ(archived, 58);
  const PlayerSettings defaults = Defaults();
  for (const SettingDecl& s : kSettings) {
    SCOPED_TRACE(s.name);
    // A playlist is not compared with a table default; its five entries are counted after the loop
    // instead.
    EXPECT_TRUE(s.kind == SettingKind::kPlaylist || HoldsDefault(s, defaults));
    if (s.kind == SettingKind::kInt && s.control == SettingControl::kNumber) {
      EXPECT_LE(s.minimum, s.defaultValue);
      EXPECT_GE(s.maximum, s.defaultValue);
    }
    // A setting has a page exactly when it has a control; one without the other fails here.
    EXPECT_EQ(s.page == SettingPage::kNone, s.control == SettingControl::kNone);
  }
  EXPECT_EQ(defaults.m_arrPlaylist.size(), 5u);
}

}  // namespace
