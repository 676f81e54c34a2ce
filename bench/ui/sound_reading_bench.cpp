// Whether the playlist stays responsive while the sound of 1,000 tracks is read in the background:
// key presses (Down, Up) reach the list from another thread every 25 ms, as a user's keys arrive
// whatever the sheet is doing, and each is timed from its arrival until the list has handled it and
// painted itself again. Each run times presses first with nothing being read (idle_*), then while the
// 1,000 generated tracks are read from an empty cache (busy_*), so both see the same machine. The
// goal: no press answered later than 50 ms (busy_max_ms, over_50ms). The argument adds rows that have
// nothing to read (addresses on the web) after the tracks, for a long list.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/first_paint.h"
#include "bench/run_program.h"
#include "bench/spread.h"
#include "core/quorvex_extension.h"
#include "platform/drawing/gui_application.h"
#include "ui/plumora_dlg.h"
#include "ui/track_list_editor.h"
#include "ui/track_sound_reader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTracks = 1000;
constexpr auto kPressEvery = std::chrono::milliseconds(25);
constexpr auto kIdleFor = std::chrono::seconds(2);

const std::string& Folder() {
  static const std::string folder = MakeScratchFolder("plumora-sound");
  return folder;
}

// Writes a mono 16-bit WAV file of two seconds at 22,050 Hz: a tone whose level and pitch differ by
// track, so that no two files are alike.
void WriteTrack(const std::string& path, int index) {
  constexpr int kRate = 22050;
  constexpr int kSamples = 2 * kRate;
  std::vector<std::int16_t> samples(kSamples);
  const double amplitude = 3000.0 + 25.0 * index;
  const double frequency = 110.0 + index;
  for (int i = 0; i < kSamples; ++i)
    samples[static_cast<std::size_t>(i)] =
        static_cast<std::int16_t>(amplitude * std::sin(2 * 3.14159265358979 * frequency * i / kRate));
  auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t bytes = kSamples * 2;
  out.write("RIFF", 4);
  u32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(out, 16);
  u16(out, 1);
  u16(out, 1);
  u32(out, kRate);
  u32(out, kRate * 2);
  u16(out, 2);
  u16(out, 16);
  out.write("data", 4);
  u32(out, bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
  return values[std::min(at, values.size() - 1)];
}

// Times the key presses that a thread of its own posts to the list: from the moment one is posted
// until the list has handled it and painted.
class PressTimer : public QObject {
 public:
  explicit PressTimer(QTreeWidget* list) : m_pList(list) { list->installEventFilter(this); }
  ~PressTimer() override { StopPressing(); }

  void StartPressing() {
    m_bPressing = true;
    m_thread = std::thread([this] {
      for (bool down = true; m_bPressing; down = !down) {
        auto* press = new QKeyEvent(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        {
          const std::lock_guard lock(m_mutex);
          m_posted.push_back(Clock::now());
        }
        QCoreApplication::postEvent(m_pList, press);
        std::this_thread::sleep_for(kPressEvery);
      }
    });
  }
  void StopPressing() {
    m_bPressing = false;
    if (m_thread.joinable()) m_thread.join();
  }
  // The latencies, in milliseconds, measured since the last call.
  std::vector<double> Take() {
    const std::lock_guard lock(m_mutex);
    std::vector<double> taken;
    taken.swap(m_latencies);
    return taken;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != m_pList || event->type() != QEvent::KeyPress || m_bInside) return false;
    m_bInside = true;
    QCoreApplication::sendEvent(m_pList, event);
    m_pList->viewport()->repaint();
    m_bInside = false;
    const Clock::time_point now = Clock::now();
    const std::lock_guard lock(m_mutex);
    if (!m_posted.empty()) {
      m_latencies.push_back(std::chrono::duration<double, std::milli>(now - m_posted.front()).count());
      m_posted.erase(m_posted.begin());
    }
    return true;
  }

 private:
  QTreeWidget* m_pList;
  std::atomic<bool> m_bPressing{false};
  bool m_bInside = false;
  std::thread m_thread;
  std::mutex m_mutex;
  std::vector<Clock::time_point> m_posted;
  std::vector<double> m_latencies;
};

void Wait(const std::function<bool()>& done, std::chrono::seconds most) {
  const Clock::time_point end = Clock::now() + most;
  while (!done() && Clock::now() < end) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void BM_KeysWhileReadingSound(benchmark::State& state) {
  platform::EnsureGuiApplication();
  StringList playlist;
  for (int i = 0; i < kTracks; ++i) {
    const std::string path = Folder() + "/track-" + std::to_string(i) + ".wav";
    if (!fs::exists(path)) WriteTrack(path, i);
    playlist.push_back(platform::FromUtf8(path) + u"|Track " + platform::Widen(std::to_string(i)) + u"||");
  }
  for (std::int64_t i = 0; i < state.range(0); ++i)
    playlist.push_back(u"https://music.example/" + platform::Widen(std::to_string(i)) + u".mp3|On the web||");
  setenv("XDG_DATA_HOME", (Folder() + "/data").c_str(), 1);
  std::vector<double> idle;
  std::vector<double> busy;
  double reading = 0;
  for (auto _ : state) {
    fs::remove_all(Folder() + "/data");
    CQuorvexExtension object;
    object.m_settings.m_arrPlaylist = playlist;
    bool read = false;
    AfterFirstPaint<CPlumoraDlg> painted([&](CPlumoraDlg* page) {
      QTreeWidget* list = page->m_listTracks.GetWidget();
      TrackSoundReader* reader = nullptr;
      for (QObject* child : list->children())
        if (auto* editor = dynamic_cast<TrackListEditor*>(child)) reader = editor->SoundReader();
      list->setFocus();
      list->setCurrentItem(list->topLevelItem(0));
      PressTimer timer(list);
      timer.StartPressing();
      const Clock::time_point idleEnd = Clock::now() + kIdleFor;
      Wait([&] { return Clock::now() >= idleEnd; }, std::chrono::seconds(5));
      const std::vector<double> quiet = timer.Take();
      idle.insert(idle.end(), quiet.begin(), quiet.end());
      // Switched on as the waveform switch does when the page comes back.
      const Clock::time_point start = Clock::now();
      reader->SetEnabled(true);
      Wait([&] { return reader->Busy(); }, std::chrono::seconds(5));
      Wait([&] { return !reader->Busy(); }, std::chrono::seconds(300));
      reading += std::chrono::duration<double>(Clock::now() - start).count();
      read = !reader->Busy();
      timer.StopPressing();
      QCoreApplication::processEvents();
      const std::vector<double> loaded = timer.Take();
      busy.insert(busy.end(), loaded.begin(), loaded.end());
      page->GetParentSheet()->reject();
    });
    object.Properties(nullptr);
    if (!read) {
      state.SkipWithError("the tracks were not read in time");
      return;
    }
    state.SetIterationTime(Percentile(busy, 1.0) / 1000);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["idle_p50_ms"] = Percentile(idle, 0.5);
  state.counters["idle_max_ms"] = Percentile(idle, 1.0);
  state.counters["busy_p50_ms"] = Percentile(busy, 0.5);
  state.counters["busy_p99_ms"] = Percentile(busy, 0.99);
  state.counters["busy_max_ms"] = Percentile(busy, 1.0);
  state.counters["over_50ms"] =
      static_cast<double>(std::count_if(busy.begin(), busy.end(), [](double ms) { return ms > 50; }));
  state.counters["presses"] = static_cast<double>(busy.size());
  state.counters["read_s"] = reading / iterations;
}
BENCHMARK(BM_KeysWhileReadingSound)
    ->Arg(0)
    ->Arg(19000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Apply(WithSpread);

// The sheet needs the application object before the first run; offscreen unless a display is asked for.
const bool kOffscreen = [] {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return true;
}();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (Folder().empty()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(Folder());
  return 0;
}
