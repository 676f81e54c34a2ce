// What a user waits for from the property sheet's preview pane: one update of the pane after a value
// changed, from the change until the pane has painted, at the smallest and at a large placed size,
// with the sample playlist and with 20,000 tracks; and opening the sheet with the pane side by side
// with opening it without, interleaved in one run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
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

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Waits until the preview pane beside page, when there is one, has painted.
void WaitForPane(CPlumoraDlg* page) {
  auto* pane = page->GetParentSheet()->findChild<ui::PreviewPane*>();
  while (pane != nullptr && pane->DrawCount() == 0) QCoreApplication::processEvents();
}

void AddTracks(CQuorvexExtension& object, int tracks) {
  if (tracks <= static_cast<int>(object.m_settings.m_arrPlaylist.size())) return;
  object.m_settings.m_arrPlaylist.clear();
  for (int i = 0; i < tracks; ++i) {
    const std::u16string n(platform::FromUtf8(std::to_string(i)));
    object.m_settings.m_arrPlaylist.push_back(u"/home/you/Music/track" + n + u".mp3|Track " + n + u"|Artist " + n +
                                              u"|/home/you/Music/cover" + n + u".jpg");
  }
}

// Changes a value, then lets the event loop run until the pane has painted the new drawing.
Clock::duration TimeUntilPainted(ui::PreviewPane* pane, const std::function<void()>& change) {
  const int before = pane->DrawCount();
  const Clock::time_point start = Clock::now();
  change();
  while (pane->DrawCount() == before) QCoreApplication::processEvents();
  return Clock::now() - start;
}

void Spread(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true);
  b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
  b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

// Lets the page finish filling in what it reads in the background (lengths, covers): the updates
// measured are the ones a user makes, not the list's own.
void WaitUntilRowsSettle(QTreeWidget* list) {
  Clock::time_point changed = Clock::now();
  const QMetaObject::Connection watch =
      QObject::connect(list->model(), &QAbstractItemModel::dataChanged, [&changed] { changed = Clock::now(); });
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
  while (Clock::now() - changed < std::chrono::milliseconds(300) && Clock::now() < giveUp)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  QObject::disconnect(watch);
}

// Opens the sheet on a widget placed at width x height with that many tracks, with the preview pane
// or without it, and runs body on it.
void OnSheet(int width, int height, int tracks, bool withPane,
             const std::function<void(CPlumoraDlg*, ui::PreviewPane*)>& body) {
  CQuorvexExtension object;
  AddTracks(object, tracks);
  AfterFirstPaint<CPlumoraDlg> shown([&](CPlumoraDlg* page) {
    WaitForPane(page);
    platform::CPropertySheet* sheet = page->GetParentSheet();
    WaitUntilRowsSettle(page->m_listTracks.GetWidget());
    body(page, sheet->findChild<ui::PreviewPane*>());
    sheet->reject();
  });
  SheetPreview preview;
  preview.paint = [&object](DeviceContext& dc, RECT rect, const PlayerSettings& settings) {
    object.DrawPreviewOf(dc, rect, settings);
  };
  preview.width = width;
  preview.height = height;
  ui::EditSettings(object.m_settings, nullptr, withPane ? &preview : nullptr);
}

// A number stepped on the settings page: the padding, one up, one down.
void BM_PaneUpdateAfterANumberChanged(benchmark::State& state) {
  platform::EnsureGuiApplication();
  OnSheet(state.range(0), state.range(1), state.range(2), true, [&](CPlumoraDlg* page, ui::PreviewPane* pane) {
    platform::CPropertySheet* sheet = page->GetParentSheet();
    sheet->SetActivePage(1);
    auto* padding = dynamic_cast<QLineEdit*>(sheet->GetPage(1)->GetDlgItem(IDC_PADDING));
    int step = 0;
    for (auto _ : state) {
      const QString text = QString::number(34 + (++step % 2));
      state.SetIterationTime(
          std::chrono::duration<double>(TimeUntilPainted(pane, [&] { padding->setText(text); })).count());
    }
  });
}
BENCHMARK(BM_PaneUpdateAfterANumberChanged)
    ->ArgNames({"w", "h", "tracks"})
    ->Args({320, 340, 5})
    ->Args({960, 1440, 5})
    ->Args({320, 340, 20000})
    ->Args({960, 1440, 20000})
    ->Apply(Spread);

