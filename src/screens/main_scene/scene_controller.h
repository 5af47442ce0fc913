// The main scene's switch between its three roots (the main menu, the selection screens, the stage): one
// root shown at a time, as a rule behind the transition cover, one covered switch at a time.
#pragma once

#include <functional>

#include "engine/game_object.h"

namespace sixfold {

class ISceneHandler;

class SceneController : public Component {
 public:
  SIXFOLD_CONTROLLER(SceneController)
  enum class SceneList { MainMenu = 0, Selection = 1, InGame = 2 };

  static SceneController* GetInstance();
  static bool IsLoading() { return m_isLoading; }

  // Covers the screen under the popup parent, switches while covered, then runs the end action. Dropped
  // while another covered switch runs; answers whether it was accepted.
  bool SwitchSceneWithEyeCatch(GameObject* popupParent, SceneList target, std::function<void()> endAction);
  void SwitchScene(SceneList target);
  SceneList CurrentScene() const { return m_currentScene; }

  GameObject* m_MainSceneUIRoot = nullptr;
  GameObject* m_SelectionSceneUIRoot = nullptr;
  GameObject* m_InGameSceneUIRoot = nullptr;
  GameObject* m_SelectionSceneManagerParentObject = nullptr;

  void Awake() override;
  void OnDestroy() override;

 private:
  Task WaitEyeCatch(Weak<GameObject> cover, std::function<void()> endAction);
  GameObject* RootOf(SceneList scene) const;
  static inline bool m_isLoading = false;
  static inline Weak<SceneController> m_instance;
  static const bool s_fresh;  // puts these back for a fresh start
  SceneList m_currentScene = SceneList::MainMenu;
};

// The root's controller that takes the entry: the first component under the root that implements it.
ISceneHandler* FindSceneHandler(GameObject* root);

}  // namespace sixfold
