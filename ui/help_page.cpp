#include "ui/help_page.h"

#include "platform/dialogs/shell.h"
#include "platform/resources.h"

WideString HelpFilePath(WideString modulePath) {
  for (const char16_t* suffix : {u".qxx64", u".qxx", u".uqxx"}) {
    const WideString from(suffix);
    for (size_t at = modulePath.find(from); at != WideString::npos; at = modulePath.find(from, at + 4))
      modulePath.replace(at, from.size(), u".pdf");
  }
  return modulePath;
}

void OpenHelpFile() {
  // The manual is beside the module, not beside the library that this code was built into.
  platform::ShellOpen(HelpFilePath(platform::GetModuleFileName(platform::ResourceHandle())));
}

bool CHelpPage::OnNotify(int code) {
  if (code == PSN_HELP) OpenHelpFile();
  return CPropertyPage::OnNotify(code);
}
