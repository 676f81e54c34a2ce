// What a user waits for when editing a long playlist: a sort by a click on a heading, the undo of
// Remove All and a letter typed in the filter box, each timed from the action until the list has been
// painted again. Goals for 20,000 rows: under 100 ms for the first two, under 30 ms for a letter.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "bench/first_paint.h"
#include "bench/spread.h"
#include "core/quorvex_extension.h"
#include "platform/drawing/gui_application.h"
#include "resources/resource_ids.h"
#include "ui/plumora_dlg.h"

namespace {

using Clock = std::chrono::steady_clock;

void AsWaited(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.3)->Arg(1000)->Arg(20000);
  WithSpread(b);
}

// A widget whose playlist holds n entries in no order of their titles.
void FillPlaylist(CQuorvexExtension& object, std::int64_t n) {
  StringList& playlist = object.m_settings.m_arrPlaylist;
  playlist.clear();
  for (std::int64_t i = 0; i < n; ++i) {
    const WideString number = platform::Widen(std::to_string((i * 7919) % n + 1));
    playlist.push_back(u"music/track-" + number + u".mp3|Title number " + number + u"|An artist|covers/cover.jpg");
  }
}

// Opens the sheet on n rows, runs prepare, then times act and the paint after it.
void TimeOnPage(benchmark::State& state, const std::function<void(CPlumoraDlg*)>& prepare,
                const std::function<void(CPlumoraDlg*)>& act) {
  platform::EnsureGuiApplication();
  for (auto _ : state) {
    CQuorvexExtension object;
    FillPlaylist(object, state.range(0));
    Clock::duration taken{};
    AfterFirstPaint<CPlumoraDlg> painted([&](CPlumoraDlg* page) {
      prepare(page);
      QCoreApplication::processEvents();
      const Clock::time_point start = Clock::now();
      act(page);
      page->m_listTracks.GetWidget()->viewport()->repaint();
      taken = Clock::now() - start;
      page->GetParentSheet()->reject();
    });
    object.Properties(nullptr);
    state.SetIterationTime(std::chrono::duration<double>(taken).count());
  }
}

QAction* PageAction(CPlumoraDlg* page, const QKeySequence& keys) {
  for (QAction* action : page->actions())
    if (action->shortcuts().contains(keys)) return action;
  return nullptr;
}

void BM_SortByTitle(benchmark::State& state) {
  TimeOnPage(
      state, [](CPlumoraDlg*) {},
      [](CPlumoraDlg* page) { emit page->m_listTracks.GetWidget()->header()->sectionClicked(1); });
}
BENCHMARK(BM_SortByTitle)->Apply(AsWaited);

void BM_UndoRemoveAll(benchmark::State& state) {
  TimeOnPage(
      state, [](CPlumoraDlg* page) { dynamic_cast<QAbstractButton*>(page->GetDlgItem(IDC_REMOVE_ALL))->click(); },
      [&](CPlumoraDlg* page) {
        PageAction(page, QKeySequence(Qt::CTRL | Qt::Key_Z))->trigger();
        if (page->m_listTracks.GetItemCount() != state.range(0)) state.SkipWithError("rows are missing");
      });
}
BENCHMARK(BM_UndoRemoveAll)->Apply(AsWaited);

// One more letter typed in the filter box, the rows filtered and painted again.
void BM_FilterKeystroke(benchmark::State& state) {
  QLineEdit* box = nullptr;
  TimeOnPage(
      state,
      [&](CPlumoraDlg* page) {
        box = page->findChild<QLineEdit*>(QStringLiteral("trackFilter"));
        box->setText(QStringLiteral("number 1"));
      },
      [&](CPlumoraDlg*) { box->setText(QStringLiteral("number 12")); });
}
BENCHMARK(BM_FilterKeystroke)->Apply(AsWaited);

// The sheet needs the application object before the first run; offscreen unless a display is asked for.
const bool kOffscreen = [] {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return true;
}();

}  // namespace
