/*
 * Finds the settings editor's entry point in a separately loaded part and keeps the outcome for
 * later calls.
 */
#include "core/settings_editor.h"

#include "platform/loadable_part.h"

SettingsEditor* LoadSettingsEditor(std::string* error) {
  // Static because the load runs only once: after a failure, later calls get null again and still
  // need its reason.
  static std::string failure;
  static SettingsEditor* const editor = [] {
    void* entry = platform::LoadPartBeside(reinterpret_cast<const void*>(&LoadSettingsEditor), kSettingsEditorFile,
                                           kSettingsEditorEntry, &failure);
    return entry != nullptr ? reinterpret_cast<SettingsEditorEntry>(entry)() : nullptr;
  }();
  if (editor == nullptr && error != nullptr) *error = failure;
  return editor;
}
