/*
 * Stores numbers, strings, lists and maps as little-endian bytes and reads them back. A storing
 * archive appends to m_bytes; a loading one moves m_nPosition through the bytes at m_pData. Reads
 * check what is left before they touch it and throw ArchiveEndOfData when it is too little. Apart
 * from the string marker, the bytes do not say what they hold, so a reader must ask for the items
 * in the order they were written.
 */
#include "platform/settings_archive.h"

#include <algorithm>  // std::sort
#include <bit>        // std::endian
#include <cstring>    // std::memcpy
#include <optional>
#include <string>

namespace platform {

namespace {

// With a count, wanted is the count less the bytes left, so count - wanted gives those bytes back:
// a count of 5000 with 40 bytes left arrives as wanted 4960 and is shown as 40.
std::string DescribeEnd(std::size_t offset, std::size_t wanted, const char* item, std::uint32_t count) {
  std::string text =
      "the data end at byte " + std::to_string(offset) + " while reading " + (*item ? item : "the archive");
  // A damaged count asks for billions of bytes: the count itself says more.
  if (count != 0)
    return text + " (it counts " + std::to_string(count) + " elements, but only " + std::to_string(count - wanted) +
           " bytes follow)";
  return text + " (" + std::to_string(wanted) + (wanted == 1 ? " more byte" : " more bytes") + " needed)";
}

// Returns the number that key spells in decimal (an optional "-", then digits), or nothing.
std::optional<std::int64_t> KeyNumber(const WideString& key) {
  const std::size_t digits = !key.empty() && key[0] == u'-' ? 1 : 0;
  // Refuses an empty key and a lone "-". Eighteen digits stay below 10^18, so n cannot overflow; a
  // longer key is sorted as text.
  if (key.size() == digits || key.size() - digits > 18) return std::nullopt;
  std::int64_t n = 0;
  for (std::size_t i = digits; i < key.size(); ++i) {
    if (key[i] < u'0' || key[i] > u'9') return std::nullopt;
    n = n * 10 + (key[i] - u'0');
  }
  return digits ? -n : n;
}

// Orders map keys by their numbers; keys that are no number follow, by their code units.
bool KeyOrderLess(const WideString& a, const WideString& b) {
  const std::optional<std::int64_t> na = KeyNumber(a);
  const std::optional<std::int64_t> nb = KeyNumber(b);
  // Equal numbers fall through to the text, so "07" and "7" still have a fixed order, "07" first.
  // In all, "2" comes before "10", and "10" before "a".
  if (na && nb && *na != *nb) return *na < *nb;
  if (na.has_value() != nb.has_value()) return na.has_value();
  return a < b;
}

}  // namespace

ArchiveEndOfData::ArchiveEndOfData(std::size_t offset, std::size_t wanted, const char* item, std::uint32_t count)
    : std::runtime_error(DescribeEnd(offset, wanted, item, count)),
      m_nOffset(offset),
      m_nWanted(wanted),
      m_pszItem(item),
      m_nCount(count) {}

// A widget's archive is about 2 KB; one allocation covers it.
SettingsArchive::SettingsArchive() : m_mode(Mode::kStore) { m_bytes.reserve(4096); }

// The pointer is taken from m_bytes after the move, which requires m_bytes to be declared before
// m_pData and m_nSize in the class.
SettingsArchive::SettingsArchive(std::vector<std::uint8_t> bytes)
    : m_mode(Mode::kLoad), m_bytes(std::move(bytes)), m_pData(m_bytes.data()), m_nSize(m_bytes.size()) {}

// Borrows the bytes without copying them: they must outlive the archive.
SettingsArchive::SettingsArchive(std::span<const std::uint8_t> bytes)
    : m_mode(Mode::kLoad), m_pData(bytes.data()), m_nSize(bytes.size()) {}

void SettingsArchive::WriteByte(std::uint8_t v) { m_bytes.push_back(v); }

void SettingsArchive::WriteUInt16(std::uint16_t v) {
  std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
  WriteBytes(b, 2);
}

void SettingsArchive::WriteUInt32(std::uint32_t v) {
  std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                       static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  WriteBytes(b, 4);
}

void SettingsArchive::WriteBytes(const void* data, std::size_t size) {
  auto p = static_cast<const std::uint8_t*>(data);
  m_bytes.insert(m_bytes.end(), p, p + size);
}

void SettingsArchive::Require(std::size_t size) const {
  // The error gives the end of the data, not the current position, and only the missing part: 4
  // bytes asked with 3 left reports 1. The position has not moved when this throws.
  if (size > Remaining()) throw ArchiveEndOfData(m_nSize, size - Remaining(), m_pszItem);
}

std::uint8_t SettingsArchive::ReadByte() {
  Require(1);
  return m_pData[m_nPosition++];
}

std::uint16_t SettingsArchive::ReadUInt16() {
  Require(2);
  std::uint16_t v = static_cast<std::uint16_t>(m_pData[m_nPosition] | (m_pData[m_nPosition + 1] << 8));
  m_nPosition += 2;
  return v;
}

std::uint32_t SettingsArchive::ReadUInt32() {
  Require(4);
  const std::uint8_t* p = m_pData + m_nPosition;
  m_nPosition += 4;
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void SettingsArchive::ReadBytes(void* data, std::size_t size) {
  Require(size);
  std::memcpy(data, m_pData + m_nPosition, size);
  m_nPosition += size;
}

void SettingsArchive::WriteString(const WideString& text) {
  // The marker FF FE FF says "UTF-16 follows"; then the shortest length form.
  WriteByte(0xFF);
  // Low byte first, this word is stored as FE FF.
  WriteUInt16(0xFFFE);
  std::size_t n = text.size();
  if (n < 0xFF) {
    WriteByte(static_cast<std::uint8_t>(n));
  } else if (n < 0xFFFE) {
    // A length of 300 is stored as FF 2C 01. The word form stops below FFFE because a reader takes
    // that word for the UTF-16 marker, so 65534 already needs the longest form.
    WriteByte(0xFF);
    WriteUInt16(static_cast<std::uint16_t>(n));
  } else {
    WriteByte(0xFF);
    WriteUInt16(0xFFFF);
    WriteUInt32(static_cast<std::uint32_t>(n));
  }
  static_assert(std::endian::native == std::endian::little, "code units are stored little-endian");
  WriteBytes(text.data(), n * 2);
}

std::size_t SettingsArchive::StoredSize(const WideString& text) {
  const std::size_t n = text.size();
  // Must match WriteString: 3 bytes of marker, 1, 3 or 7 of length, 2 for each code unit. "abc"
  // takes 3 + 1 + 6 = 10.
  return 3 + (n < 0xFF ? 1 : n < 0xFFFE ? 3 : 7) + n * 2;
}

std::size_t SettingsArchive::StoredSize(const StringList& list) {
  // The count takes 2 or 6 bytes, as WriteCount writes it.
  std::size_t size = list.size() < 0xFFFF ? 2 : 6;
  for (const WideString& s : list) size += StoredSize(s);
  return size;
}

std::size_t SettingsArchive::StoredSize(const StringMap& map) {
  std::size_t size = map.size() < 0xFFFF ? 2 : 6;
  for (const auto& [key, value] : map) size += StoredSize(key) + StoredSize(value);
  return size;
}

std::uint32_t SettingsArchive::ReadStringLength(bool& wide) {
  // Length forms: byte; FF + word; FF FFFF + dword. A word of FFFE marks UTF-16 and restarts the length.
  wide = false;
  for (;;) {
    std::uint8_t b = ReadByte();
    if (b < 0xFF) return b;
    std::uint16_t w = ReadUInt16();
    // For FF FE FF 05 the first pass sets wide and the second returns 5. Once wide is set, another
    // FFFE is taken as a plain length of 65534, so the loop runs at most twice.
    if (w == 0xFFFE && !wide) {
      wide = true;
      continue;
    }
    return w < 0xFFFF ? w : ReadUInt32();
  }
}

// Moves past a string without building it; the result counts characters, not bytes.
std::uint32_t SettingsArchive::SkipString() {
  bool wide = false;
  const std::uint32_t length = ReadStringLength(wide);
  const std::size_t size = static_cast<std::size_t>(length) * (wide ? 2 : 1);
  Require(size);
  m_nPosition += size;
  return length;
}

WideString SettingsArchive::ReadString() {
  bool wide = false;
  const std::uint32_t length = ReadStringLength(wide);
  std::size_t unit = wide ? 2 : 1;
  // Checked before the text is allocated, so a damaged length throws instead of asking for that
  // much memory. With 5 bytes left, 2 wide units pass and 3 do not.
  if (length > Remaining() / unit) Require(static_cast<std::size_t>(length) * unit);
  const std::uint8_t* p = m_pData + m_nPosition;
  WideString text(length, u'\0');
  if (wide) {
    std::memcpy(text.data(), p, length * 2u);
  } else {
    // 8-bit text, as an 8-bit build of the class library writes it; read as Latin-1.
    for (std::uint32_t i = 0; i < length; ++i) text[i] = p[i];
  }
  m_nPosition += length * unit;
  return text;
}

void SettingsArchive::WriteCount(std::size_t count) {
  // FFFF announces the longer form, so 65534 still fits the word and 65535 takes six bytes. Unlike
  // in a string length, FFFE has no special meaning here.
  if (count < 0xFFFF) {
    WriteUInt16(static_cast<std::uint16_t>(count));
  } else {
    WriteUInt16(0xFFFF);
    WriteUInt32(static_cast<std::uint32_t>(count));
  }
}

std::uint32_t SettingsArchive::ReadCount() {
  std::uint16_t w = ReadUInt16();
  std::uint32_t count = w < 0xFFFF ? w : ReadUInt32();
  // Every element takes at least one byte: a larger count cannot be satisfied.
  if (count > Remaining()) throw ArchiveEndOfData(m_nSize, count - Remaining(), m_pszItem, count);
  return count;
}

void SettingsArchive::WriteStringList(const StringList& list) {
  WriteCount(list.size());
  for (const WideString& s : list) WriteString(s);
}

StringList SettingsArchive::ReadStringList() {
  std::uint32_t count = ReadCount();
  StringList list;
  // ReadCount has refused counts above the number of bytes left, which bounds this allocation.
  list.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) list.push_back(ReadString());
  return list;
}

void SettingsArchive::WriteStringMap(const StringMap& map) {
  // A hash map's order depends on its history: sorted, the same pairs always give the same bytes.
  std::vector<const StringMap::value_type*> pairs;
  pairs.reserve(map.size());
  for (const auto& pair : map) pairs.push_back(&pair);
  // Sorts pointers, so no string is copied; they hold because the map does not change meanwhile.
  std::sort(pairs.begin(), pairs.end(), [](auto* a, auto* b) { return KeyOrderLess(a->first, b->first); });
  WriteCount(pairs.size());
  for (const auto* pair : pairs) {
    WriteString(pair->first);
    WriteString(pair->second);
  }
}

// Merges into the map: pairs already there stay unless the archive holds the same key, and the
// last of repeated keys wins. If the data end midway, the pairs read before that remain in the
// map.
void SettingsArchive::ReadStringMapInto(StringMap& map) {
  std::uint32_t count = ReadCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    // Two statements fix the order of the reads; as arguments of one call, key and value could be
    // read in either order.
    WideString key = ReadString();
    WideString value = ReadString();
    map.insert_or_assign(std::move(key), std::move(value));
  }
}

}  // namespace platform
