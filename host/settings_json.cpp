#include "host/settings_json.h"

#include <algorithm>
#include <map>
#include <span>

#include "core/archive_layout.h"
#include "host/host_error.h"
#include "platform/settings_archive.h"
#include "platform/wide_string.h"
#include "platform/win_types.h"
#include "settings/extension_data.h"
#include "settings/setting_table.h"

namespace host {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using platform::FromUtf8;
using platform::ToUtf8;

// Appends a pair whose key the object does not hold yet: ordered_json's own insertion looks through
// every key first, which makes a long map quadratic.
void AppendNewPair(ordered_json& object, const std::string& key, ordered_json value) {
  static_cast<ordered_json::object_t::Container&>(object.get_ref<ordered_json::object_t&>())
      .emplace_back(key, std::move(value));
}

// Versions far from the one this module writes mean the file is something else.
constexpr std::uint32_t kPlausibleVersionLimit = 0xFFFF;

// Accepts exactly "#" and six hex digits in either case. On failure out keeps its old value, so
// callers have to look at the result.
bool ParseColor(const std::string& text, std::uint32_t& out) {
  if (text.size() != 7 || text[0] != '#') return false;
  std::uint32_t rgb = 0;
  for (size_t i = 1; i < 7; ++i) {
    char c = text[i];
    int v = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    if (v < 0) return false;
    rgb = rgb << 4 | static_cast<std::uint32_t>(v);
  }
  // Red and blue swap places, because the archive's number holds red in the lowest byte: "#FF8000"
  // gives rgb 0xFF8000 and out 0x0080FF.
  out = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
  return true;
}

// Returns null for an unknown name and also for the version item, which keeps the version from
// being set by name.
const ArchiveItem* FindItem(const std::string& name) {
  for (const ArchiveItem& item : kArchiveItems)
    if (item.kind != ArchiveItemKind::kVersion && name == item.name) return &item;
  return nullptr;
}

// A setting stored in the map's extension entry, shown and set as if it were a member.
const SettingDecl* FindExtension(const std::string& name, SettingTable table) {
  const SettingDecl* s = FindSetting(name, table);
  return s != nullptr && s->home == SettingHome::kExtension ? s : nullptr;
}

std::string ValidNames(SettingTable table) {
  std::string names;
  for (const ArchiveItem& item : kArchiveItems) {
    if (item.kind == ArchiveItemKind::kVersion) continue;
    if (!names.empty()) names += ", ";
    names += item.name;
  }
  for (const SettingDecl& s : table)
    if (s.home == SettingHome::kExtension) names += std::string(", ") + s.name;
  return names;
}

// The extension settings that a map's entry holds, as a page object reads them.
PlayerSettings ExtensionSettingsOf(const StringMap& map, SettingTable table) {
  PlayerSettings settings{};
  LoadExtensionEntry(map, settings, table);
  return settings;
}

ordered_json ExtensionJson(const SettingDecl& s, const PlayerSettings& settings) {
  switch (s.kind) {
    case SettingKind::kInt:
    case SettingKind::kFlag:
      return IntOf(s, settings);
    case SettingKind::kColor:
      return platform::ColorText(ColorOf(s, settings));
    case SettingKind::kText:
      return ToUtf8(TextOf(s, settings));
    case SettingKind::kPlaylist:
      break;
  }
  return {};
}

// Takes a value that AssignSetting checked.
void SetExtensionFromJson(const SettingDecl& s, const ordered_json& v, PlayerSettings& settings) {
  switch (s.kind) {
    case SettingKind::kInt:
    case SettingKind::kFlag:
      IntOf(s, settings) = v.get<std::int32_t>();
      break;
    case SettingKind::kColor:
      ParseColor(v.get<std::string>(), ColorOf(s, settings));
      break;
    case SettingKind::kText:
      TextOf(s, settings) = FromUtf8(v.get<std::string>());
      break;
    case SettingKind::kPlaylist:
      break;
  }
}

// Whether a number lies outside the 32-bit range, read as what it is: taken as a signed 64-bit
// number, 2^64 - 1 would pass as -1.
bool OutsideInt32(const json& value) {
  // This test has to come first, since is_number_integer is true for unsigned numbers too.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() > INT32_MAX;
  if (value.is_number_integer()) return value.get<std::int64_t>() < INT32_MIN || value.get<std::int64_t>() > INT32_MAX;
  // Written as a negated "inside" test so that NaN, which fails both comparisons, counts as
  // outside. A fraction such as 1.5 is inside and is left to the caller to refuse.
  if (value.is_number_float()) return !(value.get<double>() >= INT32_MIN && value.get<double>() <= INT32_MAX);
  return false;
}

[[noreturn]] void BadValue(const std::string& name, const std::string& why) {
  throw HostError("bad value for " + name + ": " + why);
}

// Numbers and booleans become their JSON spelling, so 5 gives "5" and true gives "true"; null,
// arrays and objects are refused.
std::string TextOf(const std::string& name, const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() || value.is_boolean()) return value.dump();
  BadValue(name, "expected a text");
}

