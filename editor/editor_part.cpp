#include "contract/editor_part.h"

#include <type_traits>  // std::is_same_v

#include "editor/editor_translations.h"
#include "platform/drawing/gui_application.h"
#include "ui/property_editor.h"

namespace {

class PropertySheetEditor final : public SettingsEditor {
 public:
  bool EditSettings(PlayerSettings& settings, HWND parent, const SheetPreview* preview) override {
    // The sheet speaks the user's language from its first text on.
    if (platform::EnsureGuiApplication(platform::GuiUse::kWindows)) InstallEditorTranslations();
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
