/*
 * Puts the Qt drawing and dialog functions behind one virtual interface, for callers that reach
 * them through a loaded library. The overrides keep no state: they forward to functions in
 * namespace platform or work with RasterDeviceContext. PlumoraGuiLibrary is the way in and hands
 * out one shared object.
 */
#include "platform/dialogs/message_box.h"
#include "platform/drawing/gui_application.h"
#include "platform/drawing/png_file.h"
#include "platform/drawing/raster_device_context.h"
#include "platform/gui_library.h"

namespace {

class QtGuiLibrary final : public platform::GuiLibrary {
 public:
  DeviceContext* CreateRasterContext(int width, int height, int dpi) override {
    // Nothing here keeps the pointer: the receiver has to delete it, and before
    // ReleaseGuiApplication.
    return new RasterDeviceContext(width, height, dpi);
  }
  std::vector<std::uint8_t> EncodeRasterPng(const DeviceContext& dc, std::string* error) override {
    // EncodePng belongs to the raster class, so another kind of context yields empty bytes and the
    // error text.
    if (const auto* raster = dynamic_cast<const RasterDeviceContext*>(&dc)) return raster->EncodePng(error);
    if (error != nullptr) *error = "not a raster context";
    return {};
  }
  bool SaveBitmapPng(HBITMAP bitmap, const std::string& path) override { return platform::SaveBitmapPng(bitmap, path); }
  bool DisplayAvailable(std::string* reason) override { return platform::DisplayAvailable(reason); }
  std::string WindowsUnavailableReason() override { return platform::WindowsUnavailableReason(); }
  void ReleaseGuiApplication() override { platform::ReleaseGuiApplication(); }
  void SetModalHook(platform::ModalHook hook) override { platform::SetModalHook(std::move(hook)); }
  bool LastSheetAccepted() override { return platform::LastSheetAccepted(); }
  void ShowWarning(const std::string& text) override { platform::ShowWarning(text); }
  bool AskTwoWays(const std::string& text, const std::string& first, const std::string& second) override {
    return platform::AskTwoWays(text, first, second);
  }
};

}  // namespace

// Looked up by name when the half without Qt loads this library.
extern "C" PLATFORM_API platform::GuiLibrary* PlumoraGuiLibrary() {
  // Built on the first call and owned by the library; callers must not delete it.
  static QtGuiLibrary library;
  return &library;
}