[[noreturn]] void Truncated(const std::string& source, const platform::ArchiveEndOfData& e) {
  throw HostError(source + ": truncated widget file: " + e.what());
}

// The breakpoints of the stored map: its keys that are numbers. The others (the extension entry) are
// shown as the settings they hold.
ordered_json BreakpointJson(const StringMap& map) {
  std::map<std::string, std::string> sorted;
  for (const auto& [k, v] : map)
    if (IsBreakpointKey(k)) sorted[ToUtf8(k)] = ToUtf8(v);
  ordered_json object = ordered_json::object();
  for (const auto& [k, v] : sorted) AppendNewPair(object, k, v);
  return object;
}

// Reads one item; the version is only checked. The archive names the item in its errors.
ordered_json DecodeItem(platform::SettingsArchive& archive, const ArchiveItem& item, const std::string& source) {
  archive.SetItem(item.name);
  switch (item.kind) {
    case ArchiveItemKind::kVersion:
      if (archive.ReadUInt32() > kPlausibleVersionLimit)
        throw HostError(source + ": not a widget file (it does not start with a settings version)");
      return {};
    case ArchiveItemKind::kInt:
      return static_cast<std::int32_t>(archive.ReadUInt32());
    case ArchiveItemKind::kColor:
      return platform::ColorText(archive.ReadUInt32());
    case ArchiveItemKind::kString:
      return ToUtf8(archive.ReadString());
    case ArchiveItemKind::kStringList: {
      ordered_json list = ordered_json::array();
      for (const WideString& s : archive.ReadStringList()) list.push_back(ToUtf8(s));
      return list;
    }
    case ArchiveItemKind::kStringMap: {
      StringMap map;
      archive.ReadStringMapInto(map);
      return BreakpointJson(map);
    }
  }
  return {};
}

// The counterpart of DecodeItem: both must agree on the layout of each kind. It expects values in
// the form AssignSetting stores; a wrong type, such as a text for kInt, makes get throw the JSON
// library's own exception rather than HostError.
void EncodeItem(platform::SettingsArchive& archive, const ArchiveItem& item, const ordered_json& v) {
  switch (item.kind) {
    case ArchiveItemKind::kVersion:
      archive.WriteUInt32(kArchiveVersion);
      break;
    case ArchiveItemKind::kInt:
      archive.WriteUInt32(static_cast<std::uint32_t>(v.get<std::int32_t>()));
      break;
    case ArchiveItemKind::kColor: {
      std::uint32_t c = 0;
      ParseColor(v.get<std::string>(), c);
      archive.WriteUInt32(c);
      break;
    }
    case ArchiveItemKind::kString:
      archive.WriteString(FromUtf8(v.get<std::string>()));
      break;
    case ArchiveItemKind::kStringList: {
      StringList list;
      for (const auto& e : v) list.push_back(FromUtf8(e.get<std::string>()));
      archive.WriteStringList(list);
      break;
    }
    case ArchiveItemKind::kStringMap: {
      StringMap map;
      for (const auto& [k, e] : v.items()) map[FromUtf8(k)] = FromUtf8(e.get<std::string>());
      archive.WriteStringMap(map);
      break;
    }
  }
}

