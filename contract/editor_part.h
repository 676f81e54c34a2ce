#pragma once

#include <functional>
#include <string>
#include <utility>  // std::pair
#include <vector>

#include "platform/drawing/device_context.h"
#include "platform/win_types.h"
#include "settings/player_settings.h"

// What the module and its editor part share, without Qt. The property editor runs on Qt Widgets,
// which a module that only writes pages must not load when it starts: the editor is a part of the
// module of its own (plumora_editor.so beside it), loaded on the first Properties call. Both sides
// include this header and neither includes the other.

// Draws the design preview of settings into rect, as the design canvas shows it.
using PreviewPainter = std::function<void(DeviceContext& dc, RECT rect, const PlayerSettings& settings)>;

// One widget as a published page carries it, in UTF-8: the markup and its rules with every "$ID$"
// replaced by id, the base stylesheet and the runtime script, and the local files the markup names,
// each as its address in the markup and the path of the file it stands for.
struct PublishedPage {
  std::string id;
  std::string markup;
  std::string css;
  std::string baseCss;
  std::string script;
  std::vector<std::pair<std::string, std::string>> files;

  bool operator==(const PublishedPage&) const = default;
};

// Returns the page for settings, as publishing would write it.
using PagePublisher = std::function<PublishedPage(const PlayerSettings& settings)>;

// What the sheet's preview pane draws with: the design canvas's renderer and the widget's placed size;
// with publish, the pane can also show the published page itself.
struct SheetPreview {
  PreviewPainter paint;
  int width = 0;
  int height = 0;
  PagePublisher publish;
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
