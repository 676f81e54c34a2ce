#pragma once

#include <functional>  // std::function
#include <string>

#include "platform/platform_export.h"
#include "platform/wide_string.h"

class QImage;
class QWidget;

namespace platform {

class CDialogBase;

// A modal window as a hook sees it: a property sheet with its pages, or a dialog (no pages).
class PLATFORM_API ModalWindow {
 public:
  virtual ~ModalWindow();
  // The sheet's page count; 0 for a dialog.
  virtual int PageCount() const = 0;
  // Brings a sheet's page to the front as a click on its tab does; false when that did not happen.
  virtual bool ShowPage(int index) = 0;
  // The template caption of the page in front, or of the dialog.
  virtual WideString Caption() const = 0;
  // Writes a PNG of the window with the pop-ups open above it; false, and the reason in error, on
  // failure.
  virtual bool SavePicture(const std::string& path, std::string& error) = 0;
  // Clicks a button of the page in front (or of the dialog) as the user would.
  virtual void Click(int controlId) = 0;
  // Makes row the only selected row of a list control; false when the list has no such row.
  virtual bool SelectRow(int listId, int row) = 0;
  // Presses Escape in the pop-up in front, which closes it.
  virtual void PressEscape() = 0;
};

// Captures a window, together with the pop-up windows above it, as the screen would show them.
PLATFORM_API QImage GrabWindow(QWidget* window);

// Called with every modal property sheet and dialog once it is built and shown, before it waits for
// the user; true ends the run there, as cancelled. Lets a caller drive the editor unattended. An empty
// hook, the default, lets every run wait for the user.
using ModalHook = std::function<bool(ModalWindow& window)>;
PLATFORM_API void SetModalHook(ModalHook hook);

// Whether the last modal property sheet ended with OK; false after Cancel, or before any ran. Tells
// a caller that sees only what the sheet changed an OK from a Cancel.
PLATFORM_API bool LastSheetAccepted();

// The pages of a modal property sheet, as the hook turns them; the sheet hands them in, so that the
// hook needs to know no sheet.
class ModalPages {
 public:
  virtual int PageCount() const = 0;
  virtual bool ShowPage(int index) = 0;
  virtual CDialogBase* ActivePage() const = 0;

 protected:
  ~ModalPages() = default;
};

// Shows window and runs the hook on it; true when the hook ended the run. For the platform's own
// sheets (with their pages) and dialogs (without).
bool RunModalHook(QWidget& window, ModalPages* pages = nullptr);

}  // namespace platform