// Passes over one item, telling texts(item, index, length) the length of each text it holds (index
// counts the texts of a list or map from 0). The version is checked as DecodeItem checks it.
template <typename Texts>
void SkipItem(platform::SettingsArchive& archive, const ArchiveItem& item, const std::string& source, Texts&& texts) {
  archive.SetItem(item.name);
  switch (item.kind) {
    case ArchiveItemKind::kVersion:
      DecodeItem(archive, item, source);
      break;
    case ArchiveItemKind::kInt:
    case ArchiveItemKind::kColor:
      archive.ReadUInt32();
      break;
    case ArchiveItemKind::kString:
      texts(item.name, 0, archive.SkipString());
      break;
    case ArchiveItemKind::kStringList:
    case ArchiveItemKind::kStringMap: {
      const std::uint64_t count = archive.ReadCount();
      // Before the texts themselves, a list or map reports its count: index is then 0xFFFFFFFF and
      // length is the number of entries or pairs. Callbacks have to tell this call apart before
      // they read length as a text's length.
      texts(item.name, static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(count));
      // A map stores a key and a value per pair, so 3 pairs give indexes 0 to 5, keys at the even
      // ones. The 64-bit product cannot overflow when a damaged file claims billions of pairs.
      const std::uint64_t strings = count * (item.kind == ArchiveItemKind::kStringMap ? 2ull : 1ull);
      for (std::uint64_t i = 0; i < strings; ++i) texts(item.name, static_cast<std::uint32_t>(i), archive.SkipString());
      break;
    }
  }
}

// Whether changes touch the stored map: its breakpoints or a setting of its extension entry.
bool ChangesMap(const ordered_json& changes, SettingTable table) {
  for (const auto& [name, value] : changes.items())
    if (name == "m_mapBreakpoints" || FindExtension(name, table) != nullptr) return true;
  return false;
}

// The stored map with changes applied: new breakpoints replace the old ones (keys that are no number
// stay), and the extension entry takes the settings changed.
StringMap ChangedMap(StringMap map, const ordered_json& changes, SettingTable table) {
  if (changes.contains("m_mapBreakpoints")) {
    std::erase_if(map, [](const auto& pair) { return IsBreakpointKey(pair.first); });
    for (const auto& [k, e] : changes.at("m_mapBreakpoints").items())
      map.insert_or_assign(FromUtf8(k), FromUtf8(e.get<std::string>()));
  }
  PlayerSettings settings = ExtensionSettingsOf(map, table);
  for (const auto& [name, value] : changes.items())
    if (const SettingDecl* s = FindExtension(name, table)) SetExtensionFromJson(*s, value, settings);
  StoreExtensionEntry(settings, map, table);
  return map;
}

}  // namespace

void CheckWidgetLimits(std::span<const std::uint8_t> bytes, const std::string& source) {
  platform::SettingsArchive archive(bytes);
  for (const ArchiveItem& item : kArchiveItems) {
    SkipItem(archive, item, source, [&](const char* name, std::uint32_t index, std::uint32_t length) {
      const bool list = item.kind == ArchiveItemKind::kStringList;
      if (index == static_cast<std::uint32_t>(-1)) {
        if (length > kMostPlaylistEntries)
          throw HostError(source + ": " + name + " holds " + std::to_string(length) + (list ? " entries" : " pairs") +
                          ", over the limit of " + std::to_string(kMostPlaylistEntries));
        return;
      }
      if (length <= kLongestText) return;
      const std::string where = item.kind == ArchiveItemKind::kString ? ""
                                : list                                ? " entry " + std::to_string(index + 1)
                                                                      : " pair " + std::to_string(index / 2 + 1);
      throw HostError(source + ": " + name + where + " holds a text of " + std::to_string(length) +
                      " characters, over the limit of " + std::to_string(kLongestText) + " for a one-line text");
    });
  }
}

