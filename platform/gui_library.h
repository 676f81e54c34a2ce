#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/dialogs/modal_hook.h"
#include "platform/drawing/device_context.h"
#include "platform/platform_export.h"

namespace platform {

// The GUI half of the platform over Qt (libplumora_gui.so) as a program reaches it that links only the
// half without Qt: raster drawing, PNG files, the application object and the property sheet's
// hook on its modal runs. Nothing loads it, or any of Qt, before the first call of Gui().
class GuiLibrary {
 public:
  // Returns a white raster context of width x height pixels at dpi dots per inch; delete it when done.
  virtual DeviceContext* CreateRasterContext(int width, int height, int dpi) = 0;
  // Returns the surface of a context that CreateRasterContext made as PNG bytes that record its dots per
  // inch; empty with error set on failure.
  virtual std::vector<std::uint8_t> EncodeRasterPng(const DeviceContext& dc, std::string* error) = 0;
  // Writes a bitmap as a PNG file; false when it cannot be written.
  virtual bool SaveBitmapPng(HBITMAP bitmap, const std::string& path) = 0;

  // Whether a user can see windows; otherwise says why in reason.
  virtual bool DisplayAvailable(std::string* reason) = 0;
  // Why the last attempt to open windows made none; empty after one that succeeded.
  virtual std::string WindowsUnavailableReason() = 0;
  // Deletes the application object once nothing drawn with Qt is left.
  virtual void ReleaseGuiApplication() = 0;

  // Calls hook with every modal property sheet and dialog before it waits for the user (modal_hook.h).
  virtual void SetModalHook(ModalHook hook) = 0;
  // Whether the last modal property sheet ended with OK (modal_hook.h).
  virtual bool LastSheetAccepted() = 0;

  // Modal message boxes for a caller without windows of its own (dialogs/message_box.h).
  virtual void ShowWarning(const std::string& text) = 0;
  virtual bool AskTwoWays(const std::string& text, const std::string& first, const std::string& second) = 0;

 protected:
  ~GuiLibrary() = default;
};

// Returns the GUI half, loading it from beside this library on the first call; throws
// std::runtime_error when it cannot be loaded.
PLATFORM_API GuiLibrary& Gui();

}  // namespace platform
