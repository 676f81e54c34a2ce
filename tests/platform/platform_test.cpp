#include <gtest/gtest.h>

#include "core/module_resources.h"
#include "platform/bitmap.h"
#include "platform/resources.h"
#include "resources/resource_ids.h"

namespace {

TEST(ModuleResources, FoundByTypeAndNameWithoutRegardToCase) {
  auto js = platform::FindModuleResource(ModuleInstance(), "js", "plumora.min.js");
  EXPECT_GT(js.size(), 100u);
  EXPECT_EQ(platform::FindModuleResource(ModuleInstance(), "JS", "PLUMORA.MIN.JS").data(), js.data());
  EXPECT_GT(platform::FindModuleResource(ModuleInstance(), "Css", "Plumora.Css").size(), 100u);
  EXPECT_TRUE(platform::FindModuleResource(ModuleInstance(), "CSS", "PLUMORA.MIN.JS").empty());
  EXPECT_FALSE(platform::FindResource("bitmap", std::to_string(IDB_PLACEHOLDER)).empty());  // through the search chain
}

TEST(Bitmaps, DecodeOnlyWhatTheyCan) {
  HBITMAP placeholder = platform::LoadBitmapResource(IDB_PLACEHOLDER);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->width, 32);
  EXPECT_EQ(placeholder->bitsPerPixel, 8);
  EXPECT_EQ(placeholder->pixels[0], 0xFFC0C0C0u);  // silver
  platform::DeleteBitmap(placeholder);
  EXPECT_EQ(platform::LoadBitmapResource(1), nullptr);
  auto bytes = platform::FindResource("BITMAP", std::to_string(IDB_TOOLBAR));
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 60);
  EXPECT_EQ(platform::DecodeBmp(cut), nullptr);  // pixel data missing
  // Windows keeps a bitmap resource without the file header: the same pixels, with a palette or without.
  for (int id : {IDB_TOOLBAR, IDB_PLACEHOLDER}) {
    const auto file = platform::FindResource("BITMAP", std::to_string(id));
    HBITMAP whole = platform::DecodeBmp(file);
    HBITMAP headerless = platform::DecodeBmp(file.subspan(14));
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(headerless, nullptr);
    EXPECT_EQ(headerless->pixels, whole->pixels) << id;
    EXPECT_EQ(platform::DecodeBmp(file.subspan(14, file.size() - 15)), nullptr) << id;  // one byte short
    platform::DeleteBitmap(whole);
    platform::DeleteBitmap(headerless);
  }
  const std::uint8_t notBmp[64] = {'P', 'K'};
  EXPECT_EQ(platform::DecodeBmp(notBmp), nullptr);
}

}  // namespace
