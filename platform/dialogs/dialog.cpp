#include "platform/dialogs/dialog.h"

#include <QAbstractButton>
#include <QApplication>

#include "platform/dialogs/controls.h"
#include "platform/dialogs/dialog_text.h"
#include "platform/dialogs/modal_hook.h"

namespace platform {

CDialog::CDialog(int templateId, QWidget* parent) : QDialog(parent), CDialogBase(templateId) {
  setWindowTitle(TemplateText(Template().caption));
}

int CDialog::DoModal() {
  // Without an owner of its own, the dialog belongs to the window in front, as it would elsewhere.
  if (parentWidget() == nullptr) {
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) owner = QApplication::activeWindow();
    if (owner != nullptr) setParent(owner, windowFlags());
  }
  CreateControls();
  setFixedSize(TemplateSize());
  for (int id : {IDOK, IDCANCEL}) {
    if (auto* button = dynamic_cast<QAbstractButton*>(GetDlgItem(id))) {
      if (id == IDOK)
        connect(button, &QAbstractButton::clicked, this, [this] { OnOK(); });
      else
        connect(button, &QAbstractButton::clicked, this, [this] { OnCancel(); });
    }
  }
  OnInitDialog();
  if (RunModalHook(*this)) {
    done(QDialog::Rejected);
    return IDCANCEL;
  }
  return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

bool CDialog::OnInitDialog() {
  UpdateData(false);
  FocusFirstControl();
  return true;
}

void CDialog::OnOK() {
  if (!UpdateData(true)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
  m_bEnding = true;
  QDialog::done(result == IDOK ? QDialog::Accepted : QDialog::Rejected);
  m_bEnding = false;
}

// Escape and the close box reach done() directly: they cancel as the Cancel button does.
void CDialog::done(int result) {
  if (m_bEnding) {
    QDialog::done(result);
    return;
  }
  if (result == QDialog::Accepted)
    OnOK();
  else
    OnCancel();
}

}  // namespace platform
