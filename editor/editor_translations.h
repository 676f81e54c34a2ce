#pragma once

// Installs the editor's translations and Qt's own (its standard dialogs and buttons) on the application
// object, for the language set by platform::SetUiLanguage or else the system's; English, in which the
// texts are written, when none of them is translated. Again after the language or the application
// object changed; nothing without an application object.
void InstallEditorTranslations();
