/*
 * Loads the Qt half once, on the first call, and hands out the same object afterwards; a failed
 * load throws, and the next call tries again.
 */
#include "platform/gui_library.h"

#include <stdexcept>

#include "platform/loadable_part.h"

namespace platform {

GuiLibrary& Gui() {
  static GuiLibrary* const library = [] {
    std::string error;
    void* entry = LoadPartBeside(reinterpret_cast<const void*>(&Gui), "libplumora_gui.so", "PlumoraGuiLibrary", &error);
    if (entry == nullptr) throw std::runtime_error("cannot load the drawing library: " + error);
    return reinterpret_cast<GuiLibrary* (*)()>(entry)();
  }();
  return *library;
}

}  // namespace platform
