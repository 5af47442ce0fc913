// Benchmarks of the ground floor.
#include <benchmark/benchmark.h>

#include "base/hash.h"

static void BM_StringHash(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sixfold::StringHash("chapter_12_stage_40"));
}
BENCHMARK(BM_StringHash);
