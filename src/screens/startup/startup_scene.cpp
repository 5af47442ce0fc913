/*
 * Puts together the start-up screen's objects under one UI root and gives the controller the
 * label, popup parent, template and next scene it works with.
 */
#include "screens/startup/startup_scene.h"

#include "core/stage/background.h"
#include "screens/main_scene/main_scene.h"
#include "screens/startup/logo.h"
#include "screens/startup/scene_ci.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_policy.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {

void BuildStartupScene() {
  GameObject* root = MakeUiRoot("UI Root");
  BuildDriftingBackground(root);
  BuildLogo(root, 10, STM::I().Trans("육각형 퍼즐"))->gameObject()->parent()->SetLocalPosition(0, 140);

  GameObject* scene = root->AddChild("SceneCi");
  // The controller's object stays inactive while its fields are filled and is switched on as the
  // last step, so a new assignment belongs before that call.
  scene->SetActive(false);
  auto* ci = scene->AddComponent<SceneCi>();
  ci->m_VerText = AddLabel(root, "Version", "", theme::kSmallSize, theme::kTextSoft, {300, 40}, 20);
  ci->m_VerText->gameObject()->SetLocalPosition(0, -600);
  GameObject* popups = root->AddChild("PopupParent");
  popups->AddComponent<Panel>()->depth = 40;
  ci->m_PopupParent = popups;
  ci->m_PopupPolicy = ScriptPopupPolicy::kTemplate;
  ci->m_move_scene = kMainSceneName;
  scene->SetActive(true);
}

}  // namespace sixfold
