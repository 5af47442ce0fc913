// A steady frame of 300 sprites and 30 labels: our own work (the frame step, the draw list and the vertices),
// everything before the graphics driver. Text is laid out once, before the measured frames.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/log.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/text.h"
#include "engine/time.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

std::unique_ptr<Host> g_host;

void BuildScene() {
  GameObject* root = MakeUiRoot("UI Root");
  for (int i = 0; i < 300; ++i) {
    Sprite* s = AddSprite(root, "S", "blocks", "block_" + std::to_string(i % 9), {48, 48}, i % 20);
    s->gameObject()->SetLocalPosition(-330 + float(i % 15) * 46, -600 + float(i / 15) * 60);
  }
  for (int i = 0; i < 30; ++i) {
    Label* l = AddLabel(root, "L", "Label " + std::to_string(i), 28, Color::White(), {200, 40}, 30);
    l->gameObject()->SetLocalPosition(-250 + float(i % 3) * 250, 600 - float(i / 3) * 48);
  }
}

void BM_SteadyFrame(benchmark::State& state) {
  if (!g_host) {
    SetLogQuietBelow(LogLevel::Warning);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    HostConfig config;
    config.headless = true;
    g_host = Host::Open(config, &error);
    if (!g_host) return state.SkipWithError(error.c_str());
    InitFonts();
    BuildScene();
    Engine::Get().Frame();
    g_host->Draw([](Renderer& r) { DrawWidgets(r); });  // rasterise art and text once
  }
  Renderer& renderer = g_host->renderer();
  int texts = 0;
  for (auto _ : state) {
    Time::deltaTime = Time::unscaledDeltaTime = 1.f / 60;
    Engine::Get().Frame();
    const int before = TextLayoutCount();
    renderer.Rehearse([](Renderer& r) { DrawWidgets(r); });
    texts += TextLayoutCount() - before;
  }
  state.counters["text_layouts"] = texts;
  state.counters["draw_calls"] = renderer.drawCalls;
  state.counters["driver_calls"] = renderer.driverCalls;
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sixfold
