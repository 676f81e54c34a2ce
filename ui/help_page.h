#pragma once

#include "platform/dialogs/property_sheet.h"

// Returns the manual's path for the module file: its suffix replaced by ".pdf" (".qxx64" first, then
// ".qxx", then ".uqxx"; every occurrence, case-sensitive).
WideString HelpFilePath(WideString modulePath);

// Opens the manual beside the module with the desktop's handler, at the named section when one is
// given. When the manual is not there, or nothing on the desktop opens it, a message owned by owner
// says so and where the manual was looked for.
void OpenHelpFile(QWidget* owner = nullptr, const WideString& section = {});

// Makes OpenHelpFile look for the manual at path instead, for tests; an empty path restores the
// place beside the module.
void SetHelpFileForTesting(const WideString& path);

// A page of the property sheet: Help on it opens the manual at the page's section.
class CHelpPage : public platform::CPropertyPage {
 public:
  // section is the manual's named destination for the page.
  CHelpPage(int templateId, const char16_t* section) : CPropertyPage(templateId), m_strHelpSection(section) {}

  const WideString& HelpSection() const { return m_strHelpSection; }
  bool OnNotify(int code) override;

 private:
  WideString m_strHelpSection;
};
