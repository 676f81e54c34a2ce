#pragma once

#include <functional>

#include "platform/drawing/device_context.h"
#include "platform/win_types.h"
#include "settings/player_settings.h"

// What the module and its editor part share, without Qt. The property editor runs on Qt Widgets,
// which a module that only writes pages must not load when it starts: the editor is a part of the
// module of its own (plumora_editor.so beside it), loaded on the first Properties call. Both sides
// include this header and neither includes the other.

// Draws the design preview of settings into rect, as the design canvas shows it.
using PreviewPainter = std::function<void(DeviceContext& dc, RECT rect, const PlayerSettings& settings)>;

// What the sheet's preview pane draws with: the design canvas's renderer and the widget's placed size.
struct SheetPreview {
  PreviewPainter paint;
  int width = 0;
  int height = 0;
};

// The editor as the module sees it. A build without the part answers everything else the same.
class SettingsEditor {
 public:
  // Runs the modal property sheet over the settings, with a preview pane when preview is given; true on
  // OK, with the settings changed.
  virtual bool EditSettings(PlayerSettings& settings, HWND parent, const SheetPreview* preview) = 0;

 protected:
  ~SettingsEditor() = default;
};

// The part's file, and the function it answers with its editor.
inline constexpr char kSettingsEditorFile[] = "plumora_editor.so";
inline constexpr char kSettingsEditorEntry[] = "PlumoraSettingsEditor";
using SettingsEditorEntry = SettingsEditor* (*)();
