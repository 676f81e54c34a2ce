/*
 * Keeps the extension settings as text in one string map entry and restores them from it. Loading
 * finds that entry, sets the extension settings to their defaults, then splits the text into
 * pairs, looks up each name in the declaration table and converts the value by the setting's kind.
 * Storing hands the old entry to the writer, which reads it back by the same path and builds a new
 * text only if some setting differs. Nothing is kept between calls: the state lives in the
 * caller's map and PlayerSettings.
 */
#include "settings/extension_data.h"

#include <algorithm>  // std::find
#include <cstdint>

#include "settings/value_format.h"

namespace {

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// A decimal number within 32 bits and nothing else: a damaged entry falls back to the default rather
// than to whatever its leading digits say.
bool ParseStrictInt(WideStringView text, int& out) {
  const std::size_t start = !text.empty() && text[0] == u'-' ? 1 : 0;
  // At most ten digits keeps n below 10,000,000,000, so the 64-bit sum cannot overflow before the
  // range test. "2147483648" passes here and fails there, "-2147483648" passes both, and a lone
  // "-" fails here.
  if (text.size() == start || text.size() - start > 10) return false;
  std::int64_t n = 0;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return false;
    n = n * 10 + (text[i] - u'0');
  }
  if (start) n = -n;
  if (n < INT32_MIN || n > INT32_MAX) return false;
  out = static_cast<int>(n);
  return true;
}

// "#FF8000" gathers into 0xFF8000 and splits into 255, 128 and 0. out is written only once all six
// digits have passed, so a wrong text leaves the caller's colour alone.
bool ParseHexColor(WideStringView text, ColorRef& out) {
  if (text.size() != 7 || text[0] != u'#') return false;
  std::uint32_t rgb = 0;
  for (std::size_t i = 1; i < 7; ++i) {
    const int v = HexDigit(text[i]);
    if (v < 0) return false;
    rgb = rgb << 4 | static_cast<std::uint32_t>(v);
  }
  out = RGB(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
  return true;
}

}  // namespace

bool IsBreakpointKey(WideStringView key) {
  const std::size_t start = !key.empty() && key[0] == u'-' ? 1 : 0;
  if (key.size() == start) return false;
  for (std::size_t i = start; i < key.size(); ++i)
    if (key[i] < u'0' || key[i] > u'9') return false;
  return true;
}

// "%" has to be escaped too, or a value that contains the characters "%3B" would read back as ";".
// For example "50%;" becomes "50%25%3B".
WideString EscapeExtensionValue(WideStringView value) {
  WideString out;
  out.reserve(value.size());
  for (char16_t c : value) {
    if (c == u'%')
      out += u"%25";
    else if (c == u';')
      out += u"%3B";
    else if (c == u'=')
      out += u"%3D";
    else
      out += c;
  }
  return out;
}

