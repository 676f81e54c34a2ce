#include "tracks/mp4_atoms.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>  // std::memcmp
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace tracks {

namespace {

// The boxes TagLib looks inside, and how many bytes of their own come before their children.
int ChildrenOffset(const char* name) {
  static constexpr std::string_view kContainers[] = {"moov", "udta", "mdia", "minf", "stbl",
                                                     "moof", "traf", "trak", "ilst"};
  const std::string_view type(name, 4);
  if (type == "meta") return 4;
  if (type == "stsd") return 8;
  for (std::string_view container : kContainers)
    if (type == container) return 0;
  return -1;
}

std::uint64_t BigEndian(const unsigned char* p, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
  return value;
}

}  // namespace

bool Mp4BoxesNestTooDeep(const std::string& path) {
  if (platform::HoldsNul(path)) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const std::uint64_t size = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
  // The end of each box being walked through, outermost first; the walk goes box by box as TagLib's.
  std::vector<std::uint64_t> ends{size};
  std::uint64_t at = 0;
  bool tooDeep = false;
  // Enough for any real file's headers; what lies beyond is left to the reader's time budget.
  for (int boxes = 0; boxes < 200000 && !tooDeep && !ends.empty(); ++boxes) {
    while (!ends.empty() && at + 8 > ends.back()) {
      at = ends.back();
      ends.pop_back();
    }
    if (ends.empty()) break;
    unsigned char header[16];
    if (pread(fd, header, sizeof header, static_cast<off_t>(at)) < 8) break;
    std::uint64_t length = BigEndian(header, 4);
    std::uint64_t headerSize = 8;
    if (length == 1) {
      length = BigEndian(header + 8, 8);
      headerSize = 16;
    } else if (length == 0) {
      length = ends.back() - at;
    }
    if (length < headerSize || length > ends.back() - at) break;  // where TagLib stops reading too
    const int offset = ChildrenOffset(reinterpret_cast<const char*>(header + 4));
    if (offset >= 0 && headerSize + static_cast<std::uint64_t>(offset) <= length) {
      ends.push_back(at + length);
      tooDeep = ends.size() - 1 > kDeepestMp4Nesting;
      at += headerSize + static_cast<std::uint64_t>(offset);
    } else {
      at += length;
    }
  }
  close(fd);
  return tooDeep;
}

}  // namespace tracks
