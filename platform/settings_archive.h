#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform_export.h"
#include "platform/wide_string.h"

namespace platform {

// Raised while loading when the data end before the item being read is complete.
class PLATFORM_API ArchiveEndOfData : public std::runtime_error {
 public:
  // count, when not 0, is the element count that the data cannot hold.
  ArchiveEndOfData(std::size_t offset, std::size_t wanted, const char* item, std::uint32_t count = 0);
  std::size_t Offset() const { return m_nOffset; }
  std::size_t Wanted() const { return m_nWanted; }
  const char* Item() const { return m_pszItem; }
  std::uint32_t Count() const { return m_nCount; }

 private:
  std::size_t m_nOffset;
  std::size_t m_nWanted;
  const char* m_pszItem;
  std::uint32_t m_nCount;
};

// A sequential little-endian byte stream with a direction, as the host's project file holds it.
class PLATFORM_API SettingsArchive {
 public:
  enum class Mode { kStore, kLoad };

  // A storing archive that appends to an empty buffer.
  SettingsArchive();
  // A loading archive that owns its bytes.
  explicit SettingsArchive(std::vector<std::uint8_t> bytes);
  // A loading archive over bytes that the caller keeps alive while it reads.
  explicit SettingsArchive(std::span<const std::uint8_t> bytes);

  bool IsStoring() const { return m_mode == Mode::kStore; }

  const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
  std::size_t Position() const { return m_nPosition; }
  std::size_t Remaining() const { return m_nSize - m_nPosition; }

  // Names the item being read, for the end-of-data error; the text must outlive the read.
  void SetItem(const char* item) { m_pszItem = item; }

  void WriteByte(std::uint8_t v);
  void WriteUInt16(std::uint16_t v);
  void WriteUInt32(std::uint32_t v);
  void WriteBytes(const void* data, std::size_t size);

  std::uint8_t ReadByte();
  std::uint16_t ReadUInt16();
  std::uint32_t ReadUInt32();
  void ReadBytes(void* data, std::size_t size);

  // Raises the end-of-data error unless size more bytes are there.
  void Require(std::size_t size) const;

  // Makes room for size more bytes, so that writing them allocates once.
  void Reserve(std::size_t size) { m_bytes.reserve(m_bytes.size() + size); }
  // The bytes that the matching Write function writes for a value.
  static std::size_t StoredSize(std::uint32_t) { return 4; }
  static std::size_t StoredSize(const WideString& text);
  static std::size_t StoredSize(const StringList& list);
  static std::size_t StoredSize(const StringMap& map);

  // The class library's archive forms of strings, string lists and string maps.
  void WriteString(const WideString& text);
  WideString ReadString();
  // Reads a string's length and passes over its text; returns the length in code units.
  std::uint32_t SkipString();
  void WriteStringList(const StringList& list);
  StringList ReadStringList();
  // Writes the pairs in ascending order of their keys' numbers (keys that are no number last, by text).
  void WriteStringMap(const StringMap& map);
  // Inserts every stored pair, in whatever order, into map, a stored key replacing the entry with that key.
  void ReadStringMapInto(StringMap& map);
  // Reads the element count of a list or map; raises the end-of-data error when fewer bytes remain
  // than elements are counted.
  std::uint32_t ReadCount();
  // Writes the element count of a list or map, in the form ReadCount reads.
  void WriteCount(std::size_t count);

 private:
  // Reads a string's length form; wide tells whether its code units take two bytes.
  std::uint32_t ReadStringLength(bool& wide);

  Mode m_mode;
  std::vector<std::uint8_t> m_bytes;      // written bytes, or owned bytes to read
  const std::uint8_t* m_pData = nullptr;  // what is read
  std::size_t m_nSize = 0;
  std::size_t m_nPosition = 0;
  const char* m_pszItem = "";
};

}  // namespace platform
