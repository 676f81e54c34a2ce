#include "host/widget_file.h"

#include <cerrno>
#include <cstring>  // std::strerror

#include "host/host_error.h"
#include "host/settings_json.h"
#include "platform/files.h"
#include "platform/settings_archive.h"

namespace host {

std::vector<std::uint8_t> ReadWidgetBytes(const std::string& path) {
  auto bytes = platform::ReadWholeFile(path);
  if (!bytes) throw HostError(path + ": cannot read the widget file: " + std::strerror(errno));
  return std::move(*bytes);
}

Module::ObjectPtr OpenWidget(const std::string& path) {
  Module::ObjectPtr object = TheModule().Create();
  if (path == "-") return object;
  std::vector<std::uint8_t> bytes = ReadWidgetBytes(path);
  // Decoding first gives a precise message for damaged or foreign files before the module sees them.
  DecodeSettings(bytes, path);
  platform::SettingsArchive archive(std::move(bytes));
  try {
    object->Serialize(archive);
  } catch (const platform::ArchiveEndOfData& e) {
    throw HostError(path + ": not a complete widget file: " + e.what());
  }
  return object;
}

std::vector<std::uint8_t> StoreObject(CQuorvexExtension& object) {
  platform::SettingsArchive archive;
  object.Serialize(archive);
  return archive.Bytes();
}

void SaveSettings(const std::string& path, const nlohmann::ordered_json& settings) {
  Module::ObjectPtr object = TheModule().Create();
  platform::SettingsArchive archive(EncodeSettings(settings));
  object->Serialize(archive);
  WriteWidgetBytes(path, StoreObject(*object));
}

void WriteWidgetBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  if (!platform::WriteFileAtomic(path, bytes.data(), bytes.size(), &error))
    throw HostError(path + ": cannot save the widget file: " + error);
}

}  // namespace host
