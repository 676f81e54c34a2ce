#pragma once

#include <QDialog>

#include "platform/dialogs/dialog_base.h"

namespace platform {

// A modal dialog built from a template.
class PLATFORM_API CDialog : public QDialog, public CDialogBase {
 public:
  explicit CDialog(int templateId, QWidget* parent = nullptr);

  // Builds the controls, runs OnInitDialog and the modal loop; returns IDOK or IDCANCEL.
  virtual int DoModal();
  // Ends the modal loop with the result.
  void EndDialog(int result);

  QWidget* Window() override { return this; }

 protected:
  // Fills the controls from the members (UpdateData(FALSE)).
  virtual bool OnInitDialog();
  // The OK button: saves and validates, then ends with IDOK; a failed validation keeps the dialog.
  virtual void OnOK();
  virtual void OnCancel();

  void done(int result) override;

 private:
  bool m_bEnding = false;
};

}  // namespace platform
