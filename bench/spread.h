#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// Repeats a benchmark and reports its spread over the repetitions: min, median and max beside the
// mean and deviation that the library adds.
inline void WithSpread(benchmark::internal::Benchmark* b) {
  b->Repetitions(9)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}