WideString UnescapeExtensionValue(WideStringView text) {
  WideString out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char16_t>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      // With the loop's own step this passes the whole escape, so a decoded "%" never starts
      // another one: "%253B" gives "%3B", not ";".
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::vector<ExtensionPair> ParseExtensionEntry(WideStringView entry) {
  std::vector<ExtensionPair> pairs;
  std::size_t start = 0;
  while (start <= entry.size()) {
    // NextField must move start on, past entry.size() after the last part, for this loop to end;
    // the call therefore comes before the skip of empty parts.
    const WideStringView part = platform::NextField(entry, u';', start);
    if (part.empty()) continue;
    // The split is at the first "=" and comes before unescaping, so "a=b=c" gives the name "a"
    // with the value "b=c", and an escaped ";" or "=" stays inside its value.
    const std::size_t eq = part.find(u'=');
    if (eq == WideStringView::npos)
      pairs.push_back({WideString(part), {}});
    else
      pairs.push_back({WideString(part.substr(0, eq)), UnescapeExtensionValue(part.substr(eq + 1))});
  }
  return pairs;
}

WideString JoinExtensionEntry(std::span<const ExtensionPair> pairs) {
  WideString entry;
  for (const ExtensionPair& p : pairs) {
    if (!entry.empty()) entry += u';';
    // Names are not escaped, so a name must contain neither ";" nor "=" if the entry is to parse
    // back into the same pairs.
    entry += p.name;
    entry += u'=';
    entry += EscapeExtensionValue(p.value);
  }
  return entry;
}

WideString ExtensionValueText(const SettingDecl& s, const PlayerSettings& settings) {
  switch (s.kind) {
    case SettingKind::kInt:
      return FormatInteger(IntOf(s, settings));
    case SettingKind::kFlag:
      return IntOf(s, settings) ? u"1" : u"0";
    case SettingKind::kColor:
      return FormatHexColor(ColorOf(s, settings));
    case SettingKind::kText:
      return TextOf(s, settings);
    case SettingKind::kPlaylist:
      break;
  }
  return {};
}

bool ReadExtensionValueText(const SettingDecl& s, WideStringView text, PlayerSettings& settings) {
  switch (s.kind) {
    case SettingKind::kInt:
    case SettingKind::kFlag: {
      int n = 0;
      if (!ParseStrictInt(text, n)) return false;
      // Any number other than 0 counts as set and is held as 1, so "7" is later written as "1".
      if (s.kind == SettingKind::kFlag) n = n != 0;
      IntOf(s, settings) = n;
      return true;
    }
    case SettingKind::kColor:
      return ParseHexColor(text, ColorOf(s, settings));
    case SettingKind::kText:
      TextOf(s, settings) = WideString(text);
      return true;
    case SettingKind::kPlaylist:
      break;
  }
  return false;
}

void ReadExtensionSettings(WideStringView entry, PlayerSettings& settings, std::span<const SettingDecl> table) {
  // Defaults go in first, so a setting the entry does not mention cannot keep the value it had
  // before the call.
  for (const SettingDecl& s : table)
    if (s.home == SettingHome::kExtension) SetDeclaredDefault(s, settings);
  std::vector<const SettingDecl*> read;
  for (const ExtensionPair& p : ParseExtensionEntry(entry)) {
    const SettingDecl* s = FindExtensionSetting(p.name, table);
    // The first of a name counts, as the writer keeps only the first.
    if (s == nullptr || std::find(read.begin(), read.end(), s) != read.end()) continue;
    // Noted before the value is converted: a first pair with a bad value still uses up the name,
    // and a later good one does not replace it.
    read.push_back(s);
    if (!ReadExtensionValueText(*s, p.value, settings)) SetDeclaredDefault(*s, settings);
  }
}

WideString WriteExtensionSettings(const PlayerSettings& settings, WideStringView previous,
                                  std::span<const SettingDecl> table) {
  // An entry that already says what settings hold stays as it is, byte for byte.
  PlayerSettings stored{};
  ReadExtensionSettings(previous, stored, table);
  bool same = true;
  for (const SettingDecl& s : table)
    if (s.home == SettingHome::kExtension) same = same && SameSetting(s, stored, settings);
  if (same) return WideString(previous);

  WideString entry;
  const auto append = [&entry](WideStringView part) {
    if (!entry.empty()) entry += u';';
    entry += part;
  };
  const auto pair = [](WideStringView name, WideStringView value) {
    return WideString(name) + u'=' + EscapeExtensionValue(value);
  };
  std::vector<const SettingDecl*> written;
  const auto seen = [&written](const SettingDecl* s) {
    for (const SettingDecl* w : written)
      if (w == s) return true;
    return false;
  };
  std::size_t start = 0;
  while (start <= previous.size()) {
    const WideStringView part = platform::NextField(previous, u';', start);
    if (part.empty()) continue;
    const SettingDecl* s = FindExtensionSetting(part.substr(0, part.find(u'=')), table);
    if (s == nullptr) {
      // Passed on without unescaping, since decoding and escaping again could alter it: "%41"
      // would come back as "A".
      append(part);  // a newer module's, kept byte for byte
      continue;
    }
    if (seen(s)) continue;
    written.push_back(s);
    if (!HoldsDefault(*s, settings)) append(pair(s->key, ExtensionValueText(*s, settings)));
  }
  // Settings already met in the previous entry are skipped, so none is written twice.
  for (const SettingDecl& s : table)
    if (s.home == SettingHome::kExtension && !seen(&s) && !HoldsDefault(s, settings))
      append(pair(s.key, ExtensionValueText(s, settings)));
  return entry;
}

void StoreExtensionEntry(const PlayerSettings& settings, StringMap& map, std::span<const SettingDecl> table) {
  const WideString key(kExtensionKey);
  const auto found = map.find(key);
  WideString entry = WriteExtensionSettings(settings, found == map.end() ? WideStringView() : found->second, table);
  // An entry that is already present but empty matches neither branch and stays in the map as it
  // is.
  if (!entry.empty())
    map.insert_or_assign(key, std::move(entry));
  else if (found != map.end() && !found->second.empty())
    map.erase(found);
}

void LoadExtensionEntry(const StringMap& map, PlayerSettings& settings, std::span<const SettingDecl> table) {
  const auto found = map.find(WideString(kExtensionKey));
  ReadExtensionSettings(found == map.end() ? WideStringView() : found->second, settings, table);
}
