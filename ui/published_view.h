#pragma once

#include <QSize>
#include <QString>
#include <functional>

#include "contract/editor_part.h"  // PublishedPage

class QWidget;

namespace ui {

// The published page itself, shown in a web engine: a part of its own (libplumora_web_view.so beside
// the editor), loaded when the pane's "As published" view is first shown, so that the sheet, the canvas
// view and everything else start without the web engine.
class PublishedView {
 public:
  virtual ~PublishedView() = default;

  // The widget that shows the page.
  virtual QWidget* Widget() = 0;
  // Shows page with the widget at its placed size: loads it the first time, and afterwards replaces
  // only the widget's rules and, when it changed, its markup in the loaded page, so nothing flashes.
  virtual void Show(const PublishedPage& page, QSize placed) = 0;
  // Scales the page by factor (1 shows it at its actual size).
  virtual void SetZoom(double factor) = 0;
  // Runs script in the page and hands its result, as JSON text, to done; for tests.
  virtual void Evaluate(const QString& script, std::function<void(const QString& json)> done) = 0;
  // How often the page itself was loaded, and how often the widget in it was replaced.
  virtual int LoadCount() const = 0;
  virtual int UpdateCount() const = 0;
  // Called once the page has loaded, and after every update once the page has taken it.
  std::function<void()> m_fnShown;
};

// Makes the view inside parent, loading its part on the first call; null, with the reason in error,
// when the part or the web engine cannot be loaded.
PublishedView* CreatePublishedView(QWidget* parent, QString* error = nullptr);

// The part's file and the function it answers with a new view.
inline constexpr char kPublishedViewFile[] = "libplumora_web_view.so";
inline constexpr char kPublishedViewEntry[] = "PlumoraCreatePublishedView";

}  // namespace ui
