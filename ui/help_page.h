#pragma once

#include "platform/dialogs/property_sheet.h"

// Returns the manual's path for the module file: its suffix replaced by ".pdf" (".qxx64" first, then
// ".qxx", then ".uqxx"; every occurrence, case-sensitive).
WideString HelpFilePath(WideString modulePath);

// Opens the manual beside the module with the desktop's handler; failures are the desktop's affair.
void OpenHelpFile();

// A page of the property sheet: Help on it opens the manual.
class CHelpPage : public platform::CPropertyPage {
 public:
  explicit CHelpPage(int templateId) : CPropertyPage(templateId) {}

  bool OnNotify(int code) override;
};
