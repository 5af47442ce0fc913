// Benchmarks of the stage generator: every stage of normal play, timed one by one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "base/log.h"
#include "core/model/chapter_list.h"
#include "core/model/map_creator.h"

namespace {
struct StageRef {
  const sixfold::ChapterList::Chapter* chapter;
  int32_t stage;
};

std::vector<StageRef> AllStages() {
  std::vector<StageRef> stages;
  for (const auto& chapter : sixfold::ChapterList::Get())
    for (int32_t s = 1; s <= chapter->AllStageCount(); ++s) stages.push_back({chapter.get(), s});
  return stages;
}

// Each iteration generates the next stage. A stage's cost is the least of its runs, so that a preempted run
// on a shared machine does not pass for a slow stage; the counters give the median and the worst stage.
void BM_StageGeneration(benchmark::State& state) {
  sixfold::SetLogQuietBelow(sixfold::LogLevel::Exception);  // the generator's notices are not measured
  const std::vector<StageRef> stages = AllStages();
  std::vector<double> best(stages.size(), 1e30);
  sixfold::MapCreator creator;
  size_t next = 0;
  for (auto _ : state) {
    const StageRef& ref = stages[next];
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(creator.CreateStage(*ref.chapter, ref.stage));
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    best[next] = std::min(best[next], us);
    next = (next + 1) % stages.size();
  }
  std::vector<double> measured;
  for (double us : best)
    if (us < 1e30) measured.push_back(us);
  std::sort(measured.begin(), measured.end());
  state.counters["median_us"] = measured[measured.size() / 2];
  state.counters["worst_us"] = measured.back();
  state.counters["stages"] = double(measured.size());
}
BENCHMARK(BM_StageGeneration)->Iterations(6400 * 5)->Unit(benchmark::kMicrosecond);

// The first stage alone, the one every new player meets.
void BM_StageGenerationFirst(benchmark::State& state) {
  const auto* chapter = sixfold::ChapterList::GetChapter(1);
  sixfold::MapCreator creator;
  for (auto _ : state) benchmark::DoNotOptimize(creator.CreateStage(*chapter, 1));
}
BENCHMARK(BM_StageGenerationFirst)->Unit(benchmark::kMicrosecond);
}  // namespace