void WriteSettingsJson(std::ostream& out, std::span<const std::uint8_t> bytes, const std::string& source,
                       SettingTable table) {
  platform::SettingsArchive archive(bytes);
  const char* separator = "{\n";
  try {
    for (const ArchiveItem& item : kArchiveItems) {
      if (item.kind == ArchiveItemKind::kVersion) {
        DecodeItem(archive, item, source);
        continue;
      }
      out << separator << "  " << json(item.name).dump() << ": ";
      separator = ",\n";
      if (item.kind == ArchiveItemKind::kStringList) {
        // Entry by entry, never the whole list at once.
        archive.SetItem(item.name);
        const std::uint32_t count = archive.ReadCount();
        for (std::uint32_t i = 0; i < count; ++i)
          out << (i == 0 ? "[\n    " : ",\n    ") << json(ToUtf8(archive.ReadString())).dump();
        out << (count == 0 ? "[]" : "\n  ]");
      } else if (item.kind == ArchiveItemKind::kStringMap) {
        archive.SetItem(item.name);
        StringMap stored;
        archive.ReadStringMapInto(stored);
        const ordered_json map = BreakpointJson(stored);
        const char* between = "{\n    ";
        for (const auto& [k, v] : map.items()) {
          out << between << json(k).dump() << ": " << v.dump();
          between = ",\n    ";
        }
        out << (map.empty() ? "{}" : "\n  }");
        const PlayerSettings extensions = ExtensionSettingsOf(stored, table);
        for (const SettingDecl& s : table)
          if (s.home == SettingHome::kExtension)
            out << ",\n  " << json(s.name).dump() << ": " << ExtensionJson(s, extensions).dump();
      } else {
        out << DecodeItem(archive, item, source).dump();
      }
    }
  } catch (const platform::ArchiveEndOfData& e) {
    Truncated(source, e);
  }
  if (archive.Remaining() != 0)
    throw HostError(source + ": not a widget file (" + std::to_string(archive.Remaining()) +
                    " unexpected bytes after the settings)");
  out << "\n}\n";
}

// Judges a file from its first bytes alone. The head may be the whole file, as in ChangeSettings,
// but must not be longer than fileSize.
void CheckWidgetHead(std::span<const std::uint8_t> head, std::uint64_t fileSize, const std::string& source) {
  platform::SettingsArchive archive(head);
  try {
    for (const ArchiveItem& item : kArchiveItems)
      SkipItem(archive, item, source, [](const char*, std::uint32_t, std::uint32_t) {});
  } catch (const platform::ArchiveEndOfData& e) {
    // The head ends inside an item: junk only when the file ends before that item could.
    const std::uint64_t end = e.Offset() + e.Wanted();
    // Say an item at offset 4000 wants 200 bytes and the head ends at 4096. In a file of 10000
    // bytes the item can still be complete, so the head is accepted; in one of 4100 bytes, 100 are
    // missing.
    if (end <= fileSize) return;
    const auto missing = static_cast<std::size_t>(end - fileSize);
    // The error is rebuilt with the file's end and the bytes missing there, since the caught one
    // describes where the head ended.
    Truncated(source, platform::ArchiveEndOfData(static_cast<std::size_t>(fileSize), missing, e.Item(), e.Count()));
  }
  // Reached only when all items fit in the head. Comparing with fileSize rather than the head's
  // remaining bytes also finds extra data that lies beyond the head.
  if (archive.Position() != fileSize)
    throw HostError(source + ": not a widget file (" + std::to_string(fileSize - archive.Position()) +
                    " unexpected bytes after the settings)");
}

ordered_json DecodeSettings(std::span<const std::uint8_t> bytes, const std::string& source, SettingTable table) {
  platform::SettingsArchive archive(bytes);
  ordered_json out = ordered_json::object();
  try {
    for (const ArchiveItem& item : kArchiveItems) {
      if (item.kind == ArchiveItemKind::kStringMap) {
        archive.SetItem(item.name);
        StringMap stored;
        archive.ReadStringMapInto(stored);
        out[item.name] = BreakpointJson(stored);
        const PlayerSettings extensions = ExtensionSettingsOf(stored, table);
        for (const SettingDecl& s : table)
          if (s.home == SettingHome::kExtension) out[s.name] = ExtensionJson(s, extensions);
        continue;
      }
      ordered_json value = DecodeItem(archive, item, source);
      if (item.kind != ArchiveItemKind::kVersion) out[item.name] = std::move(value);
    }
  } catch (const platform::ArchiveEndOfData& e) {
    Truncated(source, e);
  }
  if (archive.Remaining() != 0)
    throw HostError(source + ": not a widget file (" + std::to_string(archive.Remaining()) +
                    " unexpected bytes after the settings)");
  return out;
}

