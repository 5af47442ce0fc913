/*
 * Builds the scene's object tree under one UI root and connects it to the stage and selection code
 * through hooks. The controller gets its three roots while its object is off and is switched on
 * afterwards; the menu is shown last, when the hooks are in place. The hooks look the controller
 * up at each call instead of keeping a pointer, so they still have an answer when there is none.
 */
#include "screens/main_scene/main_scene.h"

#include "screens/selection/select_scene_info.h"

#include "core/stage/background.h"
#include "core/stage/stage_hooks.h"
#include "core/stage/stage_templates.h"
#include "engine/engine.h"
#include "screens/main_scene/scene_controller.h"
#include "screens/menu/scene_main.h"
#include "screens/selection/selection_templates.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {

namespace {

// A root from its template, hidden until the switch shows it; none while the template is not there.
GameObject* PlaceRoot(GameObject* uiRoot, const char* path) {
  std::unique_ptr<GameObject> made = Engine::Get().Instantiate(path);
  if (!made) return nullptr;
  made->SetActive(false);
  return uiRoot->AdoptChild(std::move(made));
}

}  // namespace

void BuildMainScene() {
  GameObject* uiRoot = MakeUiRoot("UI Root");
  BackgroundObj* background = BuildDriftingBackground(uiRoot);
  GameObject* switcher = uiRoot->AddChild("SceneController");
  // Off until the roots are assigned, so the controller does not become active with these pointers
  // unset. The selection and in-game roots may still be null if their template is not there.
  switcher->SetActive(false);
  auto* controller = switcher->AddComponent<SceneController>();
  controller->m_SelectionSceneUIRoot = PlaceRoot(uiRoot, kSelectionRootTemplate);
  controller->m_InGameSceneUIRoot = PlaceRoot(uiRoot, kInGameRootTemplate);
  SceneMain* menu = BuildMainMenu(uiRoot);
  menu->m_backgroundObj = background;
  controller->m_MainSceneUIRoot = menu->gameObject();
  switcher->SetActive(true);
  StageHooks::switchToSelection = [](GameObject* popupParent) {
    if (SceneController* c = SceneController::GetInstance())
      c->SwitchSceneWithEyeCatch(popupParent, SceneController::SceneList::Selection, nullptr);
  };
  // False when there is no controller, and onEnd is then not run. The target is cast through int,
  // so SceneRoot and SceneController::SceneList must keep matching numbers.
  SelectionHooks::switchScene = [](GameObject* popupParent, SceneRoot target, std::function<void()> onEnd) {
    SceneController* c = SceneController::GetInstance();
    return c &&
           c->SwitchSceneWithEyeCatch(popupParent, SceneController::SceneList(int(target)), std::move(onEnd));
  };
  SelectionHooks::switching = [] { return SceneController::IsLoading(); };
  // Casts the other way, under the same matching of numbers; without a controller it answers
  // Selection.
  SelectionHooks::currentScene = [] {
    SceneController* c = SceneController::GetInstance();
    return c ? SceneRoot(int(c->CurrentScene())) : SceneRoot::Selection;
  };
  menu->gameObject()->SetActive(true);
}

}  // namespace sixfold
