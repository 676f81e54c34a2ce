#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "core/quorvex_extension.h"
#include "platform/dialogs/controls.h"
#include "platform/dialogs/property_sheet.h"
#include "platform/settings_archive.h"

// Drives modal loops that the code under test runs itself (the sheet, the track dialog, message boxes,
// the file dialog): each step runs on the modal window in front once the previous step returned or a
// new modal window came up over it. Steps left over when the run ends count as a failure.
class ModalScript {
 public:
  using Step = std::function<void(QWidget* modal)>;

  ModalScript& Then(Step step) {
    m_state->steps.push_back(std::move(step));
    return *this;
  }

  // Runs body (which opens the first modal window) with the steps driving it.
  void Run(const std::function<void()>& body) {
    Poll(m_state);
    body();
    m_state->done = true;
    EXPECT_TRUE(m_state->steps.empty()) << m_state->steps.size()
                                        << " step(s) never ran: no modal window came up for them";
  }

 private:
  // Shared with the pending timers, which may outlive the script.
  struct State {
    std::deque<Step> steps;
    std::vector<QWidget*> running;
    bool done = false;
  };

  static void Poll(std::shared_ptr<State> state) {
    QTimer::singleShot(5, [state] {
      if (state->done) return;
      QWidget* modal = QApplication::activeModalWidget();
      const bool ready =
          modal != nullptr && modal->isVisible() && (state->running.empty() || state->running.back() != modal);
      if (!ready || state->steps.empty()) {
        Poll(state);
        return;
      }
      Step step = std::move(state->steps.front());
      state->steps.pop_front();
      Poll(state);
      state->running.push_back(modal);
      // Let the window settle (focus, layout) before acting on it, as a user would.
      QTest::qWait(10);
      step(modal);
      state->running.pop_back();
    });
  }

  std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Finds the widget that a dialog template gave the id.
inline QWidget* Control(QWidget* window, int id) {
  for (QWidget* child : window->findChildren<QWidget*>())
    if (platform::ControlId(child) == id) return child;
  return nullptr;
}

template <class Widget>
Widget* Control(QWidget* window, int id) {
  return dynamic_cast<Widget*>(Control(window, id));
}

// Stores the object's settings as the host's project file would hold them.
inline std::vector<std::uint8_t> ArchiveBytes(CQuorvexExtension& object) {
  platform::SettingsArchive archive;
  object.Serialize(archive);
  return archive.Bytes();
}

inline platform::CPropertySheet* Sheet(QWidget* modal) { return dynamic_cast<platform::CPropertySheet*>(modal); }

inline void Click(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton);
}

// Presses a key where the keyboard's focus is, as a user's key press arrives.
inline void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = QApplication::activeModalWidget();
  ASSERT_NE(target, nullptr) << "no window to type into";
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Lets test failures show Qt texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline void Type(const QString& text) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr) << "nothing has the focus";
  QTest::keyClicks(target, text);
}

// Answers the message box in front and returns its text.
inline QString Answer(QWidget* modal) {
  auto* box = dynamic_cast<QMessageBox*>(modal);
  EXPECT_NE(box, nullptr) << "expected a message box";
  if (box == nullptr) return {};
  QString text = box->text();
  box->accept();
  return text;
}
