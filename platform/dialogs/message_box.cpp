/*
 * Builds each message box on the stack and blocks in exec() until the user answers. Both functions
 * first call EnsureGuiApplication, because Qt widgets need an application object before they are
 * constructed.
 */
#include "platform/dialogs/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/drawing/gui_application.h"

namespace platform {

void ShowWarning(const std::string& text) {
  EnsureGuiApplication();
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Plumora"), QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}

bool AskTwoWays(const std::string& text, const std::string& first, const std::string& second) {
  EnsureGuiApplication();
  QMessageBox box(QMessageBox::Question, QStringLiteral("Plumora"), QString::fromStdString(text));
  QPushButton* yes = box.addButton(QString::fromStdString(first), QMessageBox::AcceptRole);
  QPushButton* no = box.addButton(QString::fromStdString(second), QMessageBox::RejectRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  // The buttons are compared by identity, so anything but a click on the first one, Escape
  // included, returns false.
  return box.clickedButton() == yes;
}

}  // namespace platform
