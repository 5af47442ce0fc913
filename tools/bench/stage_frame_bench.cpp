// The stage's own work: a frame of dragging a piece over the largest board, and the frames of loading a
// stage.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "base/log.h"
#include "core/model/chapter_list.h"
#include "core/model/game_info.h"
#include "core/model/map_creator.h"
#include "core/stage/game_manager.h"
#include "core/stage/stage_templates.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "engine/time.h"
#include "screens/main_scene/popup_eyecatch.h"
#include "ui/popups/common_popups.h"
#include "widgets/touch.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// Opened by the first benchmark that runs and shared by the later ones.
std::unique_ptr<Host> g_host;
// Not owned here: the component belongs to an object under the UI root.
GameManager* g_stage = nullptr;

// Moves the clocks by a fixed sixtieth of a second, however long the frame really took, so that
// animations advance alike on every machine. The input frame is closed after the engine's step,
// which has to see its events first.
void Frame(bool draw) {
  Time::deltaTime = Time::unscaledDeltaTime = 1.f / 60;
  Time::time += 1.0 / 60, Time::realtime += 1.0 / 60;
  Engine::Get().Frame();
  Input::EndFrame();
  if (draw) {
    g_host->renderer().Rehearse([](Renderer& r) { DrawWidgets(r); });
  }
}

// Called at the start of each benchmark function, which the library may run several times, so only
// the first success does the work. On false the state is already marked as skipped and the caller
// must return.
bool SetUp(benchmark::State& state) {
  if (g_host) return true;
  SetLogQuietBelow(LogLevel::Error);
  // The last argument of 0 keeps a driver already chosen in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  DeviceFacts::reachable = false;
  std::string error;
  HostConfig config;
  config.headless = true;
  g_host = Host::Open(config, &error);
  if (!g_host) {
    state.SkipWithError(error.c_str());
    return false;
  }
  InitFonts();
  auto input = std::make_unique<GameObject>("TouchInput");
  input->KeepAcrossScenes();
  Engine::Get().AdoptRoot(std::move(input))->AddComponent<TouchInput>();
  RegisterCommonPopups();
  RegisterEyeCatchTemplate();
  RegisterStageTemplates();
  Engine::Get().RegisterTemplate("Prefabs/BackgroundHexa",
                                 [] { return std::make_unique<GameObject>("Hexa"); });
  g_stage = BuildInGameRoot(MakeUiRoot("UI Root"))->GetComponent<GameManager>();
  return true;
}

// The stage with the most open cells.
void ChooseLargest() {
  // Starting at -1 lets the first map win whatever its count. On a tie the earlier map stays.
  int bestCells = -1, bestChapter = 1, bestIndex = 0;
  for (int id : ChapterList::GetChapterIdList()) {
    const auto* chapter = ChapterList::GetChapter(id);
    if (id % 10 != 0) continue;  // a sample of the late chapters is enough to find a full board
    // The index counts from 0 and the stage number from 1, so 60 is stage 61. A chapter of 60
    // stages or fewer adds nothing.
    for (int i = 60; i < chapter->AllStageCount(); ++i) {
      MapCreator creator;
      const MapData map = creator.CreateMapByData(*chapter->GetMapData(i), i + 1);
      int cells = 0;
      for (int x = 0; x < map.MapWidth(); ++x)
        for (int y = 0; y < map.MapHeight(); ++y) cells += map.GetAt(x, y) != 0;
      if (cells > bestCells) bestCells = cells, bestChapter = id, bestIndex = i;
    }
  }
  GameInfo::ChooseNormalStage(*ChapterList::GetChapter(bestChapter), bestIndex);
}

