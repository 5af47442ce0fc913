#include "app/game.h"

#include "ads/ads_manager.h"
#include "app/service_hooks.h"
#include "app/services.h"
#include "app/timings.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "app/devtools/main_test_scene.h"
#include "base/background_work.h"
#include "base/files.h"
#include "base/log.h"
#include "community/achievements/popup_achievement.h"
#include "community/chat/popup_chat.h"
#include "community/leave_account/popup_leave_account.h"
#include "community/mail/popup_mail.h"
#include "community/ranking/popup_multi_ranking.h"
#include "community/ranking/popup_ranking.h"
#include "community/social/popup_social.h"
#include "community/social/social_templates.h"
#include "core/model/shared_random.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/random_source.h"
#include "engine/renderer.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "net/store/device_id.h"
#include "net/store/guarded_store.h"
#include "platform/device.h"
#include "platform/files/path_helper.h"
#include "screens/menu/player_data.h"
#include "screens/menu/scene_main.h"
#include "screens/scenes.h"
#include "shop/economy_setup.h"
#include "shop/reward/popup_reward.h"
#include "shop/store/install_shops.h"
#include "ui/hub/stm.h"
#include "ui/sound/sound_manager.h"
#include "widgets/theme.h"
#include "widgets/touch.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {
// The milliseconds from a frame's start within which its new text is made (PictureBudget): the driver's share
// of a frame comes after, so that a screen's first frames stay well within 50 ms.
constexpr double kPictureShareMs = 8;
}  // namespace

bool Game::Boot(const Options& options, bool headless, std::string* error) {
  // The labels' language, as the text tables spell it (STM::Lang_X), unless a saved choice says otherwise.
  std::string language = options.language;
  std::replace(language.begin(), language.end(), '_', '-');
  PrepareFontsInBackground(language);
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
  // A seeded run plays the same, down to the random stage of a daily quest or a ranking game.
  if (options.seed) EngineRandom().Seed(options.seed), SharedRandom().Seed(options.seed);

  HostConfig config;
  config.headless = headless;
  config.width = options.width, config.height = options.height;
  config.launchColor = theme::kGroundBottom;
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
  ConnectServiceHooks();
  Device::services().captureScreen = [this] { return CaptureScreen(); };
  NetHooks::toast = [](const std::string& text) { STM::I().ShowToast(text); };
  NetHooks::recordMerged = ApplyPlayerValue;
  SoundManager::Init();
  RegisterScenes();
  RegisterRewardTemplate();
  InstallShopEconomy();
  RegisterAchievementTemplate();
  RegisterSocialTemplates();
  SceneMain::chatLine = [](GameObject* menu, GameObject* popupParent) {
    BuildChatLine(menu, popupParent, {600, 64})->gameObject()->SetLocalPosition(0, -352);
  };
  RegisterLeaveAccountTemplate();
  RegisterDevScenes();
  RegisterRankingTemplates();
  RegisterMailTemplates();
  RegisterMultiRankingTemplates();
  RegisterSocialTemplate();
  InstallShops();
  RegisterAdsTemplates();
  engine.LoadScene(options.scene.empty() ? "CiScene" : options.scene);
  return true;
}

std::shared_ptr<WebPicture> Game::CaptureScreen() {
  if (m_host->headless()) Draw();  // headless, only the frames that are looked at are drawn
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  if (!m_host->renderer().ReadPixels(rgba, width, height)) return nullptr;
  auto picture = std::make_shared<WebPicture>();
  picture->width = width, picture->height = height;
  picture->argb.resize(size_t(width) * size_t(height));
  for (size_t i = 0; i < picture->argb.size(); ++i)
    picture->argb[i] = uint32_t(rgba[i * 4 + 3]) << 24 | uint32_t(rgba[i * 4]) << 16 |
                       uint32_t(rgba[i * 4 + 1]) << 8 | rgba[i * 4 + 2];
  return picture;
}

void Game::Save(bool includeLazy) {
  if (!m_settings) return;
  // While saving fails (a full disk), it is tried again once a second, not every frame.
  if (m_save_failing && Time::realtime - m_last_save_try < 1 && !includeLazy) return;
  if (Time::realtime - m_last_lazy_save > 5) includeLazy = true;
  if (includeLazy) m_last_lazy_save = Time::realtime;
  m_last_save_try = Time::realtime;
  const bool saved = m_settings->Flush(includeLazy);
  if (!saved && !m_save_failing) {
    LogError("the progress cannot be saved in {}: the disk may be full", m_settings->Folder().string());
    STM::I().ShowToast(STM::I().Trans("진행 상황을 저장할 수 없습니다. 저장 공간을 확인해 주세요."));
  }
  if (saved && m_save_failing) LogInfo("the progress is saved again");
  m_save_failing = !saved;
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
  // A frame in a window makes the pictures of new text for half a frame's time; the headless host, which
  // draws only the frames looked at, makes all of them.
  PictureBudget::StartFrame(m_host->headless() ? 0 : kPictureShareMs);
  StepServices();
  // Headless, a download or a picture being decoded gets a little real time, as it would between frames.
  if (m_host->headless())
    for (int i = 0; i < 20 && BackgroundWork::Pending() > 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
  const std::unique_ptr<Timings> timings = Timings::FromEnvironment();
  using Clock = std::chrono::steady_clock;
  // The parts of one frame in four are timed: each reading of the processor time is a call to the system,
  // which the bare program's frames do not make, and the untimed frames give the whole frame's figures.
  constexpr int64_t kTimedEvery = 4;
  for (int64_t n = 0;; ++n) {
    const Clock::time_point start = Clock::now();
    const double cpuStart = timings ? Timings::ThreadCpuSeconds() : 0;
    const bool timed = timings && n % kTimedEvery == 0;
    if (!game.Frame()) break;
    const double updated = timed ? Timings::ThreadCpuSeconds() : 0;
    // The frame that built a scene shows the last picture (the transition's cover) once more.
    const bool drawn = !game.Paused() && !Engine::Get().SceneLoadedThisFrame();
    if (timed && drawn) game.host().TimeNextDraw();
    if (drawn) game.Draw();
    if (timings && !game.Paused()) {
      const Renderer& renderer = game.host().renderer();
      const Host::DrawCost& cost = game.host().lastDrawCost();
      const double area = double(Screen::windowWidth) * double(Screen::windowHeight);
      Timings::Frame frame;
      frame.cpuSeconds = Timings::ThreadCpuSeconds() - cpuStart;
      frame.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
      frame.timed = timed && (!drawn || cost.timed);
      if (timed) frame.update = updated - cpuStart;
      if (drawn && cost.timed)
        frame.paint = cost.paint, frame.driver = cost.driver, frame.present = cost.present;
      frame.overdraw = area > 0 ? renderer.pixelsCovered / area : 0;
      frame.driverCalls = renderer.driverCalls;
      frame.texturePages = renderer.pageCount();
      frame.built = Engine::Get().SceneLoadedThisFrame();
      timings->FrameWork(frame);
      if (drawn) timings->FramePresented(game.host().launchShownMs());
      bool menuReady = !timings->WaitsForMenu();
      if (!menuReady) {
        const SceneMain* menu = Engine::Get().FindComponent<SceneMain>();
        menuReady = menu && menu->m_UI_SATATE == SceneMain::READY_TOUCH;
      }
      timings->Poll(menuReady);
    }
    game.host().WaitForNextFrame(false);
  }
  game.Shutdown();
  if (timings) timings->Write();
  return 0;
}

}  // namespace sixfold
