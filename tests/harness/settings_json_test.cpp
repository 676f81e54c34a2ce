/*
 * Checks that widget settings survive the trip between archive bytes and JSON, in both directions.
 * Stored and MapOf turn a breakpoint map into bytes and back through the extension's own
 * Serialize, so the host functions are tested on real archives. The SettingsJson tests pass
 * kTable, whose rows borrow existing PlayerSettings members, and follow its values into the
 * "plumora" entry of the breakpoint map. Changes are first collected in a JSON object by
 * AssignSettingText, which validates them, and then applied to the bytes by ChangeSettings. The
 * last test walks kSettings instead and calls the host functions without a table.
 */
#include "host/settings_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "core/quorvex_extension.h"
#include "host/host_error.h"
#include "platform/settings_archive.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using nlohmann::ordered_json;

// Settings declared beyond the archive's items, as a later module declares them; the harness reads
// them from the table it is given.
constexpr SettingDecl kTable[] = {
    {.name = "m_nLaterSpeed",
     .member = [](PlayerSettings& s) -> void* { return &s.m_nShadowBlur; },
     .kind = SettingKind::kInt,
     .home = SettingHome::kExtension,
     .key = u"speed",
     .defaultValue = 100,
     .minimum = 50,
     .maximum = 200},
    {.name = "m_bLaterRemember",
     .member = [](PlayerSettings& s) -> void* { return &s.m_bShowEdge; },
     .kind = SettingKind::kFlag,
     .home = SettingHome::kExtension,
     .key = u"remember",
     .defaultValue = 0},
    {.name = "m_clrLaterWave",
     .member = [](PlayerSettings& s) -> void* { return &s.m_clrAccent; },
     .kind = SettingKind::kColor,
     .home = SettingHome::kExtension,
     .key = u"wave",
     .defaultValue = 0},
    {.name = "m_strLaterChapters",
     .member = [](PlayerSettings& s) -> void* { return &s.m_strLabelPlay; },
     .kind = SettingKind::kText,
     .home = SettingHome::kExtension,
     .key = u"chapters"},
};

// Everything but the map keeps a new object's values, so two results differ only where their maps
// do.
Bytes Stored(StringMap map) {
  CQuorvexExtension object;
  object.m_mapBreakpoints = std::move(map);
  platform::SettingsArchive archive;
  object.Serialize(archive);
  return archive.Bytes();
}

// The map is emptied before loading, so entries the constructor put there cannot pass for loaded
// ones.
StringMap MapOf(const Bytes& bytes) {
  CQuorvexExtension object;
  object.m_mapBreakpoints.clear();
  platform::SettingsArchive archive(bytes);
  object.Serialize(archive);
  return object.m_mapBreakpoints;
}

// Two breakpoints share the map with the "plumora" entry, which holds key=value pairs separated by
// semicolons. No row of kTable has the key "odd", and its value contains an escaped semicolon, so
// it shows whether unknown pairs survive untouched.
const StringMap kWithEntry{{u"-1", u"12|34|12|8|40|180"}, {u"768", u"9|||||"}, {u"plumora", u"speed=150;odd=x%3B"}};

TEST(SettingsJson, ShowListsBreakpointsAndTheEntrysSettingsAsMembers) {
  const Bytes bytes = Stored(kWithEntry);
  const ordered_json shown = host::DecodeSettings(bytes, "w", kTable);
  // The "plumora" entry is left out here, because its pairs appear as members of their own.
  EXPECT_EQ(shown["m_mapBreakpoints"], (ordered_json{{"-1", "12|34|12|8|40|180"}, {"768", "9|||||"}}));
  EXPECT_EQ(shown["m_nLaterSpeed"], 150);
  // The entry has no "remember", "wave" or "chapters" pair, so these three show their defaults.
  EXPECT_EQ(shown["m_bLaterRemember"], 0);
  EXPECT_EQ(shown["m_clrLaterWave"], "#000000");
  EXPECT_EQ(shown["m_strLaterChapters"], "");
  // After the stored items, in the table's order; streamed as decoded.
  const auto last = std::prev(shown.end(), 4);
  EXPECT_EQ(last.key(), "m_nLaterSpeed");
  std::ostringstream streamed;
  host::WriteSettingsJson(streamed, bytes, "w", kTable);
  EXPECT_EQ(streamed.str(), shown.dump(2) + "\n");
}

TEST(SettingsJson, SetChangesTheEntrysPairsAndKeepsEverythingElse) {
  ordered_json changes = ordered_json::object();
  host::AssignSettingText(changes, "m_nLaterSpeed", "100", kTable);  // the default: its pair goes
  host::AssignSettingText(changes, "m_bLaterRemember", "true", kTable);
  host::AssignSettingText(changes, "m_strLaterChapters", "0:00 Intro; 1:30 = Verse", kTable);
  const Bytes changed = host::ChangeSettings(Stored(kWithEntry), changes, "w", kTable);
  StringMap expected = kWithEntry;
  // The speed pair is gone, "odd" keeps its place and its escaped text, and the new pairs follow.
  // In the chapters value ";" becomes %3B and "=" becomes %3D, since both would otherwise split
  // the entry; colons and spaces stay as they are.
  expected[u"plumora"] = u"odd=x%3B;remember=1;chapters=0:00 Intro%3B 1:30 %3D Verse";
  EXPECT_EQ(MapOf(changed), expected);
  EXPECT_EQ(host::DecodeSettings(changed, "w", kTable)["m_strLaterChapters"], "0:00 Intro; 1:30 = Verse");

  // New breakpoints replace the stored ones and leave the entry alone.
  ordered_json breakpoints = ordered_json::object();
  host::AssignSettingText(breakpoints, "m_mapBreakpoints", R"({"-1": "1|||||"})", kTable);
  // "768" is absent because the given object replaces the breakpoints and is not merged into them.
  expected = StringMap{{u"-1", u"1|||||"}, {u"plumora", u"speed=150;odd=x%3B"}};
  EXPECT_EQ(MapOf(host::ChangeSettings(Stored(kWithEntry), breakpoints, "w", kTable)), expected);

  // Nothing to change: the same bytes.
  EXPECT_EQ(host::ChangeSettings(Stored(kWithEntry), ordered_json::object(), "w", kTable), Stored(kWithEntry));
}

