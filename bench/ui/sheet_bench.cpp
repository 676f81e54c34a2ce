// What a user waits for in the property sheet: from Properties until the start page is painted, and
// the first switch to the settings page, whose font list is filled from every installed face. Run
// with FONTCONFIG_FILE pointing at a scratch setup (bench/controls/font-faces makes one) to see how
// the switch grows with the number of faces.

#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>

#include <QAbstractButton>
#include <QApplication>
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
#include "ui/settings_page.h"

namespace {

using Clock = std::chrono::steady_clock;

void Cancel(platform::CPropertyPage* page) { page->GetParentSheet()->reject(); }

// Times what the user waits for, in milliseconds, with the spread of several runs, for a playlist of
// 5, 1,000 and 20,000 entries.
void AsWaited(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.3)->Arg(5)->Arg(1000)->Arg(20000);
  WithSpread(b);
}

// A widget whose playlist holds n entries of a typical length.
void FillPlaylist(CQuorvexExtension& object, std::int64_t n) {
  StringList& playlist = object.m_settings.m_arrPlaylist;
  playlist.clear();
  for (std::int64_t i = 0; i < n; ++i) {
    const WideString number = platform::Widen(std::to_string(i + 1));
    playlist.push_back(u"music/track-" + number + u".mp3|Title number " + number + u"|An artist|covers/cover.jpg");
  }
}

void BM_OpenSheetUntilFirstPagePainted(benchmark::State& state) {
  platform::EnsureGuiApplication();
  for (auto _ : state) {
    CQuorvexExtension object;
    FillPlaylist(object, state.range(0));
    Clock::time_point start;
    Clock::duration shown{};
    AfterFirstPaint<CPlumoraDlg> painted([&](CPlumoraDlg* page) {
      shown = Clock::now() - start;
      Cancel(page);
    });
    start = Clock::now();
    object.Properties(nullptr);
    state.SetIterationTime(std::chrono::duration<double>(shown).count());
  }
}
BENCHMARK(BM_OpenSheetUntilFirstPagePainted)->Apply(AsWaited);

void BM_FirstSwitchToSettingsPage(benchmark::State& state) {
  platform::EnsureGuiApplication();
  const FcFontSet* faces = FcConfigGetFonts(nullptr, FcSetSystem);
  int listed = 0;
  for (auto _ : state) {
    CQuorvexExtension object;
    FillPlaylist(object, state.range(0));
    Clock::time_point start;
    Clock::duration switched{};
    AfterFirstPaint<CSettingsPage> settingsPainted([&](CSettingsPage* page) {
      switched = Clock::now() - start;
      listed = page->m_cbFontName.count();
      Cancel(page);
    });
    AfterFirstPaint<CPlumoraDlg> startPainted([&](CPlumoraDlg* page) {
      start = Clock::now();
      page->GetParentSheet()->SetActivePage(1);
    });
    object.Properties(nullptr);
    state.SetIterationTime(std::chrono::duration<double>(switched).count());
  }
  state.counters["faces"] = faces ? faces->nfont : 0;
  state.counters["listed"] = listed;
}
BENCHMARK(BM_FirstSwitchToSettingsPage)->Apply(AsWaited);

// Removing many rows at once: every row selected, then Remove (or Remove All), timed from the click
// until the list is empty. Goal: under 100 ms for 20,000 rows.
void RemoveEveryRow(benchmark::State& state, int button) {
  platform::EnsureGuiApplication();
  for (auto _ : state) {
    CQuorvexExtension object;
    FillPlaylist(object, state.range(0));
    Clock::duration removed{};
    AfterFirstPaint<CPlumoraDlg> painted([&](CPlumoraDlg* page) {
      page->m_listTracks.GetWidget()->selectAll();
      auto* remove = dynamic_cast<QAbstractButton*>(page->GetDlgItem(button));
      const Clock::time_point start = Clock::now();
      remove->click();
      removed = Clock::now() - start;
      if (page->m_listTracks.GetItemCount() != 0) state.SkipWithError("rows are left");
      Cancel(page);
    });
    object.Properties(nullptr);
    state.SetIterationTime(std::chrono::duration<double>(removed).count());
  }
}

void BM_RemoveSelectedRows(benchmark::State& state) { RemoveEveryRow(state, IDC_REMOVE_TRACK); }
BENCHMARK(BM_RemoveSelectedRows)->Apply(AsWaited);

void BM_RemoveAllRows(benchmark::State& state) { RemoveEveryRow(state, IDC_REMOVE_ALL); }
BENCHMARK(BM_RemoveAllRows)->Apply(AsWaited);

// The sheet needs the application object before the first run; offscreen unless a display is asked for.
const bool kOffscreen = [] {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return true;
}();

}  // namespace
