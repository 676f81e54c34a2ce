#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

// Runs a step once the paint pass that first paints a page of type Page has finished.
template <class Page>
class AfterFirstPaint : public QObject {
 public:
  explicit AfterFirstPaint(std::function<void(Page*)> step) : m_step(std::move(step)) {
    qApp->installEventFilter(this);
  }
  ~AfterFirstPaint() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_bDone && event->type() == QEvent::Paint) {
      if (auto* page = dynamic_cast<Page*>(watched)) {
        m_bDone = true;
        QTimer::singleShot(0, this, [this, page] { m_step(page); });
      }
    }
    return false;
  }

 private:
  std::function<void(Page*)> m_step;
  bool m_bDone = false;
};
