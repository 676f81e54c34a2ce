#include "host/widget_file.h"

#include "host/host_error.h"
#include "host/settings_json.h"
#include "platform/files.h"
#include "platform/settings_archive.h"

namespace host {

namespace {

// Enough for the head of every item of a widget file with the usual texts.
constexpr std::size_t kHeadBytes = 64 * 1024;

}  // namespace

std::vector<std::uint8_t> ReadWidgetBytes(const std::string& path) {
  // Junk is refused from its head, before a large file is read whole.
  std::string why;
  std::uint64_t size = 0;
  auto bytes = platform::ReadFileHead(path, kHeadBytes, size, &why);
  if (bytes) CheckWidgetHead(*bytes, size, path);
  if (bytes && size > bytes->size()) {
    bytes = platform::ReadWholeFile(path, &why);
    // Junk behind long texts shows once the whole is there, before any text is copied out of it.
    if (bytes) CheckWidgetHead(*bytes, bytes->size(), path);
  }
  if (!bytes) throw HostError(path + ": cannot read the widget file: " + why);
  return std::move(*bytes);
}

Module::ObjectPtr OpenWidget(const std::string& path) {
  Module::ObjectPtr object = TheModule().Create();
  if (path == "-") return object;
  std::vector<std::uint8_t> bytes = ReadWidgetBytes(path);
  // Decoding first gives a precise message for damaged or foreign files before the module sees them.
  DecodeSettings(bytes, path);
  platform::SettingsArchive archive(bytes);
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

void SaveSettings(const std::string& path, const std::vector<std::uint8_t>& bytes,
                  const nlohmann::ordered_json& changes) {
  WriteWidgetBytes(path, ChangeSettings(bytes, changes, path));
}

void WriteWidgetBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  if (!platform::WriteFileAtomic(path, bytes.data(), bytes.size(), &error))
    throw HostError(path + ": cannot save the widget file: " + error);
}

}  // namespace host
