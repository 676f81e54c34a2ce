#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace testing_support {

// The widget files whose design previews, drawn by the Linux build at 320 x 340, are kept beside them
// as <name>-preview.bmp (scripts/make-preview-fixtures), for the Windows build to be compared with.
inline const char* const kPreviewFixtures[] = {"defaults", "midnight", "tracks50"};
inline constexpr int kPreviewWidth = 320;
inline constexpr int kPreviewHeight = 340;

inline std::vector<std::uint8_t> HostCheckFixture(const std::string& name) {
  std::ifstream in(std::string(PLUMORA_SOURCE_DIR) + "/tests/host_check/fixtures/" + name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// How two pictures of one size differ: the share of pixels with any channel apart, and of those more
// than 32 levels apart (text rasterised differently, rather than edges smoothed differently).
struct PictureDifference {
  double differing = 1.0;
  double distant = 1.0;
};

// Compares 0x??RRGGBB pixels, top row first; pictures of other sizes differ wholly.
inline PictureDifference ComparePictures(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  PictureDifference d;
  if (a.size() != b.size() || a.empty()) return d;
  std::size_t differing = 0;
  std::size_t distant = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    int most = 0;
    for (int shift : {0, 8, 16}) {
      const int delta = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
      if (delta > most) most = delta;
    }
    differing += most > 0 ? 1 : 0;
    distant += most > 32 ? 1 : 0;
  }
  d.differing = static_cast<double>(differing) / static_cast<double>(a.size());
  d.distant = static_cast<double>(distant) / static_cast<double>(a.size());
  return d;
}

// The pixels of a fixture's preview picture; empty when it cannot be read.
inline std::vector<std::uint32_t> PreviewFixturePixels(const std::string& name) {
  const std::vector<std::uint8_t> bytes = HostCheckFixture(name + "-preview.bmp");
  platform::HBITMAP bitmap = platform::DecodeBmp(bytes);
  if (bitmap == nullptr) return {};
  std::vector<std::uint32_t> pixels = bitmap->pixels;
  platform::DeleteBitmap(bitmap);
  return pixels;
}

}  // namespace testing_support
