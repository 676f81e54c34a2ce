/*
 * Checks that resources embedded in the module can be looked up and that bitmaps decode from them.
 * The first test looks resources up by type and name. The second decodes bitmaps from a resource
 * id, from bytes found by that lookup and from files on disk, then compares the pixels. A decode
 * that fails gives a null handle, and each bitmap that decodes is handed back to DeleteBitmap.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>  // std::pair
#include <vector>

#include "core/module_resources.h"
#include "platform/bitmap.h"
#include "platform/resources.h"
#include "resources/resource_ids.h"

namespace {

TEST(ModuleResources, FoundByTypeAndNameWithoutRegardToCase) {
  auto js = platform::FindModuleResource(ModuleInstance(), "js", "plumora.min.js");
  EXPECT_GT(js.size(), 100u);
  // Comparing data() rather than content shows that both spellings lead to the same bytes in
  // memory, not to two equal copies.
  EXPECT_EQ(platform::FindModuleResource(ModuleInstance(), "JS", "PLUMORA.MIN.JS").data(), js.data());
  EXPECT_GT(platform::FindModuleResource(ModuleInstance(), "Css", "Plumora.Css").size(), 100u);
  // The name exists, but under type "js", so both type and name have to match.
  EXPECT_TRUE(platform::FindModuleResource(ModuleInstance(), "CSS", "PLUMORA.MIN.JS").empty());
  EXPECT_FALSE(platform::FindResource("bitmap", std::to_string(IDB_PLACEHOLDER)).empty());  // through the search chain
}

TEST(Bitmaps, DecodeOnlyWhatTheyCan) {
  platform::HBITMAP placeholder = platform::LoadBitmapResource(IDB_PLACEHOLDER);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->width, 32);
  EXPECT_EQ(placeholder->bitsPerPixel, 8);
  EXPECT_EQ(placeholder->pixels[0], 0xFFC0C0C0u);  // silver
  platform::DeleteBitmap(placeholder);
  EXPECT_EQ(platform::LoadBitmapResource(1), nullptr);
  auto bytes = platform::FindResource("BITMAP", std::to_string(IDB_TOOLBAR));
  // The resource starts at its info header, so 60 bytes hold the whole 40-byte header and 20 bytes
  // after it. The header parses, and the failure comes from what follows.
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 60);
  EXPECT_EQ(platform::DecodeBmp(cut), nullptr);  // pixel data missing
  // Windows keeps a bitmap resource without the file header (and the module finds it so there): the
  // same pixels as the file's, with a palette or without.
  for (const auto& [id, file] :
       {std::pair{IDB_TOOLBAR, "toolbar.bmp"}, std::pair{IDB_PLACEHOLDER, "placeholder.bmp"}}) {
    std::ifstream in(std::string(PLUMORA_SOURCE_DIR) + "/resources/" + file, std::ios::binary);
    const std::vector<std::uint8_t> bmp((std::istreambuf_iterator<char>(in)), {});
    platform::HBITMAP whole = platform::DecodeBmp(bmp);
    // 14 bytes is the size of the BMP file header, so the span starts at the info header, as a
    // resource does.
    platform::HBITMAP headerless = platform::DecodeBmp(std::span(bmp).subspan(14));
    platform::HBITMAP resource = platform::DecodeBmp(platform::FindResource("BITMAP", std::to_string(id)));
    ASSERT_NE(whole, nullptr) << file;
    ASSERT_NE(headerless, nullptr) << file;
    ASSERT_NE(resource, nullptr) << file;
    EXPECT_EQ(headerless->pixels, whole->pixels) << file;
    EXPECT_EQ(resource->pixels, whole->pixels) << file;
    // After the 14 skipped bytes, size - 14 remain; size - 15 drops just the last one. The decoder
    // has to measure the pixel data against the span instead of reading past its end.
    EXPECT_EQ(platform::DecodeBmp(std::span(bmp).subspan(14, bmp.size() - 15)), nullptr) << file;  // one byte short
    for (platform::HBITMAP b : {whole, headerless, resource}) platform::DeleteBitmap(b);
  }
  const std::uint8_t notBmp[64] = {'P', 'K'};
  EXPECT_EQ(platform::DecodeBmp(notBmp), nullptr);
}

}  // namespace
