/*
 * Opens the manual that lies beside the program module, at the section a property page names, when
 * that page receives a help notification. The path comes from the module's own by exchanging its
 * suffix; a missing file and a missing viewer each get their own message.
 */
#include "ui/help_page.h"

#include <QCoreApplication>
#include <filesystem>

#include "platform/dialogs/controls.h"
#include "platform/dialogs/shell.h"
#include "platform/resources.h"

WideString HelpFilePath(WideString modulePath) {
  // The longer suffix goes first: replacing ".qxx" early would turn "a.qxx64" into "a.pdf64".
  // Every occurrence in the path is replaced, and a path without one comes back unchanged.
  for (const char16_t* suffix : {u".qxx64", u".qxx", u".uqxx"}) {
    const WideString from(suffix);
    // Searching resumes 4 characters on, past the ".pdf" just written.
    for (size_t at = modulePath.find(from); at != WideString::npos; at = modulePath.find(from, at + 4))
      modulePath.replace(at, from.size(), u".pdf");
  }
  return modulePath;
}

namespace {

WideString g_testHelpFile;

}  // namespace

void SetHelpFileForTesting(const WideString& path) { g_testHelpFile = path; }

void OpenHelpFile(QWidget* owner, const WideString& section) {
  // The manual is beside the module, not beside the library that this code was built into.
  const WideString path =
      !g_testHelpFile.empty() ? g_testHelpFile : HelpFilePath(platform::GetModuleFileName(platform::ResourceHandle()));
  // With an error code the check reports an unreadable or absent path as false instead of
  // throwing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::path(platform::ToUtf8(path)), error)) {
    platform::AfxMessageBox(
        owner, platform::FromQString(
                   QCoreApplication::translate("CHelpPage", "The manual cannot be found. It was looked for at %1.")
                       .arg(platform::ToQString(path))));
    return;
  }
  if (!platform::ShellOpen(path, section))
    platform::AfxMessageBox(
        owner,
        platform::FromQString(QCoreApplication::translate("CHelpPage", "No program on this system opens the manual %1.")
                                  .arg(platform::ToQString(path))));
}

bool CHelpPage::OnNotify(int code) {
  if (code == PSN_HELP) OpenHelpFile(this, m_strHelpSection);
  return CPropertyPage::OnNotify(code);
}
