#pragma once

#include <algorithm>  // std::min
#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/quorvex_extension.h"
#include "host/host_error.h"
#include "host/settings_json.h"
#include "platform/settings_archive.h"

namespace fuzz_checks {

// Decodes as the harness reads a widget file, or nothing when it refuses the bytes.
inline std::optional<nlohmann::ordered_json> Decode(std::span<const std::uint8_t> bytes) {
  try {
    return host::DecodeSettings(bytes, "input");
  } catch (const host::HostError&) {
    return std::nullopt;
  }
}

inline bool HeadAccepts(std::span<const std::uint8_t> head, std::uint64_t size) {
  try {
    host::CheckWidgetHead(head, size, "input");
    return true;
  } catch (const host::HostError&) {
    return false;
  }
}

// The host replaces every "$ID$" of a page text: no settings text may bring one along.
inline bool EveryDollarIsAPlaceholder(WideStringView text) {
  for (std::size_t at = text.find(u'$'); at != WideStringView::npos; at = text.find(u'$', at + 4))
    if (text.substr(at, 4) != u"$ID$") return false;
  return true;
}

inline std::vector<std::uint8_t> Store(CQuorvexExtension& object) {
  platform::SettingsArchive archive;
  object.Serialize(archive);
  return archive.Bytes();
}

// True when the widget-file reader handles bytes soundly: the head check refuses only what the full
// read refuses; an accepted file loads into a page object whole, stores again to the same settings
// and stays byte for byte through a `set` of nothing; and every page text can be made from it.
inline bool WidgetFileIsSound(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::optional<nlohmann::ordered_json> decoded = Decode(bytes);
  if (HeadAccepts(bytes, size) != decoded.has_value()) return false;
  if (decoded && !HeadAccepts(bytes.first(std::min<std::size_t>(size, 64)), size)) return false;
  if (!decoded) return true;
  // show streams what the decoded settings print as; the limits check only passes over the texts.
  std::ostringstream shown;
  host::WriteSettingsJson(shown, bytes, "input");
  if (shown.str() != decoded->dump(2) + "\n") return false;
  try {
    host::CheckWidgetLimits(bytes, "input");
  } catch (const host::HostError&) {
  }
  if (host::ChangeSettings(bytes, nlohmann::ordered_json::object(), "input") !=
      std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
    return false;

  CQuorvexExtension object;
  platform::SettingsArchive archive(bytes);
  try {
    object.Serialize(archive);
  } catch (const platform::ArchiveEndOfData&) {
    return false;
  }
  if (archive.Remaining() != 0) return false;
  // A page object starts with the default breakpoint, which loading keeps unless the file has its own;
  // the decoded map lists its keys in order.
  static const nlohmann::ordered_json defaults = [] {
    CQuorvexExtension fresh;
    return *Decode(Store(fresh));
  }();
  nlohmann::ordered_json expected = *decoded;
  std::map<std::string, nlohmann::ordered_json> map;
  for (const auto& [key, value] : expected["m_mapBreakpoints"].items()) map.emplace(key, value);
  map.try_emplace("-1", defaults["m_mapBreakpoints"]["-1"]);
  expected["m_mapBreakpoints"] = map;
  const std::optional<nlohmann::ordered_json> stored = Decode(Store(object));
  if (!stored || *stored != expected) return false;

  StringList folders{u"mp3|Media", u"png|img|x", u"WAV"};
  object.SetPublishFolders(folders);
  object.SetSharedFolder(u"shared/");
  std::vector<WideString> texts = {object.GetHtml(u""), object.GetCSS(), object.GetHeaderHtml()};
  for (const auto& [key, value] : expected["m_mapBreakpoints"].items()) {
    char* end = nullptr;
    const long breakpoint = std::strtol(key.c_str(), &end, 10);
    if (*end == '\0' && breakpoint >= INT32_MIN && breakpoint <= INT32_MAX)
      texts.push_back(object.GetBreakPointCSS(0, 0, static_cast<int>(breakpoint), 0));
  }
  for (const WideString& text : texts)
    if (!EveryDollarIsAPlaceholder(text)) return false;
  return !texts[0].empty() && !texts[1].empty() && !texts[2].empty();
}

}  // namespace fuzz_checks
