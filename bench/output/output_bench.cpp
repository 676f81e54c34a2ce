// The page texts against copying the same number of bytes, measured in the same run; the markup by
// playlist length, doubling up to 40,000 entries, so that ns_per_char shows whether it stays linear.
//   bench_output --benchmark_filter=BM_Get
// Instruction counts: the Fixed benchmarks run a fixed number of calls, for example
//   valgrind --tool=callgrind bench_output --benchmark_filter='BM_FixedGetHtml/500/'
// and callgrind_annotate --inclusive=yes gives the count of CQuorvexExtension::GetHtml for 100 calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>  // std::memcpy
#include <memory>
#include <vector>

#include "bench/spread.h"
#include "core/quorvex_extension.h"
#include "output/html_escape.h"
#include "settings/value_format.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns the seconds one memcpy of bytes takes, from enough copies to last about 20 ms.
double MemcpySeconds(std::size_t bytes) {
  std::vector<char> from(bytes, 'x');
  std::vector<char> to(bytes);
  std::size_t copies = 0;
  Clock::time_point start = Clock::now();
  Clock::duration elapsed{};
  do {
    for (int i = 0; i < 64; ++i) {
      std::memcpy(to.data(), from.data(), bytes);
      benchmark::DoNotOptimize(to.data());
      benchmark::ClobberMemory();
    }
    copies += 64;
    elapsed = Clock::now() - start;
  } while (elapsed < std::chrono::milliseconds(20));
  return std::chrono::duration<double>(elapsed).count() / static_cast<double>(copies);
}

std::unique_ptr<CQuorvexExtension> ObjectWithPlaylist(int entries) {
  auto object = std::make_unique<CQuorvexExtension>();
  StringList folders = {u"mp3|Media", u"jpg|images", u"css|css", u"js|js"};
  object->SetPublishFolders(folders);
  object->SetSharedFolder(u"assets/");
  if (entries >= 0) {
    StringList& playlist = object->m_settings.m_arrPlaylist;
    playlist.clear();
    for (int i = 0; i < entries; ++i) {
      WideString n = FormatInteger(i);
      playlist.push_back(u"C:\\Music\\Track " + n + u".mp3|Title & Name " + n + u"|Artist " + n +
                         u"|C:\\Covers\\cover" + n + u".jpg");
    }
  }
  return object;
}

// Times text() per call, then reports characters, time per character and the ratio to memcpy.
template <typename Text>
void Measure(benchmark::State& state, Text text) {
  std::size_t chars = 0;
  Clock::time_point start = Clock::now();
  for (auto _ : state) {
    WideString out = text();
    chars = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  double perCall =
      std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  double copy = MemcpySeconds(chars * sizeof(char16_t));
  state.counters["chars"] = static_cast<double>(chars);
  state.counters["ns_per_char"] = perCall * 1e9 / static_cast<double>(chars);
  state.counters["memcpy_ns"] = copy * 1e9;
  state.counters["x_memcpy"] = perCall / copy;
}

void BM_GetHtml(benchmark::State& state) {
  auto object = ObjectWithPlaylist(static_cast<int>(state.range(0)));
  Measure(state, [&] { return object->GetHtml(u""); });
}
// The five sample tracks of a new object, no entries, then 625 entries doubling up to 40,000.
void PlaylistLengths(benchmark::internal::Benchmark* b) {
  b->Arg(-1)->Arg(0);
  for (int n = 625; n <= 40000; n *= 2) b->Arg(n);
  WithSpread(b);
}
BENCHMARK(BM_GetHtml)->Apply(PlaylistLengths);

void BM_GetCSS(benchmark::State& state) {
  CQuorvexExtension object;
  Measure(state, [&] { return object.GetCSS(); });
}
BENCHMARK(BM_GetCSS)->Apply(WithSpread);

void BM_GetBreakPointCSS(benchmark::State& state) {
  CQuorvexExtension object;
  Measure(state, [&] { return object.GetBreakPointCSS(0, 0, -1, 0); });
}
BENCHMARK(BM_GetBreakPointCSS)->Apply(WithSpread);

void BM_EscapeHtml(benchmark::State& state) {
  WideString text;
  for (int i = 0; i < 100; ++i) text += u"Rock & Roll <live> \"at\" Joe's, ";
  Measure(state, [&] { return EscapeHtml(text); });
}
BENCHMARK(BM_EscapeHtml)->Apply(WithSpread);

// Fixed iteration counts for instruction counts under callgrind (--benchmark_filter=Fixed).
void BM_FixedGetHtml(benchmark::State& state) {
  auto object = ObjectWithPlaylist(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(object->GetHtml(u""));
}
BENCHMARK(BM_FixedGetHtml)->Arg(-1)->Arg(0)->Arg(500)->Iterations(100);

void BM_FixedGetCSS(benchmark::State& state) {
  CQuorvexExtension object;
  for (auto _ : state) benchmark::DoNotOptimize(object.GetCSS());
}
BENCHMARK(BM_FixedGetCSS)->Iterations(100);

void BM_FixedGetBreakPointCSS(benchmark::State& state) {
  CQuorvexExtension object;
  for (auto _ : state) benchmark::DoNotOptimize(object.GetBreakPointCSS(0, 0, -1, 0));
}
BENCHMARK(BM_FixedGetBreakPointCSS)->Iterations(100);

}  // namespace
