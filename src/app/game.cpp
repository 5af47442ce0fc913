#include "app/game.h"

#include "ads/ads_manager.h"

#include "app/services.h"

#include <unistd.h>

#include <iostream>

#include "base/files.h"
#include "base/log.h"
#include "community/achievements/popup_achievement.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/random_source.h"
#include "engine/text.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "net/store/device_id.h"
#include "net/store/guarded_store.h"
#include "platform/files/path_helper.h"
#include "screens/scenes.h"
#include "shop/reward/popup_reward.h"
#include "ui/hub/stm.h"
#include "ui/sound/sound_manager.h"
#include "widgets/touch.h"
#include "widgets/widget.h"

namespace sixfold {

bool Game::Boot(const Options& options, bool headless, std::string* error) {
  m_settings = SettingsStore::Open(options.dataDir, error);
  if (!m_settings) return false;
  SettingsStore::SetCurrent(m_settings.get());
  DeviceFacts::platform = options.platform;
  DeviceFacts::buildType = options.testBuild ? BuildType::Test : BuildType::Public;
  DeviceFacts::systemLanguage = options.language;
  DeviceFacts::deviceId = LoadOrCreateDeviceId(options.dataDir);
  PathHelper::SetDataFolder(options.dataDir);
  m_guarded = std::make_unique<GuardedStore>(*m_settings, DeviceFacts::deviceId);
  GuardedStore::SetCurrent(m_guarded.get());
  DeviceFacts::reachable = !options.offline;
  if (options.seed) EngineRandom().Seed(options.seed);

  HostConfig config;
  config.headless = headless;
  config.width = options.width, config.height = options.height;
  m_host = Host::Open(config, error);
  if (!m_host) return false;
  InitFonts();
  Audio::Init();

  Engine& engine = Engine::Get();
  auto touch = std::make_unique<GameObject>("TouchInput");
  touch->KeepAcrossScenes();
  engine.AdoptRoot(std::move(touch))->AddComponent<TouchInput>();
  engine.OnEndOfFrame([this] { Save(false); });
  if (!StartServices(options, headless, error)) return false;
  NetHooks::toast = [](const std::string& text) { STM::I().ShowToast(text); };
  SoundManager::Init();
  RegisterScenes();
  RegisterRewardTemplate();
  RegisterAchievementTemplate();
  RegisterAdsTemplates();
  engine.LoadScene(options.scene.empty() ? "CiScene" : options.scene);
  return true;
}

void Game::Save(bool includeLazy) {
  if (!m_settings) return;
  if (Time::realtime - m_last_lazy_save > 5) includeLazy = true;
  if (includeLazy) m_last_lazy_save = Time::realtime;
  m_settings->Flush(includeLazy);
}

bool Game::Frame(double virtualSeconds) {
  if (Engine::Get().QuitRequested()) return false;
  if (!m_host->headless() && !m_host->PumpEvents()) return false;
  if (!m_host->headless()) SetPaused(!m_host->Focused());
  if (Paused()) {
    Input::EndFrame();
    m_host->WaitForNextFrame(true);
    return true;
  }
  m_host->Tick(virtualSeconds);
  StepServices();
  Engine::Get().Frame();
  Input::EndFrame();
  return true;
}

void Game::Draw() {
  m_host->Draw([](Renderer& r) { DrawWidgets(r); });
}

void Game::SetPaused(bool paused) {
  Engine& engine = Engine::Get();
  if (paused == engine.Paused()) return;
  if (paused) {
    engine.Pause();
    Save(true);
  } else {
    engine.Resume();
  }
}

bool Game::Paused() const { return Engine::Get().Paused(); }

void Game::Shutdown() {
  if (m_shut || !m_host) return;
  m_shut = true;
  Engine::Get().Quit();
  StopServices();
  Save(true);
  Audio::Shutdown();
}

Game::~Game() { Shutdown(); }

int Game::Main(int argc, char** argv) {
  int code = 0;
  const auto options = ParseOptions(argc, argv, code);
  if (!options) return code;
  Game game;
  std::string error;
  if (!game.Boot(*options, false, &error)) {
    std::cerr << "sixfold: " << error << "\n";
    return 1;
  }
  while (game.Frame()) {
    if (!game.Paused()) game.Draw();
    game.host().WaitForNextFrame(false);
  }
  game.Shutdown();
  return 0;
}

}  // namespace sixfold
