#include "contract/editor_part.h"

#include <type_traits>  // std::is_same_v

#include "ui/property_editor.h"

namespace {

class PropertySheetEditor final : public SettingsEditor {
 public:
  bool EditSettings(PlayerSettings& settings, HWND parent, const SheetPreview* preview) override {
    return ui::EditSettings(settings, parent, preview);
  }
};

}  // namespace

// Looked up by name (kSettingsEditorEntry) when the module loads its editor part; the one symbol the
// part exports.
extern "C" __attribute__((visibility("default"))) SettingsEditor* PlumoraSettingsEditor() {
  static PropertySheetEditor editor;
  return &editor;
}

static_assert(std::is_same_v<decltype(&PlumoraSettingsEditor), SettingsEditorEntry>);
