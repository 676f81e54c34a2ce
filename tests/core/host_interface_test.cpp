/*
 * Checks the binary contract between the module and its host, which depends on positions and
 * exported names rather than on this header. The first test reads vtable positions from member
 * pointers without creating an object. The others load the built module afresh for each test, look
 * up its exports by name and call them, covering text copying into caller buffers and the
 * ownership of objects and bitmaps.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/quorvex_extension.h"
#include "platform/bitmap.h"

namespace {

// With the Itanium C++ ABI a pointer to a virtual member holds 1 + its byte offset in the vtable.
template <typename F>
std::ptrdiff_t VtableIndex(F member) {
  // Such a pointer is two words, the function part and an adjustment of this; only the first is
  // used below.
  static_assert(sizeof(member) == 2 * sizeof(std::ptrdiff_t));
  std::ptrdiff_t raw[2];
  // No cast turns a member pointer into an integer, so its bytes are copied.
  std::memcpy(raw, &member, sizeof raw);
  EXPECT_EQ(raw[0] & 1, 1) << "not a virtual member";
  // With 8-byte pointers GetVersion holds 17, and (17 - 1) / 8 = 2 is its entry.
  return (raw[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

TEST(HostInterface, VirtualSlotsKeepTheHostsOrder) {
  using C = CQuorvexExtension;
  // g++ gives the virtual destructor two entries (complete and deleting), so slot n >= 1 is entry n + 1.
  const std::ptrdiff_t slots[] = {
      VtableIndex(&C::GetVersion),
      VtableIndex(&C::Draw),
      VtableIndex(&C::Properties),
      VtableIndex(&C::GetHtml),
      VtableIndex(&C::GetHeaderHtml),
      VtableIndex(&C::CopyFiles),
      VtableIndex(&C::Move),
      VtableIndex(&C::Serialize),
      VtableIndex(&C::UseDIV),
      VtableIndex(&C::GetMinimumSize),
      VtableIndex(&C::GetBkColor),
      VtableIndex(&C::GetBkImage),
      VtableIndex(&C::GetUniqueName),
      VtableIndex(&C::SetUniqueName),
      VtableIndex(&C::SetStyleSheet),
      VtableIndex(&C::SetID),
      VtableIndex(&C::IncludePngFix),
      VtableIndex(&C::GetURLCount),
      VtableIndex(&C::GetURL),
      VtableIndex(&C::SetURL),
      VtableIndex(&C::GetStartofPageHTML),
      VtableIndex(&C::GetAssetCount),
      VtableIndex(&C::GetAssetFileName),
      VtableIndex(&C::SetAssetFileName),
      VtableIndex(&C::GetDocumentReadyScript),
      VtableIndex(&C::IncludeResource),
      VtableIndex(&C::GetTheme),
      VtableIndex(&C::SetPublishFolders),
      VtableIndex(&C::SetSiteStructure),
      VtableIndex(&C::SetRootFolder),
      VtableIndex(&C::SetSharedFolder),
      VtableIndex(&C::GetBeginOfBodyHTML),
      VtableIndex(&C::GetEndOfBodyHTML),
      VtableIndex(&C::GetCSS),
      VtableIndex(&C::IncludeFonts),
      VtableIndex(&C::GetDisplayMode),
      VtableIndex(&C::LoadBreakpointData),
      VtableIndex(&C::GetBreakPointCSS),
      VtableIndex(&C::SetFontLibraryFolder),
      VtableIndex(&C::GetFontLibrary),
  };
  ASSERT_EQ(std::size(slots), 40u);
  // Runs from slot 1, expected at entry 2, to slot 40 at entry 41. A virtual function inserted or
  // moved in the class shifts those behind it, and the host would then call the wrong ones.
  for (std::size_t n = 1; n <= 40; ++n) EXPECT_EQ(slots[n - 1], static_cast<std::ptrdiff_t>(n + 1)) << "slot " << n;
}

// The module as the host loads it.
class LoadedModule : public testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW makes an unresolved symbol fail here, not at a later call; RTLD_LOCAL keeps the
    // module's symbols from resolving references in libraries loaded afterwards.
    m_handle = dlopen(PLUMORA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_handle, nullptr) << dlerror();
  }
  void TearDown() override {
    // TearDown runs even when SetUp failed, so the handle may be null.
    if (m_handle) dlclose(m_handle);
  }
  template <typename F>
  F Export(const char* name) {
    auto f = reinterpret_cast<F>(dlsym(m_handle, name));
    // ASSERT_NE needs a void function, so a missing export is recorded as a failure and null is
    // returned.
    EXPECT_NE(f, nullptr) << name;
    return f;
  }
  void* m_handle = nullptr;
};

using CopyText = std::uint32_t (*)(char16_t*, std::uint32_t);

TEST_F(LoadedModule, TextCopyRule) {
  auto toolbar = Export<CopyText>("GetToolbarText");
  auto description = Export<CopyText>("GetDescription");
  struct Case {
    std::uint32_t size;
    std::uint32_t result;
    std::u16string text;
  };
  // The size counts the terminator. Text that fits returns its length, 7 for sizes 100 and 8; cut
  // text returns the size itself. A result of 7 thus occurs for both 8 and 7, though the latter
  // holds only "Plumor".
  const Case cases[] = {{100, 7, u"Plumora"}, {8, 7, u"Plumora"}, {7, 7, u"Plumor"}, {4, 4, u"Plu"}, {1, 1, u""}};
  for (const Case& c : cases) {
    char16_t buffer[128];
    // The filler reveals stray writes. The buffer exceeds the largest size tried, so the element
    // just past the size can be read.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(toolbar(buffer, c.size), c.result) << c.size;
    EXPECT_EQ(std::u16string(buffer), c.text) << c.size;
    EXPECT_EQ(buffer[c.size], u'#') << "wrote past the buffer";
  }
  char16_t untouched[2] = {u'#', u'#'};
  // Size zero leaves no room even for a terminator, so nothing is written.
  EXPECT_EQ(toolbar(untouched, 0), 0u);
  EXPECT_EQ(untouched[0], u'#');

  char16_t text[128];
  const std::u16string expected = u"Plumora is a configurable audio player with an optional playlist.";
  EXPECT_EQ(description(text, 128), expected.size());
  EXPECT_EQ(std::u16string(text), expected);
}

TEST_F(LoadedModule, ObjectsAndToolbarBitmap) {
  auto create = Export<CQuorvexExtension* (*)()>("CreateExtensionObject");
  auto destroy = Export<void (*)(CQuorvexExtension*)>("DeleteExtensionObject");
  auto bitmap = Export<HBITMAP (*)()>("GetToolbarBitmap");
  destroy(nullptr);  // does nothing

  // An object made by the module goes back through its own delete export, which keeps allocation
  // and release on the same side.
  CQuorvexExtension* object = create();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetVersion(), 11);
  EXPECT_EQ(object->UseDIV(), 1);
  EXPECT_EQ(object->IncludePngFix(), 0);
  EXPECT_EQ(object->GetURLCount(), 0);
  // An index outside the list, even a negative one, yields empty text.
  EXPECT_EQ(object->GetURL(-5), u"");
  EXPECT_EQ(object->GetDisplayMode(), 3);
  int w = 0;
  int h = 0;
  object->GetMinimumSize(w, h);
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 340);
  for (const WideString& empty :
       {object->GetBkColor(), object->GetBkImage(), object->GetUniqueName(), object->GetStartofPageHTML(),
        object->GetTheme(), object->GetBeginOfBodyHTML(), object->GetEndOfBodyHTML(), object->GetFontLibrary()})
    EXPECT_EQ(empty, u"");
  destroy(object);

  HBITMAP toolbar = bitmap();
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(toolbar->width, 16);
  EXPECT_EQ(toolbar->height, 16);
  EXPECT_EQ(toolbar->bitsPerPixel, 24);
  platform::DeleteBitmap(toolbar);  // the caller owns the handle
}

}  // namespace
