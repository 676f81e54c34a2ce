/*
 * Lets an installed callback operate a modal window in place of the user. RunModalHook shows the
 * window, wraps it in a driver and passes that to the global hook, whose answer tells the caller
 * whether to skip its own modal loop. The driver sends each request to the sheet's active page or,
 * without a sheet, to the dialog itself, and looks up controls there by id.
 */
#include "platform/dialogs/modal_hook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QTreeWidget>

#include "platform/dialogs/property_sheet.h"
#include "platform/files.h"

namespace platform {

namespace {

ModalHook g_hook;

class ModalWindowDriver : public ModalWindow {
 public:
  // The cast decides the mode for the driver's lifetime: m_sheet stays null for a plain dialog,
  // which then reports no pages and refuses ShowPage.
  explicit ModalWindowDriver(QWidget& window) : m_window(window), m_sheet(dynamic_cast<CPropertySheet*>(&window)) {}

  int PageCount() const override { return m_sheet == nullptr ? 0 : m_sheet->GetPageCount(); }

  bool ShowPage(int index) override {
    return m_sheet != nullptr && index >= 0 && index < PageCount() && m_sheet->SetActivePage(index);
  }

  WideString Caption() const override {
    const CDialogBase* front = Front();
    return front == nullptr ? WideString() : front->Template().caption;
  }

  bool SavePicture(const std::string& path, std::string& error) override {
    // The PNG is encoded in memory first, so an encoding failure is reported before the target
    // file is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage image = GrabWindow(&m_window);
    if (image.isNull() || !image.save(&buffer, "PNG")) {
      error = path + ": cannot encode the picture";
      return false;
    }
    std::string reason;
    if (!WriteFileAtomic(path, bytes.constData(), static_cast<size_t>(bytes.size()), &reason, Durability::kCached)) {
      error = path + ": " + reason;
      return false;
    }
    return true;
  }

  void Click(int controlId) override {
    // An unknown id or a control that is not a button is silently ignored, and Qt's click() does
    // nothing on a disabled button.
    if (auto* button = dynamic_cast<QAbstractButton*>(Item(controlId))) button->click();
  }

  bool SelectRow(int listId, int row) override {
    auto* list = dynamic_cast<QTreeWidget*>(Item(listId));
    // topLevelItem gives null for a row out of range, so the old selection is cleared only once
    // the new row is known to exist.
    QTreeWidgetItem* item = list == nullptr ? nullptr : list->topLevelItem(row);
    if (item == nullptr) return false;
    list->clearSelection();
    item->setSelected(true);
    return true;
  }

  void PressEscape() override {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) return;
    // The event goes straight to the pop-up, so it works without the window having keyboard focus.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(popup, &escape);
  }

 private:
  CDialogBase* Front() const {
    if (m_sheet != nullptr) return m_sheet->GetActivePage();
    return dynamic_cast<CDialogBase*>(&m_window);
  }

  QWidget* Item(int id) const {
    CDialogBase* front = Front();
    return front == nullptr ? nullptr : front->GetDlgItem(id);
  }

  QWidget& m_window;
  CPropertySheet* m_sheet;
};

}  // namespace

ModalWindow::~ModalWindow() = default;

void SetModalHook(ModalHook hook) { g_hook = std::move(hook); }

bool RunModalHook(QWidget& window) {
  if (!g_hook) return false;
  window.show();
  // Handles the pending show and layout events, so the hook meets a laid-out window. The driver
  // below lives on the stack: a hook must not keep the reference after it returns.
  QCoreApplication::processEvents();
  ModalWindowDriver driver(window);
  return g_hook(driver);
}

}  // namespace platform