// Presses one tray piece before the timed loop and holds it throughout, so that each iteration is
// a frame in the middle of a drag.
void BM_DragFrameOnTheLargestBoard(benchmark::State& state) {
  if (!SetUp(state)) return;
  ChooseLargest();
  // The wait below runs at least 5 frames, so that a cover not yet there is not taken for one that
  // has gone, and at most 600, ten seconds of game time, so that it cannot go on for ever.
  g_stage->SceneInit();
  // The stage takes touches once the cover that opens it has gone.
  for (int i = 0; i < 5 || (i < 600 && Engine::Get().FindComponent<EyeCatchPopup>()); ++i) Frame(true);
  // One real draw, so that pictures made on first use are not charged to the measured frames.
  g_host->Draw([](Renderer& r) { DrawWidgets(r); });
  const int id = GameInfo::CurrentMapData->GetPieceIdList().back();
  BlockController* tray = nullptr;
  // Looks the piece's controller up by its id rather than trusting its place in the pool.
  for (int i = 0; i < int(GameInfo::CurrentMapData->GetPieceIdList().size()); ++i)
    if (auto* c = g_stage->m_fieldPieceControllerPool->GetDirectComponent<BlockController>(i); c->Id() == id)
      tray = c;
  // The press has to land on the piece, so it aims at one of its blocks, turned from world to
  // screen position.
  const Vec2 start = Screen::WorldToScreen(tray->ActiveBlocks().front()->gameObject()->WorldPosition());
  Input::PointerMove(0, start);
  Input::PointerDown(0, start);
  // One frame outside the timing takes in the press.
  Frame(true);
  float t = 0;
  double frameUs = 0, drawUs = 0;
  for (auto _ : state) {
    // At 0.05 a frame, one round takes about 126 frames and covers x 160 to 560 and y 350 to 650
    // in pixels.
    t += 0.05f;
    Input::PointerMove(0, {360 + 200 * std::sin(t), 500 + 150 * std::cos(t)});  // wandering over the board
    const auto a = std::chrono::steady_clock::now();
    // Not drawn here, so that the engine's step (a to b) and the drawing (b to c) are timed apart.
    Frame(false);
    const auto b = std::chrono::steady_clock::now();
    g_host->renderer().Rehearse([](Renderer& r) { DrawWidgets(r); });
    const auto c = std::chrono::steady_clock::now();
    frameUs += std::chrono::duration<double, std::micro>(b - a).count();
    drawUs += std::chrono::duration<double, std::micro>(c - b).count();
  }
  state.counters["frame_us"] = frameUs / double(state.iterations());
  state.counters["draw_us"] = drawUs / double(state.iterations());
  // Lets go of the piece, or the next run of this function would begin with the finger still down.
  Input::PointerUp(0, start);
  Frame(false);
}
BENCHMARK(BM_DragFrameOnTheLargestBoard)->Unit(benchmark::kMicrosecond);

// The longest frame while a stage loads (generation, layout and the first draw of new pictures).
void BM_LoadStageWorstFrame(benchmark::State& state) {
  if (!SetUp(state)) return;
  int stage = 0;
  double worst = 0;
  for (auto _ : state) {
    // Chapters go up one by one while the stage index jumps by 7: 0, 7, 14, and after 77 round to
    // 4. As 7 and 80 share no factor, 80 loads pass before an index repeats.
    GameInfo::ChooseNormalStage(*ChapterList::GetChapter(1 + stage % 80), (stage * 7) % 80);
    ++stage;
    const auto begin = std::chrono::steady_clock::now();
    g_stage->SceneInit();
    for (int i = 0; i < 4; ++i) {
      const auto frameStart = std::chrono::steady_clock::now();
      Frame(true);
      // Keeps the slowest single frame of all loads, not a mean. SceneInit runs before the frame's
      // clock starts and shows only in the benchmark's own time.
      worst = std::max(
          worst,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count());
    }
    (void)begin;
  }
  state.counters["worst_frame_ms"] = worst;
}
// The fixed count makes each run load the same 40 stages, one from each of chapters 1 to 40, so
// worst frames can be compared between runs.
BENCHMARK(BM_LoadStageWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
}  // namespace sixfold