std::vector<std::uint8_t> ChangeSettings(std::span<const std::uint8_t> bytes, const ordered_json& changes,
                                         const std::string& source, SettingTable table) {
  // Checked and passed over without building any value: a long playlist costs only its bytes.
  CheckWidgetHead(bytes, bytes.size(), source);
  platform::SettingsArchive in(bytes);
  platform::SettingsArchive out;
  out.Reserve(bytes.size());
  for (const ArchiveItem& item : kArchiveItems) {
    const std::size_t start = in.Position();
    SkipItem(in, item, source, [](const char*, std::uint32_t, std::uint32_t) {});
    if (item.kind == ArchiveItemKind::kStringMap && ChangesMap(changes, table)) {
      platform::SettingsArchive stored(bytes.subspan(start, in.Position() - start));
      stored.SetItem(item.name);
      StringMap map;
      stored.ReadStringMapInto(map);
      out.WriteStringMap(ChangedMap(std::move(map), changes, table));
    } else if (item.kind != ArchiveItemKind::kVersion && changes.contains(item.name)) {
      EncodeItem(out, item, changes.at(item.name));
    } else {
      out.WriteBytes(bytes.data() + start, in.Position() - start);
    }
  }
  return out.Bytes();
}

std::vector<std::uint8_t> AppendToPlaylist(std::span<const std::uint8_t> bytes, const StringList& entries,
                                           const std::string& source) {
  CheckWidgetHead(bytes, bytes.size(), source);
  platform::SettingsArchive in(bytes);
  platform::SettingsArchive out;
  std::size_t added = 0;
  for (const WideString& entry : entries) added += platform::SettingsArchive::StoredSize(entry);
  out.Reserve(bytes.size() + added + 4);
  for (const ArchiveItem& item : kArchiveItems) {
    const std::size_t start = in.Position();
    if (item.kind != ArchiveItemKind::kStringList || std::string_view(item.name) != "m_arrPlaylist") {
      SkipItem(in, item, source, [](const char*, std::uint32_t, std::uint32_t) {});
      out.WriteBytes(bytes.data() + start, in.Position() - start);
      continue;
    }
    in.SetItem(item.name);
    const std::uint32_t count = in.ReadCount();
    const std::size_t first = in.Position();
    for (std::uint32_t i = 0; i < count; ++i) in.SkipString();
    out.WriteCount(std::size_t{count} + entries.size());
    out.WriteBytes(bytes.data() + first, in.Position() - first);
    for (const WideString& entry : entries) out.WriteString(entry);
  }
  return out.Bytes();
}

// Parsing runs without exceptions, and what is not JSON is taken as a plain text. So 12 becomes a
// number, while #FF8000 becomes a string without needing quotes.
json ParseValueText(const std::string& text) {
  json value = json::parse(text, nullptr, false);
  if (value.is_discarded()) return json(text);
  return value;
}

void AssignSettingText(ordered_json& settings, const std::string& name, const std::string& text, SettingTable table) {
  const ArchiveItem* item = FindItem(name);
  const SettingDecl* extension = FindExtension(name, table);
  // A text is taken as typed: read as JSON, 1E2 would become "100.0" and true "true" only by luck.
  if ((item != nullptr && item->kind == ArchiveItemKind::kString) ||
      (extension != nullptr && extension->kind == SettingKind::kText)) {
    const json quoted = json::parse(text, nullptr, false);
    settings[name] = quoted.is_string() ? quoted.get<std::string>() : text;
    return;
  }
  AssignSetting(settings, name, ParseValueText(text), table);
}

