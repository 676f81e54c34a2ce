#pragma once

#include <string>

#include "platform/win_types.h"
#include "settings/player_settings.h"
#include "ui/property_editor.h"  // ui::SheetPreview; the module links none of ui/

// The property editor runs on Qt Widgets, which a module that only writes pages must not load when
// it starts: the editor is a part of the module of its own (plumora_editor.so beside it), loaded on
// the first Properties call. A build without that part answers everything else the same.
class SettingsEditor {
 public:
  // Runs the modal property sheet over the settings, with a preview pane when preview is given; true on
  // OK, with the settings changed.
  virtual bool EditSettings(PlayerSettings& settings, HWND parent, const ui::SheetPreview* preview) = 0;

 protected:
  ~SettingsEditor() = default;
};

// The part's file and the function it answers with its editor.
inline constexpr char kSettingsEditorFile[] = "plumora_editor.so";
inline constexpr char kSettingsEditorEntry[] = "PlumoraSettingsEditor";

// Returns the editor, loading its part on the first call; null, with the reason in error, when the
// part cannot be loaded.
SettingsEditor* LoadSettingsEditor(std::string* error = nullptr);
