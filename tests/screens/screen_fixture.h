// A headless frame loop with the game's templates, fresh stores and an empty wallet, for the screens' tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "base/settings_store.h"
#include "core/model/stage_info.h"
#include "core/records/player_info.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "net/store/guarded_store.h"
#include "screens/scenes.h"
#include "ui/hub/input_events.h"
#include "widgets/touch.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {

struct ScreenFixture : testing::Test {
  std::unique_ptr<Host> host;
  std::unique_ptr<SettingsStore> settings = SettingsStore::InMemory();
  std::unique_ptr<GuardedStore> store;
  GameObject* uiRoot = nullptr;

  void SetUp() override {
    DeviceFacts::reachable = false;  // the screens play offline: nothing connects
    SettingsStore::SetCurrent(settings.get());
    store = std::make_unique<GuardedStore>(*settings, "device");
    GuardedStore::SetCurrent(store.get());
    PlayerInfo::ClearCache();
    StageInfo::ClearCache();
    std::string error;
    HostConfig config;
    config.headless = true;
    host = Host::Open(config, &error);
    ASSERT_TRUE(host) << error;
    InitFonts();
    auto input = std::make_unique<GameObject>("TouchInput");
    input->KeepAcrossScenes();
    Engine::Get().AdoptRoot(std::move(input))->AddComponent<TouchInput>();
    GlobalInputManager::Get();
    RegisterScenes();
    Net_ST& net = Net_ST::I();
    net.INVEN_GEM = net.INVEN_GOLD = net.INVEN_HINT = 0;
    uiRoot = MakeUiRoot("UI Root");
  }
  void TearDown() override {
    // Objects, and the tasks they own, end with the test.
    for (const auto& root : Engine::Get().Roots()) root->Destroy();
    Frames(1);
    GuardedStore::SetCurrent(nullptr);
    SettingsStore::SetCurrent(nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Time::deltaTime = Time::unscaledDeltaTime = 1.f / 60;
      Time::time += 1.0 / 60, Time::realtime += 1.0 / 60;
      Engine::Get().Frame();
      Input::EndFrame();
    }
  }
  // A real tap through the touch input: fails when something covers the object.
  void Tap(GameObject* o) {
    const Vec2 p = Screen::WorldToScreen(o->WorldPosition());
    ASSERT_EQ(TouchInput::Pick(p), o) << o->name() << " is not reachable";
    Input::PointerDown(0, p);
    Frames(1);
    Input::PointerUp(0, p);
    Frames(1);
  }
  void Shot(const std::string& file) {
    // Pictures to look at land in the build's folder, wherever the tests are run from.
    const std::filesystem::path folder =
        std::filesystem::path(SIXFOLD_TEST_GENERATED).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    host->Draw([](Renderer& r) { DrawWidgets(r); });
    host->SavePng((folder / file).string());
  }
  std::string Saved(const std::string& name) { return Net_ST::LOADTEXT("PRIVATE_VALUE_" + name, ""); }
};

}  // namespace sixfold