TEST(SettingsJson, SetRefusesValuesOutsideAnEntrySettingsRangeOrForm) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  // 201 is one above the maximum of 200. The last case keeps the settings entry from being
  // overwritten by way of the breakpoints.
  const Case cases[] = {
      {"m_nLaterSpeed", "201", "bad value for m_nLaterSpeed: 201 is outside the range 50 to 200"},
      {"m_nLaterSpeed", "1.5", "bad value for m_nLaterSpeed: expected an integer"},
      {"m_bLaterRemember", "2", "bad value for m_bLaterRemember: expected 0, 1, true or false"},
      {"m_clrLaterWave", "red", "bad value for m_clrLaterWave: expected a colour #RRGGBB"},
      {"m_mapBreakpoints", R"({"plumora": "speed=60"})",
       "bad value for m_mapBreakpoints: key \"plumora\" is no breakpoint number"},
  };
  for (const Case& c : cases) {
    ordered_json changes = ordered_json::object();
    try {
      host::AssignSettingText(changes, c.name, c.text, kTable);
      // Reached only when no exception came, so a value wrongly accepted fails the test. Refusal
      // is expected at assignment, before any bytes are involved.
      ADD_FAILURE() << c.name << "=" << c.text << " was taken";
    } catch (const host::HostError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  ordered_json changes = ordered_json::object();
  try {
    host::AssignSettingText(changes, "m_nNoSuch", "1", kTable);
  } catch (const host::HostError& e) {
    // The message for an unknown name lists the known ones, with the table's rows in order after
    // m_mapBreakpoints.
    EXPECT_NE(std::string(e.what()).find("m_mapBreakpoints, m_nLaterSpeed, m_bLaterRemember"), std::string::npos);
  }
}

// A value of the setting that is not its default, within its range, and its JSON form.
ordered_json ChangeOf(const SettingDecl& s, PlayerSettings& settings) {
  switch (s.kind) {
    case SettingKind::kInt: {
      // Steps down only when the default is already the maximum: 100 with a maximum of 200 gives
      // 101, while a default of 200 would give 199.
      const int v = s.defaultValue < s.maximum ? s.defaultValue + 1 : s.defaultValue - 1;
      IntOf(s, settings) = v;
      return v;
    }
    case SettingKind::kFlag:
      IntOf(s, settings) = !s.defaultValue;
      return IntOf(s, settings);
    case SettingKind::kColor:
      // XOR with a nonzero constant changes the colour whatever the default is.
      ColorOf(s, settings) = static_cast<ColorRef>(s.defaultValue) ^ 0x00123456;
      return platform::ColorText(ColorOf(s, settings));
    case SettingKind::kText:
      // The suffix adds a non-ASCII letter and the characters ";", "=" and "|", so encoding and
      // separator handling are exercised too.
      TextOf(s, settings) = WideString(s.defaultText) + u" \u00e4;=|";
      return platform::ToUtf8(TextOf(s, settings));
    case SettingKind::kPlaylist:
      // One track has six fields and the other only four, three of them empty, so both lengths
      // must round-trip.
      ListOf(s, settings) = {u"a.mp3|A|B|a.png|61|x", u"b.mp3|||"};
      return ordered_json::array({"a.mp3|A|B|a.png|61|x", "b.mp3|||"});
  }
  return {};
}

TEST(SettingTable, EverySettingRoundTripsThroughTheArchiveAndTheJson) {
  // The constructor's own map is passed back in, so these bytes differ from those stored in the
  // loop only by the one changed setting.
  const Bytes defaults = Stored(CQuorvexExtension().m_mapBreakpoints);
  for (const SettingDecl& s : kSettings) {
    SCOPED_TRACE(s.name);
    CQuorvexExtension object;
    const ordered_json value = ChangeOf(s, object.m_settings);
    // A value equal to the default would round-trip even if it were never written, so the test
    // stops here in that case.
    ASSERT_FALSE(HoldsDefault(s, object.m_settings));
    platform::SettingsArchive stored;
    object.Serialize(stored);
    CQuorvexExtension loaded;
    platform::SettingsArchive in(stored.Bytes());
    loaded.Serialize(in);
    // All settings are compared, so a value loaded into the wrong member fails as well.
    EXPECT_EQ(loaded.m_settings, object.m_settings);
    // show gives the value under the member's name, and set of that value makes the same file.
    EXPECT_EQ(host::DecodeSettings(stored.Bytes(), "w")[s.name], value);
    ordered_json changes = ordered_json::object();
    host::AssignSetting(changes, s.name, value);
    EXPECT_EQ(host::ChangeSettings(defaults, changes, "w"), stored.Bytes());
  }
}

}  // namespace
