/*
 * Translates bar-separated filters, option flags and wide strings into a configured Qt dialog, and
 * the user's choice back into wide strings. The constructor only stores its arguments, null
 * strings as empty ones, and DoModal builds a fresh QFileDialog from them on each call. The chosen
 * paths stay in members, so read them after a run that returned IDOK.
 */
#include "platform/dialogs/file_dialog.h"

#include <QFileDialog>

#include "platform/dialogs/controls.h"

namespace platform {

QStringList ParseFileFilter(const WideString& filter) {
  QStringList filters;
  const QStringList parts = ToQString(filter).split('|');
  // Parts are read as description and pattern pairs; an unpaired last part is ignored.
  // "Logs|*.txt; *.log||" splits into four parts: the first pair gives "Logs (*.txt *.log)", and
  // the empty third part ends the loop.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    }
    filters << parts[i] + QStringLiteral(" (") + patterns.join(' ') + QStringLiteral(")");
  }
  return filters;
}

CFileDialog::CFileDialog(bool openFileDialog, const char16_t* defaultExtension, const char16_t* fileName,
                         std::uint32_t flags, const char16_t* filter, QWidget* parent)
    : m_bOpen(openFileDialog),
      m_strDefaultExtension(defaultExtension ? defaultExtension : u""),
      m_strFileName(fileName ? fileName : u""),
      m_nFlags(flags),
      m_strFilter(filter ? filter : u""),
      m_pParent(parent) {}

int CFileDialog::DoModal() {
  QFileDialog dialog(m_pParent);
  // Qt's own dialog behaves the same on every desktop, and tests can drive it.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The descriptions already name their patterns.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // Multiple selection is tested first, so it wins when both flags are set. A save dialog keeps
  // Qt's default mode, which accepts a name that does not exist yet.
  if (m_bOpen)
    dialog.setFileMode((m_nFlags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                       : (m_nFlags & OFN_FILEMUSTEXIST)  ? QFileDialog::ExistingFile
                                                         : QFileDialog::AnyFile);
  if (!m_strFilter.empty()) dialog.setNameFilters(ParseFileFilter(m_strFilter));
  if (!m_strDefaultExtension.empty()) dialog.setDefaultSuffix(ToQString(m_strDefaultExtension));
  if (!m_strFileName.empty()) dialog.selectFile(ToQString(m_strFileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
  // Reached only after acceptance, so a cancelled run leaves the paths of an earlier one in place.
  m_strPathName = FromQString(dialog.selectedFiles().front());
  m_arrPathNames.clear();
  for (const QString& file : dialog.selectedFiles()) m_arrPathNames.push_back(FromQString(file));
  return IDOK;
}

}  // namespace platform
