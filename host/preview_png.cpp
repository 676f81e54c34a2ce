#include "host/preview_png.h"

#include <iostream>
#include <vector>

#include "host/host_error.h"
#include "platform/drawing/gui_application.h"
#include "platform/drawing/raster_device_context.h"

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
  std::string error;
  bool saved = false;
  {
    RasterDeviceContext dc(width, height, dpi);
    const RECT rect{0, 0, width, height};
    object.Draw(&dc, &rect);
    if (path == "-") {
      const std::vector<std::uint8_t> png = dc.EncodePng(&error);
      std::cout.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
      saved = !png.empty() && std::cout.flush();
      if (!png.empty() && !saved) error = "standard output cannot be written";
    } else {
      saved = dc.SavePng(path, &error);
    }
  }
  // The harness draws nothing else with Qt; this frees what Qt keeps for fonts.
  platform::ReleaseGuiApplication();
  if (!saved) throw HostError(path + ": cannot write the PNG file: " + error);
}

}  // namespace host
