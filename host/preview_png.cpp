#include "host/preview_png.h"

#include <iostream>
#include <memory>
#include <vector>

#include "host/host_error.h"
#include "platform/files.h"
#include "platform/gui_library.h"

namespace host {

namespace {

// Large enough for any canvas, small enough that a slip of the finger cannot exhaust memory.
constexpr int kMaxPreviewSide = 16384;

}  // namespace

void CheckPreviewSize(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxPreviewSide || height > kMaxPreviewSide)
    throw HostError("the preview size must be between 1 and " + std::to_string(kMaxPreviewSide) + " pixels a side");
}

void RenderPreviewPng(CQuorvexExtension& object, int width, int height, int dpi, const std::string& path) {
  CheckPreviewSize(width, height);
  if (dpi <= 0) throw HostError("the dots per inch must be a positive number");
  platform::GuiLibrary& gui = platform::Gui();
  std::string error;
  bool saved = false;
  {
    const std::unique_ptr<DeviceContext> dc(gui.CreateRasterContext(width, height, dpi));
    const RECT rect{0, 0, width, height};
    object.Draw(dc.get(), &rect);
    const std::vector<std::uint8_t> png = gui.EncodeRasterPng(*dc, &error);
    if (path == "-") {
      std::cout.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
      saved = !png.empty() && std::cout.flush();
      if (!png.empty() && !saved) error = "standard output cannot be written";
    } else {
      saved = !png.empty() && platform::WriteFileAtomic(path, png.data(), png.size(), &error);
    }
  }
  // The harness draws nothing else with Qt; this frees what Qt keeps for fonts.
  gui.ReleaseGuiApplication();
  if (!saved) throw HostError(path + ": cannot write the PNG file: " + error);
}

}  // namespace host
