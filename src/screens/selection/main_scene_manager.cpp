/*
 * Runs the Selection screen. SceneInit shows the panel for the current select type, starts that
 * panel's manager and takes over the global back key. Back, shop and back-key input then goes
 * through ActiveManager to that manager. The main menu is reached either directly by GotoMainPage,
 * guarded by blockButton, or through the pause popup, whose answer comes back by name through
 * OnMessage to CallBack.
 */
#include "screens/selection/main_scene_manager.h"

#include <memory>

#include "base/log.h"
#include "base/text.h"
#include "core/stage/background.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "screens/menu/scene_main.h"
#include "screens/selection/select_scene_info.h"
#include "ui/hub/eyecatch.h"
#include "ui/hub/input_events.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"

namespace sixfold {
namespace {

// Handed to the pause popup and compared with the first part of its answer in CallBack, so both
// uses must stay the same string.
constexpr const char* kGotoMainKey = "ok_메인화면";

// The interstitial of a pause, waited for as a task.
Task PauseAd(Weak<MainSceneManager> self) {
  // Without a hook the flag starts true and the wait ends at once. It is shared with the callback,
  // so it stays valid even if the task is gone when the interstitial ends.
  auto ended = std::make_shared<bool>(!SelectionHooks::showInterstitial);
  if (!*ended) SelectionHooks::showInterstitial("전면광고", [ended] { *ended = true; });
  co_await WaitUntil{[ended] { return *ended; }};
  LogInfo("광고Showed");
}

}  // namespace

void MainSceneManager::Awake() {
  if (m_BackGroundObject) m_BackGroundObject->InitializeBackground(0);
}

SubSceneManagerBase* MainSceneManager::ActiveManager() const {
  // The type is read afresh on each call, so input follows the current value of CurrentSelectType
  // even when SceneInit has not run since it changed.
  switch (SelectSceneInfo::CurrentSelectType) {
    case SelectSceneInfo::SelectChapterStage: return m_SelectSceneManager;
    case SelectSceneInfo::DailyQuest: return m_DailyQuestManager;
    case SelectSceneInfo::Ranking: return m_RankingManager;
    default: return nullptr;
  }
}

void MainSceneManager::SceneInit() {
  const int type = SelectSceneInfo::CurrentSelectType;
  if (m_SelectPanel) m_SelectPanel->SetActive(type == SelectSceneInfo::SelectChapterStage);
  if (m_DailyQuestPanel) m_DailyQuestPanel->SetActive(type == SelectSceneInfo::DailyQuest);
  if (m_RankingPanel) m_RankingPanel->SetActive(type == SelectSceneInfo::Ranking);
  const bool ranking = type == SelectSceneInfo::Ranking;
  for (GameObject* o : {m_StarCounter, m_button_gift, m_button_option})
    if (o) o->SetActive(!ranking && (o != m_button_option || SelectionHooks::openOptions));
  // Reads the ranking panel's state, so it has to come after the panels are switched above.
  if (m_coin_panel)
    m_coin_panel->SetActive(!ranking && !(m_RankingPanel && m_RankingPanel->ActiveInHierarchy()));
  // Runs after the panel has been activated, so the manager starts on an active object.
  if (SubSceneManagerBase* manager = ActiveManager())
    manager->InitializeManager(this, [] { LogInfo("SceneInitEnd"); });
  InputEvent& back = GlobalInputManager::Get().BackKeyEvent;
  // The event is global. Without clearing it, each SceneInit would add another handler and one key
  // press would be handled several times.
  back.RemoveAll();
  back.Add([self = Weak<MainSceneManager>(this)] {
    if (self) self->OnBackKeyClicked();
  });
  if (m_PopupParent && Engine::Get().HasTemplate(kEyeCatchTemplate))
    STM::I().PopupEyecatch(m_PopupParent, false, std::function<void()>());
}

void MainSceneManager::OnBackKeyClicked() {
  // The order matters: another scene's key press is ignored, then the panel may consume the key,
  // and only then is the pause popup considered.
  if (SelectionHooks::currentScene && SelectionHooks::currentScene() != SceneRoot::Selection) return;
  if (SubSceneManagerBase* manager = ActiveManager(); manager && manager->OnBackKey()) return;
  // A child under the popup parent means a popup is already open, so a second one is not stacked
  // on it.
  if (!m_PopupParent || m_PopupParent->ChildCount() > 0) return;
  STM& hub = STM::I();
  hub.PopupGotoMain(this, m_PopupParent, hub.Trans("일시 정지"), hub.Trans("게임 초기화면으로 이동합니다."),
                    "CallBack", kGotoMainKey);
}

void MainSceneManager::DoBackButton() {
  if (blockButton) return;
  if (SubSceneManagerBase* manager = ActiveManager()) manager->GoBackButtonClicked();
}

void MainSceneManager::OpenShopClicked() {
  if (SubSceneManagerBase* manager = ActiveManager()) manager->OpenStarShop();
}

void MainSceneManager::GotoMainPage() {
  if (blockButton) return;
  // Only a switch that was taken blocks the button: a dropped one would leave it blocked for good.
  blockButton = true;
  // blockButton is set before this call, so the callback can clear it even if it runs before
  // Switch returns. The weak reference covers a manager destroyed during the switch.
  const bool accepted =
      SelectionHooks::Switch(m_PopupParent, SceneRoot::MainMenu, [self = Weak<MainSceneManager>(this)] {
        if (self) self->blockButton = false;
      });
  if (!accepted) blockButton = false;
}

void MainSceneManager::OpenShopPopup() {
  if (SelectionHooks::openShop && m_PopupParent) SelectionHooks::openShop(m_PopupParent);
}

void MainSceneManager::CallBack(const std::string& answer) {
  LogInfo("CallBack: {}", answer);
  // Only the part before the first '|' decides; other answers are logged and otherwise ignored.
  const std::vector<std::string> parts = Split(answer, '|');
  if (!parts.empty() && parts.front() == kGotoMainKey)
    SelectionHooks::Switch(m_PopupParent, SceneRoot::MainMenu);
}

bool MainSceneManager::OnMessage(std::string_view method, std::string_view argument) {
  // Only the method name that the pause popup was given is handled here.
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void MainSceneManager::OnAppPause() {
  // A further pause while the interstitial is still being waited for does not start a second one.
  if (m_pauseAdShowTask.Running()) return;
  m_pauseAdShowTask = StartTask(PauseAd(this));
}

// The bar's counters follow the wallet through the wallet display on the bar. The daily and ranking panels
// carry on the menu's colour loop; the chapter panel drives the background itself.
void MainSceneManager::Update() {
  if (SelectSceneInfo::CurrentSelectType != SelectSceneInfo::SelectChapterStage)
    SceneMain::MakeBackGroundColorLoop(m_BackGroundObject);
}

}  // namespace sixfold
