/*
 * Registers the templates of the Selection root, its widgets and popups and a preview scene, and
 * installs the hook that opens the options popup. RegisterSelectionTemplates has to run before any
 * of these is instantiated; the preview builds its root from the same registered template.
 */
#include "screens/selection/selection_templates.h"

#include "core/stage/stage_popups.h"
#include "engine/engine.h"
#include "screens/results/game_clear_popup.h"
#include "screens/results/stage_bonus_popup.h"
#include "screens/selection/chapter_button.h"
#include "screens/selection/chapter_buy_popup.h"
#include "screens/selection/main_scene_manager.h"
#include "screens/selection/select_scene_info.h"
#include "ui/hub/stm.h"
#include "ui/options/popup_option.h"
#include "widgets/ui_root.h"

namespace sixfold {

void RegisterSelectPanelTemplates();

namespace {

// A developer scene: the Selection root alone under a UI root, opened as the main scene would.
void BuildSelectionPreview() {
  GameObject* uiRoot = MakeUiRoot("UI Root");
  GameObject* root = uiRoot->AdoptChild(Engine::Get().Instantiate(kSelectionRootTemplate));
  root->SetActive(true);
  // Set only when empty, so a switch already installed is kept. This one changes no scene but runs
  // onEnd at once, so a caller waiting for the end goes on. It has to be in place before
  // SceneInit.
  if (!SelectionHooks::switchScene)
    SelectionHooks::switchScene = [](GameObject*, SceneRoot, std::function<void()> onEnd) {
      if (onEnd) onEnd();
      return true;
    };
  root->GetComponent<MainSceneManager>()->SceneInit();
}

}  // namespace

void RegisterSelectionTemplates() {
  Engine& engine = Engine::Get();
  RegisterChapterWidgetTemplates();
  RegisterSelectPanelTemplates();
  RegisterChapterBuyPopupTemplate();
  engine.RegisterTemplate(kSelectionRootTemplate, BuildSelectionRoot);
  engine.RegisterTemplate(kGameClearPopupTemplate, BuildGameClearPopup);
  engine.RegisterTemplate(kStageBonusPopupTemplate, BuildStageBonusPopup);
  engine.RegisterScene("SelectionPreview", BuildSelectionPreview);
  // The panels' gear: the options popup over their popup parent, one at a time.
  SelectionHooks::openOptions = [](GameObject* parent) {
    if (!parent) return;
    // A second request does nothing while an options popup stands under this parent.
    for (GameObject* open : StandingPopups(parent))
      if (open->GetComponent<ScriptPopupOption>()) return;
    STM::I().PlacePopup(ScriptPopupOption::kTemplate, parent, {0, 0, -1}, 10, nullptr);
  };
}

}  // namespace sixfold
