// The Selection root: it shows the panel that SelectSceneInfo names (chapters and stages, daily quests or the
// ranking game), owns the back key while Selection is shown, forwards the shared back and shop buttons to the
// active panel, shows the star count and switches back to the main menu.
#pragma once

#include <functional>
#include <string>

#include "core/stage/scene_handler.h"
#include "engine/game_object.h"

namespace sixfold {

class BackgroundObj;
class Label;
class MainSceneManager;

// What each panel of the Selection root does for it.
class SubSceneManagerBase : public Component {
 public:
  virtual void InitializeManager(MainSceneManager* root, std::function<void()> done) = 0;
  virtual void GoBackButtonClicked() = 0;
  virtual void OpenStarShop() = 0;
  // True when the panel has consumed the back key.
  virtual bool OnBackKey() = 0;
};

class MainSceneManager : public Component, public ISceneHandler {
 public:
  SIXFOLD_CONTROLLER(MainSceneManager)

  void Awake() override;
  void Update() override;
  void SceneInit() override;
  bool OnMessage(std::string_view method, std::string_view argument) override;

  void OnBackKeyClicked();
  void DoBackButton();
  void OpenShopClicked();
  void GotoMainPage();
  void OpenShopPopup();
  void CallBack(const std::string& answer);
  void OnAppPause();

  // The manager of the panel that SelectSceneInfo names; none for a type outside 0 to 2 or a panel not built.
  SubSceneManagerBase* ActiveManager() const;

  BackgroundObj* m_BackGroundObject = nullptr;
  GameObject* m_SelectPanel = nullptr;
  SubSceneManagerBase* m_SelectSceneManager = nullptr;
  GameObject* m_DailyQuestPanel = nullptr;
  SubSceneManagerBase* m_DailyQuestManager = nullptr;
  GameObject* m_RankingPanel = nullptr;
  SubSceneManagerBase* m_RankingManager = nullptr;
  GameObject* m_PopupParent = nullptr;
  Label* m_starCountText = nullptr;
  GameObject* m_StarCounter = nullptr;
  GameObject* m_button_gift = nullptr;
  GameObject* m_button_option = nullptr;
  GameObject* m_coin_panel = nullptr;
  Label* m_goldText = nullptr;  // the coin counter's number
  bool blockButton = false;

 private:
  TaskRef m_pauseAdShowTask;
};

// Builds the whole Selection root (its three panel slots, the top bar, the popup parent) on a new object.
std::unique_ptr<GameObject> BuildSelectionRoot();

}  // namespace sixfold
