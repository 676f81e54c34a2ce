// Loads the built module as the host does, by its file and the five exports alone, on either system:
// with LoadLibraryW on Windows, dlopen elsewhere. The widget files it compares with were written by
// the harness of the Linux build, so passing on both systems means both write the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/quorvex_extension.h"
#include "platform/settings_archive.h"
#include "tests/support/preview_pictures.h"

#if defined(_WIN32)
#include <windows.h>

#include "platform/drawing/gdi_device_context.h"
#else
#include <dlfcn.h>
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

// The module and its five exports, looked up by name.
class HostModule {
 public:
  HostModule() {
#if defined(_WIN32)
    // Beside this program, as the host keeps its modules beside itself.
    m_library = LoadLibraryW(L"plumora.dll");
#else
    m_library = dlopen(PLUMORA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
#endif
    if (m_library == nullptr) return;
    Find(create, "CreateExtensionObject");
    Find(destroy, "DeleteExtensionObject");
    Find(description, "GetDescription");
    Find(toolbarBitmap, "GetToolbarBitmap");
    Find(toolbarText, "GetToolbarText");
  }
  ~HostModule() {
#if defined(_WIN32)
    if (m_library != nullptr) FreeLibrary(static_cast<HMODULE>(m_library));
#else
    if (m_library != nullptr) dlclose(m_library);
#endif
  }
  HostModule(const HostModule&) = delete;
  HostModule& operator=(const HostModule&) = delete;

#if defined(_WIN32)
  // The names in the module's export table, read from its loaded image.
  std::vector<std::string> ExportedNames() const {
    const auto* base = static_cast<const std::uint8_t*>(m_library);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
    const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    std::vector<std::string> result;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
      result.emplace_back(reinterpret_cast<const char*>(base + names[i]));
    return result;
  }
#endif

  bool Complete() const { return create && destroy && description && toolbarBitmap && toolbarText; }

  CQuorvexExtension* (*create)() = nullptr;
  void (*destroy)(CQuorvexExtension*) = nullptr;
  std::uint32_t (*description)(char16_t*, std::uint32_t) = nullptr;
  HBITMAP (*toolbarBitmap)() = nullptr;
  std::uint32_t (*toolbarText)(char16_t*, std::uint32_t) = nullptr;

 private:
  template <typename F>
  void Find(F& function, const char* name) {
#if defined(_WIN32)
    function = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(m_library), name)));
#else
    function = reinterpret_cast<F>(dlsym(m_library, name));
#endif
  }
  void* m_library = nullptr;
};

Bytes Fixture(const std::string& name) { return testing_support::HostCheckFixture(name); }

class HostCheck : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_module.Complete()) << "the module or one of its five exports is missing"; }

  // Stores a new object, or one that loaded bytes first, the way the host saves its project.
  Bytes Stored(const Bytes* loaded) {
    CQuorvexExtension* object = m_module.create();
    if (loaded != nullptr) {
      platform::SettingsArchive in{std::span<const std::uint8_t>(*loaded)};
      object->Serialize(in);
      EXPECT_EQ(in.Remaining(), 0u);
    }
    platform::SettingsArchive out;
    object->Serialize(out);
    m_module.destroy(object);
    return out.Bytes();
  }

  HostModule m_module;
};

#if defined(_WIN32)
// Without a mark on them, the linker would export every symbol of the module (libgcc's too).
TEST_F(HostCheck, TheModuleExportsTheFivePlainFunctionsAlone) {
  EXPECT_EQ(m_module.ExportedNames(),
            (std::vector<std::string>{"CreateExtensionObject", "DeleteExtensionObject", "GetDescription",
                                      "GetToolbarBitmap", "GetToolbarText"}));
}
#endif

TEST_F(HostCheck, TextExportsFillTheHostsBuffers) {
  char16_t buffer[64];
  EXPECT_EQ(m_module.toolbarText(buffer, 64), 7u);
  EXPECT_EQ(std::u16string(buffer), u"Plumora");
  EXPECT_EQ(m_module.toolbarText(buffer, 4), 4u);
  EXPECT_EQ(std::u16string(buffer), u"Plu");
  EXPECT_GT(m_module.description(buffer, 64), 20u);
  EXPECT_EQ(std::u16string(buffer).substr(0, 8), u"Plumora ");
}

