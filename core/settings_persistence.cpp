#include "core/archive_layout.h"
#include "core/quorvex_extension.h"

void CQuorvexExtension::Serialize(SettingsArchive& archive) {
  if (archive.IsStoring()) {
    for (const ArchiveItem& item : kArchiveItems) {
      switch (item.kind) {
        case ArchiveItemKind::kVersion:
          archive.WriteUInt32(kArchiveVersion);
          break;
        case ArchiveItemKind::kInt:
        case ArchiveItemKind::kColor:
          archive.WriteUInt32(*static_cast<std::uint32_t*>(item.member(*this)));
          break;
        case ArchiveItemKind::kString:
          archive.WriteString(*static_cast<WideString*>(item.member(*this)));
          break;
        case ArchiveItemKind::kStringList:
          archive.WriteStringList(*static_cast<StringList*>(item.member(*this)));
          break;
        case ArchiveItemKind::kStringMap:
          archive.WriteStringMap(*static_cast<StringMap*>(item.member(*this)));
          break;
      }
    }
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
        break;
    }
  }
  archive.SetItem("");
}
