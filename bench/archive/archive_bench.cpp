// Storing and loading a widget's archive by playlist length. The store should give the same figure
// whatever the allocator keeps of freed memory; compare
//   build/bench_archive --benchmark_filter=Store
//   MALLOC_TOP_PAD_=67108864 build/bench_archive --benchmark_filter=Store
#include <benchmark/benchmark.h>

#include <cstdlib>  // std::getenv

#include "bench/spread.h"
#include "core/quorvex_extension.h"
#include "platform/settings_archive.h"

namespace {

// A widget whose playlist has n entries of a typical length (the default object has five).
void FillPlaylist(CQuorvexExtension& object, int n) {
  if (n < 0) return;
  object.m_settings.m_arrPlaylist.clear();
  for (int i = 0; i < n; ++i)
    object.m_settings.m_arrPlaylist.push_back(u"music/track-" + platform::Widen(std::to_string(i)) +
                                              u".mp3|A title of some length|An artist|covers/cover.jpg");
}

void StoreArchive(benchmark::State& state) {
  CQuorvexExtension object;
  FillPlaylist(object, static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    platform::SettingsArchive archive;
    object.Serialize(archive);
    bytes = archive.Bytes().size();
    benchmark::DoNotOptimize(archive.Bytes().data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void LoadArchive(benchmark::State& state) {
  CQuorvexExtension source;
  FillPlaylist(source, static_cast<int>(state.range(0)));
  platform::SettingsArchive stored;
  source.Serialize(stored);
  CQuorvexExtension target;
  for (auto _ : state) {
    platform::SettingsArchive archive(std::span<const std::uint8_t>(stored.Bytes()));
    target.Serialize(archive);
    benchmark::DoNotOptimize(target.m_settings.m_arrPlaylist.data());
  }
  state.counters["bytes"] = static_cast<double>(stored.Bytes().size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stored.Bytes().size()));
}

// -1 keeps the default object's five sample tracks. A fixed count (PLUMORA_BENCH_ITERATIONS) makes
// callgrind's instruction totals divisible into a figure per call, so it runs once.
void Register(benchmark::internal::Benchmark* b) {
  b->Arg(-1)->Arg(10)->Arg(1000)->Arg(100000);
  if (const char* n = std::getenv("PLUMORA_BENCH_ITERATIONS"))
    b->Iterations(std::atoi(n));
  else
    WithSpread(b);
}
BENCHMARK(StoreArchive)->Apply(Register);
BENCHMARK(LoadArchive)->Apply(Register);

}  // namespace