// Another track selected on the playlist page, near the top, then near the end of the list: until the
// pane has painted, and (pane 0, the floor) until the list alone has.
void BM_PaneUpdateAfterATrackSelected(benchmark::State& state) {
  platform::EnsureGuiApplication();
  const bool withPane = state.range(3) != 0;
  OnSheet(state.range(0), state.range(1), state.range(2), withPane, [&](CPlumoraDlg* page, ui::PreviewPane* pane) {
    QTreeWidget* list = page->m_listTracks.GetWidget();
    const int count = list->topLevelItemCount();
    int step = 0;
    for (auto _ : state) {
      const int row = (++step % 2) ? 1 : count - 2;
      const auto select = [&] { list->setCurrentItem(list->topLevelItem(row)); };
      Clock::duration waited{};
      if (pane != nullptr) {
        waited = TimeUntilPainted(pane, select);
      } else {
        const Clock::time_point start = Clock::now();
        select();
        QCoreApplication::processEvents();
        waited = Clock::now() - start;
      }
      state.SetIterationTime(std::chrono::duration<double>(waited).count());
    }
  });
}
BENCHMARK(BM_PaneUpdateAfterATrackSelected)
    ->ArgNames({"w", "h", "tracks", "pane"})
    ->Args({320, 340, 5, 1})
    ->Args({320, 340, 5, 0})
    ->Args({960, 1440, 5, 1})
    ->Args({320, 340, 20000, 1})
    ->Args({320, 340, 20000, 0})
    ->Args({960, 1440, 20000, 1})
    ->Apply(Spread);

// From the call until the start page (and the pane) have painted, with and without the pane, in
// alternating order; the reported time is the pane's, the counters give both and their difference.
void BM_OpenSheetWithAndWithoutPane(benchmark::State& state) {
  platform::EnsureGuiApplication();
  std::vector<double> plain;
  std::vector<double> withPane;
  auto open = [](bool pane) {
    CQuorvexExtension object;
    PlayerSettings settings = object.m_settings;
    Clock::time_point start;
    Clock::duration shown{};
    AfterFirstPaint<CPlumoraDlg> painted([&](CPlumoraDlg* page) {
      WaitForPane(page);
      shown = Clock::now() - start;
      page->GetParentSheet()->reject();
    });
    SheetPreview preview;
    preview.paint = [&object](DeviceContext& dc, RECT rect, const PlayerSettings& s) {
      object.DrawPreviewOf(dc, rect, s);
    };
    object.GetMinimumSize(preview.width, preview.height);
    start = Clock::now();
    ui::EditSettings(settings, nullptr, pane ? &preview : nullptr);
    return Milliseconds(shown);
  };
  bool paneFirst = false;
  for (auto _ : state) {
    paneFirst = !paneFirst;
    double a = open(paneFirst);
    double b = open(!paneFirst);
    if (!paneFirst) std::swap(a, b);
    withPane.push_back(a);
    plain.push_back(b);
    state.SetIterationTime(a / 1000);
  }
  auto report = [&state](const char* name, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    state.counters[std::string(name) + "_min"] = values.front();
    state.counters[std::string(name) + "_med"] = values[values.size() / 2];
    state.counters[std::string(name) + "_max"] = values.back();
  };
  std::vector<double> extra;
  for (size_t i = 0; i < plain.size(); ++i) extra.push_back(withPane[i] - plain[i]);
  report("plain_ms", plain);
  report("pane_ms", withPane);
  report("extra_ms", extra);
}
BENCHMARK(BM_OpenSheetWithAndWithoutPane)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

// The sheet needs the application object before the first run; offscreen unless a display is asked for.
const bool kOffscreen = [] {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return true;
}();

}  // namespace
