// What a user waits for from the preview pane's "As published" view: from the switch until the page
// has painted (the first switch of the process starts the web engine), and one update after a value
// changed until the page has painted it, side by side with the canvas view's update, interleaved.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <algorithm>  // std::sort
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "bench/first_paint.h"
#include "core/quorvex_extension.h"
#include "platform/drawing/gui_application.h"
#include "resources/resource_ids.h"
#include "ui/plumora_dlg.h"
#include "ui/preview_pane.h"
#include "ui/property_editor.h"
#include "ui/published_view.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(benchmark::State& state, const std::string& name, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  state.counters[name + "_min"] = values.front();
  state.counters[name + "_med"] = values[values.size() / 2];
  state.counters[name + "_max"] = values.back();
}

// Opens the sheet with the pane and runs body on it once it has painted.
void OnSheet(const std::function<void(platform::CPropertySheet*, ui::PreviewPane*)>& body) {
  CQuorvexExtension object;
  AfterFirstPaint<CPlumoraDlg> shown([&](CPlumoraDlg* page) {
    platform::CPropertySheet* sheet = page->GetParentSheet();
    auto* pane = sheet->findChild<ui::PreviewPane*>();
    while (pane->DrawCount() == 0) QCoreApplication::processEvents();
    body(sheet, pane);
    sheet->reject();
  });
  SheetPreview preview;
  preview.paint = [&object](DeviceContext& dc, RECT rect, const PlayerSettings& settings) {
    object.DrawPreviewOf(dc, rect, settings);
  };
  preview.publish = [&object](const PlayerSettings& settings) { return object.PublishedPageOf(settings); };
  object.GetMinimumSize(preview.width, preview.height);
  ui::EditSettings(object.m_settings, nullptr, &preview);
}

// Runs change, then the event loop until the published page says it has painted.
Clock::duration TimeUntilShown(ui::PreviewPane* pane, const std::function<void()>& change) {
  bool shown = false;
  const Clock::time_point start = Clock::now();
  change();
  ui::PublishedView* view = pane->Published();
  view->m_fnShown = [&shown] { shown = true; };
  while (!shown) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  view->m_fnShown = nullptr;
  return Clock::now() - start;
}

// A fresh sheet each time, switched to "As published"; the first of the process starts the engine.
void BM_SwitchToPublished(benchmark::State& state) {
  platform::EnsureGuiApplication();
  std::vector<double> later;
  double first = -1;
  for (auto _ : state) {
    OnSheet([&](platform::CPropertySheet*, ui::PreviewPane* pane) {
      const double ms = Milliseconds(TimeUntilShown(pane, [pane] { pane->SetPublished(true); }));
      if (first < 0) {
        first = ms;
      } else {
        later.push_back(ms);
      }
      state.SetIterationTime(ms / 1000);
    });
  }
  state.counters["first_ms"] = first;
  if (!later.empty()) Report(state, "later_ms", later);
}
BENCHMARK(BM_SwitchToPublished)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// The padding stepped on the settings page, alternately with the pane on the canvas and on the page.
void BM_UpdateCanvasAndPublished(benchmark::State& state) {
  platform::EnsureGuiApplication();
  std::vector<double> canvas;
  std::vector<double> published;
  OnSheet([&](platform::CPropertySheet* sheet, ui::PreviewPane* pane) {
    sheet->SetActivePage(1);
    auto* padding = dynamic_cast<QLineEdit*>(sheet->GetPage(1)->GetDlgItem(IDC_PADDING));
    (void)TimeUntilShown(pane, [pane] { pane->SetPublished(true); });
    int step = 0;
    for (auto _ : state) {
      const QString text = QString::number(34 + (++step % 2));
      // The canvas view: until the pane has drawn and painted the change.
      pane->SetPublished(false);
      QCoreApplication::processEvents();
      const int before = pane->DrawCount();
      Clock::time_point start = Clock::now();
      padding->setText(text);
      while (pane->DrawCount() == before) QCoreApplication::processEvents();
      canvas.push_back(Milliseconds(Clock::now() - start));
      // Back to the page, settled on that value; then the next value, until the page has painted it.
      (void)TimeUntilShown(pane, [pane] { pane->SetPublished(true); });
      const QString next = QString::number(40 + (step % 2));
      const double ms = Milliseconds(TimeUntilShown(pane, [&] { padding->setText(next); }));
      published.push_back(ms);
      state.SetIterationTime(ms / 1000);
    }
  });
  Report(state, "canvas_ms", canvas);
  Report(state, "published_ms", published);
}
BENCHMARK(BM_UpdateCanvasAndPublished)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

const bool kOffscreen = [] {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return true;
}();

}  // namespace
