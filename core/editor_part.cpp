#include "core/module_export.h"
#include "core/settings_editor.h"
#include "ui/property_editor.h"

namespace {

class PropertySheetEditor final : public SettingsEditor {
 public:
  bool EditSettings(PlayerSettings& settings, HWND parent, const ui::SheetPreview* preview) override {
    return ui::EditSettings(settings, parent, preview);
  }
};

}  // namespace

// Looked up by name when the module loads its editor part.
extern "C" PLUMORA_API SettingsEditor* PlumoraSettingsEditor() {
  static PropertySheetEditor editor;
  return &editor;
}
