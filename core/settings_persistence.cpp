#include "core/archive_layout.h"
#include "core/quorvex_extension.h"
#include "settings/extension_data.h"

namespace {

// Calls f with the value that item stores, as the type it is stored as.
template <class F>
void WithStoredValue(CQuorvexExtension& object, const ArchiveItem& item, F&& f) {
  switch (item.kind) {
    case ArchiveItemKind::kVersion:
      f(static_cast<std::uint32_t>(kArchiveVersion));
      break;
    case ArchiveItemKind::kInt:
    case ArchiveItemKind::kColor:
      f(*static_cast<std::uint32_t*>(item.member(object)));
      break;
    case ArchiveItemKind::kString:
      f(*static_cast<WideString*>(item.member(object)));
      break;
    case ArchiveItemKind::kStringList:
      f(*static_cast<StringList*>(item.member(object)));
      break;
    case ArchiveItemKind::kStringMap:
      f(*static_cast<StringMap*>(item.member(object)));
      break;
  }
}

void Write(SettingsArchive& archive, std::uint32_t v) { archive.WriteUInt32(v); }
void Write(SettingsArchive& archive, const WideString& v) { archive.WriteString(v); }
void Write(SettingsArchive& archive, const StringList& v) { archive.WriteStringList(v); }
void Write(SettingsArchive& archive, const StringMap& v) { archive.WriteStringMap(v); }

}  // namespace

void CQuorvexExtension::Serialize(SettingsArchive& archive) {
  if (archive.IsStoring()) {
    StoreExtensionEntry(m_settings, m_mapBreakpoints);
    // One allocation of the final size: a long playlist grown by doubling costs five to ten times
    // more whenever the allocator hands each larger buffer out as fresh pages.
    std::size_t size = 0;
    for (const ArchiveItem& item : kArchiveItems)
      WithStoredValue(*this, item, [&](const auto& value) { size += SettingsArchive::StoredSize(value); });
    archive.Reserve(size);
    for (const ArchiveItem& item : kArchiveItems)
      WithStoredValue(*this, item, [&](const auto& value) { Write(archive, value); });
    return;
  }
  // Each member takes its value as soon as it is read, so a short archive leaves the rest as they were.
  // The version is not examined: every stored archive has this one layout.
  for (const ArchiveItem& item : kArchiveItems) {
    archive.SetItem(item.name);
    switch (item.kind) {
      case ArchiveItemKind::kVersion:
        archive.ReadUInt32();
        break;
      case ArchiveItemKind::kInt:
      case ArchiveItemKind::kColor:
        *static_cast<std::uint32_t*>(item.member(*this)) = archive.ReadUInt32();
        break;
      case ArchiveItemKind::kString:
        *static_cast<WideString*>(item.member(*this)) = archive.ReadString();
        break;
      case ArchiveItemKind::kStringList:
        *static_cast<StringList*>(item.member(*this)) = archive.ReadStringList();
        break;
      case ArchiveItemKind::kStringMap:
        archive.ReadStringMapInto(*static_cast<StringMap*>(item.member(*this)));
        LoadExtensionEntry(m_mapBreakpoints, m_settings);
        break;
    }
  }
  archive.SetItem("");
}
