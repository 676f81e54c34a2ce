/*
 * Gives a hook the run of a modal window before it waits for the user, and turns windows into
 * pictures. SetModalHook stores the callback; RunModalHook shows the window, lets pending events
 * run, wraps it in a ModalWindowDriver and passes that to the callback, whose answer it returns.
 * The driver lives only for that call, so a hook must not keep it.
 */
#include "platform/dialogs/modal_hook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QPainter>
#include <QTreeWidget>
#include <vector>

#include "platform/dialogs/dialog_base.h"
#include "platform/files.h"

namespace platform {

namespace {

ModalHook g_hook;

class ModalWindowDriver : public ModalWindow {
 public:
  ModalWindowDriver(QWidget& window, ModalPages* pages) : m_window(window), m_pages(pages) {}

  int PageCount() const override { return m_pages == nullptr ? 0 : m_pages->PageCount(); }

  bool ShowPage(int index) override {
    return m_pages != nullptr && index >= 0 && index < PageCount() && m_pages->ShowPage(index);
  }

  WideString Caption() const override {
    const CDialogBase* front = Front();
    return front == nullptr ? WideString() : front->Template().caption;
  }

  bool SavePicture(const std::string& path, std::string& error) override {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory first, so a failed capture or encoding never touches the file.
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
    if (auto* button = dynamic_cast<QAbstractButton*>(Item(controlId))) button->click();
  }

  bool SelectRow(int listId, int row) override {
    auto* list = dynamic_cast<QTreeWidget*>(Item(listId));
    QTreeWidgetItem* item = list == nullptr ? nullptr : list->topLevelItem(row);
    if (item == nullptr) return false;
    list->clearSelection();
    item->setSelected(true);
    return true;
  }

  void PressEscape() override {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(popup, &escape);
  }

 private:
  CDialogBase* Front() const {
    // A sheet with no active page yields null here, which Item and Caption answer with an empty
    // result.
    if (m_pages != nullptr) return m_pages->ActivePage();
    return dynamic_cast<CDialogBase*>(&m_window);
  }

  QWidget* Item(int id) const {
    CDialogBase* front = Front();
    return front == nullptr ? nullptr : front->GetDlgItem(id);
  }

  QWidget& m_window;
  ModalPages* m_pages;
};

}  // namespace

QImage GrabWindow(QWidget* window) {
  QCoreApplication::processEvents();
  const QRect origin = window->geometry();
  // The area is kept in window coordinates and grows to take in the pop-ups, so its corner may
  // turn negative. A window at (100, 100) of 400 x 300 with a pop-up at (80, 350) of 200 x 100
  // gives an area from (-20, 0) of 420 x 350; the window is then painted at (20, 0) and the pop-up
  // at (0, 250).
  QRect area(QPoint(0, 0), origin.size());
  std::vector<QWidget*> popups;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top == window || !top->isVisible()) continue;
    const Qt::WindowType type = top->windowType();
    // Other top-level windows, such as a second dialog, stay out of the picture.
    if (type != Qt::Popup && type != Qt::ToolTip && type != Qt::Tool) continue;
    popups.push_back(top);
    area |= top->geometry().translated(-origin.topLeft());
  }
  QImage image(area.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.drawPixmap(-area.topLeft(), window->grab());
  for (QWidget* popup : popups)
    painter.drawPixmap(popup->geometry().topLeft() - origin.topLeft() - area.topLeft(), popup->grab());
  return image;
}

ModalWindow::~ModalWindow() = default;

void SetModalHook(ModalHook hook) { g_hook = std::move(hook); }

bool RunModalHook(QWidget& window, ModalPages* pages) {
  if (!g_hook) return false;
  window.show();
  QCoreApplication::processEvents();
  ModalWindowDriver driver(window, pages);
  return g_hook(driver);
}

}  // namespace platform
