#include "ui/track_file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/dialogs/file_dialog.h"

namespace {

// Qt's dialog opens a folder that is part of a selection of several and drops the rest of the selection;
// here such a selection is taken as it stands.
class TrackFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    const QStringList files = selectedFiles();
    bool folders = false;
    for (const QString& file : files) {
      const QFileInfo info(file);
      if (!info.exists()) return QFileDialog::accept();  // Qt's own message about the missing name
      folders = folders || info.isDir();
    }
    if (folders && files.size() > 1) {
      m_chosen = files;
      QDialog::accept();
      return;
    }
    QFileDialog::accept();
  }

  QStringList Chosen() const { return m_chosen.isEmpty() ? selectedFiles() : m_chosen; }

 private:
  QStringList m_chosen;
};

// Qt's own dialog behaves the same on every desktop, and tests can drive it.
void UseOwnDialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
}

}  // namespace

QStringList ChooseTrackFiles(QWidget* parent, const WideString& filter) {
  TrackFileDialog dialog(parent);
  UseOwnDialog(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilters(platform::ParseFileFilter(filter));
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.Chosen();
}

QString ChooseTrackFolder(QWidget* parent) {
  QFileDialog dialog(parent, QCoreApplication::translate("TrackFileDialogs", "Add Folder"));
  UseOwnDialog(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}