namespace {

// Checks and takes a value of a setting of the extension entry, within its declared range.
void AssignExtension(ordered_json& settings, const SettingDecl& s, const json& value) {
  const std::string name = s.name;
  switch (s.kind) {
    case SettingKind::kInt:
    case SettingKind::kFlag: {
      std::int64_t n = 0;
      if (value.is_boolean())
        n = value.get<bool>() ? 1 : 0;
      else if (value.is_number_integer() && !OutsideInt32(value))
        n = value.get<std::int64_t>();
      else
        BadValue(name, s.kind == SettingKind::kFlag ? "expected 0, 1, true or false" : "expected an integer");
      if (s.kind == SettingKind::kFlag && n != 0 && n != 1) BadValue(name, "expected 0, 1, true or false");
      if (n < s.minimum || n > s.maximum)
        BadValue(name, std::to_string(n) + " is outside the range " + std::to_string(s.minimum) + " to " +
                           std::to_string(s.maximum));
      settings[name] = static_cast<std::int32_t>(n);
      break;
    }
    case SettingKind::kColor: {
      std::uint32_t c = 0;
      if (!value.is_string() || !ParseColor(value.get<std::string>(), c)) BadValue(name, "expected a colour #RRGGBB");
      settings[name] = platform::ColorText(c);
      break;
    }
    case SettingKind::kText:
      settings[name] = TextOf(name, value);
      break;
    case SettingKind::kPlaylist:
      break;
  }
}

}  // namespace

void AssignSetting(ordered_json& settings, const std::string& name, const json& value, SettingTable table) {
  if (const SettingDecl* extension = FindExtension(name, table)) {
    AssignExtension(settings, *extension, value);
    return;
  }
  const ArchiveItem* item = FindItem(name);
  if (item == nullptr) throw HostError("unknown setting " + name + "; valid names: " + ValidNames(table));
  switch (item->kind) {
    case ArchiveItemKind::kVersion:
      break;
    case ArchiveItemKind::kInt: {
      if (value.is_boolean()) {
        settings[name] = value.get<bool>() ? 1 : 0;
        break;
      }
      if (OutsideInt32(value)) BadValue(name, value.dump() + " is outside the 32-bit range -2147483648 to 2147483647");
      if (!value.is_number_integer()) BadValue(name, "expected an integer");
      settings[name] = static_cast<std::int32_t>(value.get<std::int64_t>());
      break;
    }
    case ArchiveItemKind::kColor: {
      std::uint32_t c = 0;
      if (!value.is_string() || !ParseColor(value.get<std::string>(), c)) BadValue(name, "expected a colour #RRGGBB");
      settings[name] = platform::ColorText(c);
      break;
    }
    case ArchiveItemKind::kString:
      settings[name] = TextOf(name, value);
      break;
    case ArchiveItemKind::kStringList: {
      if (!value.is_array()) BadValue(name, "expected an array of playlist entries");
      ordered_json list = ordered_json::array();
      for (const auto& e : value) {
        std::string entry = TextOf(name, e);
        // The audio and cover fields name files, which a NUL would end early.
        const WideString wide = FromUtf8(entry);
        for (int field : {0, 3})
          if (platform::SplitField(wide, u'|', field).find(u'\0') != WideString::npos)
            BadValue(name, "entry " + std::to_string(list.size() + 1) + " names a file with a NUL character");
        list.push_back(std::move(entry));
      }
      settings[name] = std::move(list);
      break;
    }
    case ArchiveItemKind::kStringMap: {
      if (!value.is_object()) BadValue(name, "expected an object of texts");
      // The keys of a JSON object here are unique already.
      ordered_json object = ordered_json::object();
      for (const auto& [k, e] : value.items()) {
        // Other keys hold no breakpoint and are not shown, so nothing would show what they became.
        if (!IsBreakpointKey(FromUtf8(k))) BadValue(name, "key \"" + k + "\" is no breakpoint number");
        AppendNewPair(object, k, TextOf(name, e));
      }
      settings[name] = std::move(object);
      break;
    }
  }
}

}  // namespace host
