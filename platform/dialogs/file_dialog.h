#pragma once

#include <QStringList>
#include <cstdint>

#include "platform/dialogs/dialog_base.h"

// File dialog options.
constexpr std::uint32_t OFN_HIDEREADONLY = 0x00000004;
constexpr std::uint32_t OFN_NOVALIDATE = 0x00000100;
constexpr std::uint32_t OFN_ALLOWMULTISELECT = 0x00000200;
constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x00001000;

namespace platform {

// Turns a bar-separated filter ("Text (*.txt)|*.txt;*.log|All Files (*.*)|*.*||") into Qt's name
// filters, one per pair; "*.*" matches every file, also one without a dot.
PLATFORM_API QStringList ParseFileFilter(const WideString& filter);

// The file-open (or save) dialog.
class PLATFORM_API CFileDialog {
 public:
  CFileDialog(bool openFileDialog, const char16_t* defaultExtension = nullptr, const char16_t* fileName = nullptr,
              std::uint32_t flags = OFN_HIDEREADONLY, const char16_t* filter = nullptr, QWidget* parent = nullptr);

  // Runs the dialog; IDOK when the user chose a file.
  int DoModal();
  // The full path of the chosen file.
  WideString GetPathName() const { return m_strPathName; }
  // Every chosen file, in the dialog's order (one unless OFN_ALLOWMULTISELECT).
  const StringList& GetPathNames() const { return m_arrPathNames; }

 private:
  bool m_bOpen;
  WideString m_strDefaultExtension;
  WideString m_strFileName;
  std::uint32_t m_nFlags;
  WideString m_strFilter;
  QWidget* m_pParent;
  WideString m_strPathName;
  StringList m_arrPathNames;
};

}  // namespace platform