TEST_F(HostCheck, ToolbarBitmapComesFromTheModulesResources) {
  HBITMAP bitmap = m_module.toolbarBitmap();
  ASSERT_NE(bitmap, nullptr);
#if defined(_WIN32)
  // A bitmap of the system's, which the host frees with DeleteObject.
  BITMAP info{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 16);
  EXPECT_EQ(info.bmHeight, 16);
  EXPECT_NE(DeleteObject(bitmap), 0);
#else
  EXPECT_EQ(bitmap->width, 16);
  EXPECT_EQ(bitmap->height, 16);
  platform::DeleteBitmap(bitmap);
#endif
}

// The defaults of a new object; a playlist of 50 tracks; 9 breakpoints, whose map is written in the
// order of its keys: each loaded and stored again gives the Linux harness's bytes.
TEST_F(HostCheck, WidgetFilesAreTheLinuxBuildsByteForByte) {
  const Bytes defaults = Fixture("defaults.plumora");
  ASSERT_FALSE(defaults.empty());
  EXPECT_EQ(Stored(nullptr), defaults);
  for (const char* name : {"defaults.plumora", "tracks50.plumora", "breakpoints9.plumora"}) {
    const Bytes bytes = Fixture(name);
    ASSERT_GT(bytes.size(), 2000u) << name;
    EXPECT_EQ(Stored(&bytes), bytes) << name;
  }
}

#if defined(_WIN32)
// A host's canvas: a memory context over a white 32-bit DIB section, as the host paints its page.
class Canvas {
 public:
  Canvas(int width, int height) : m_width(width), m_height(height) {
    m_hdc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    m_section = CreateDIBSection(m_hdc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_bits = static_cast<std::uint32_t*>(bits);
    m_old = SelectObject(m_hdc, m_section);
    PatBlt(m_hdc, 0, 0, width, height, WHITENESS);
  }
  ~Canvas() {
    SelectObject(m_hdc, m_old);
    DeleteObject(m_section);
    DeleteDC(m_hdc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  HDC Hdc() const { return m_hdc; }
  std::vector<std::uint32_t> Pixels() const {
    GdiFlush();
    return std::vector<std::uint32_t>(m_bits, m_bits + static_cast<std::size_t>(m_width) * m_height);
  }
  // Writes the picture as a 24-bit BMP file, to be looked at beside the Linux one.
  void SaveBmp(const std::string& path) const {
    const std::vector<std::uint32_t> pixels = Pixels();
    const std::uint32_t stride = (static_cast<std::uint32_t>(m_width) * 3 + 3) & ~3u;
    const std::uint32_t size = 54 + stride * static_cast<std::uint32_t>(m_height);
    std::vector<std::uint8_t> file(size, 0);
    auto put = [&file](std::size_t at, std::uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(m_width), 4);
    put(22, static_cast<std::uint32_t>(-m_height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < m_height; ++y)
      for (int x = 0; x < m_width; ++x) put(54 + y * stride + x * 3, pixels[y * m_width + x], 3);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
  }

 private:
  int m_width;
  int m_height;
  HDC m_hdc;
  HBITMAP m_section;
  HGDIOBJ m_old;
  std::uint32_t* m_bits;
};

// The host's Draw on its own canvas shows what the Linux build draws, within what rasterising text
// and smoothing edges differently makes, and leaves no system object behind.
TEST_F(HostCheck, DrawPaintsTheLinuxBuildsPreviewOnTheHostsCanvas) {
  const DWORD gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  for (const char* name : testing_support::kPreviewFixtures) {
    const Bytes bytes = Fixture(std::string(name) + ".plumora");
    const std::vector<std::uint32_t> reference = testing_support::PreviewFixturePixels(name);
    ASSERT_FALSE(reference.empty()) << name;
    CQuorvexExtension* object = m_module.create();
    platform::SettingsArchive in{std::span<const std::uint8_t>(bytes)};
    object->Serialize(in);
    Canvas canvas(testing_support::kPreviewWidth, testing_support::kPreviewHeight);
    const RECT rect{0, 0, testing_support::kPreviewWidth, testing_support::kPreviewHeight};
    object->Draw(canvas.Hdc(), &rect);
    m_module.destroy(object);
    canvas.SaveBmp(std::string("windows-preview-") + name + ".bmp");

    const testing_support::PictureDifference d = testing_support::ComparePictures(canvas.Pixels(), reference);
    std::printf("%s: %.1f %% of pixels differ, %.1f %% by more than 32 levels\n", name, 100 * d.differing,
                100 * d.distant);
    EXPECT_LE(d.differing, 0.08) << name;
    EXPECT_LE(d.distant, 0.025) << name;
    EXPECT_EQ(GdiDeviceContext::LiveSystemObjects(), 0) << name;
  }
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdiObjects);
}
#endif

}  // namespace
