/*
 * Fills the engine's registry in one call: the object templates of the screen groups first, then
 * the two scenes, each tied to the function that builds it.
 */
#include "screens/scenes.h"

#include "core/stage/stage_templates.h"
#include "engine/engine.h"
#include "screens/main_scene/main_scene.h"
#include "screens/main_scene/popup_eyecatch.h"
#include "screens/menu/menu_widgets.h"
#include "screens/selection/selection_templates.h"
#include "screens/startup/startup_scene.h"
#include "ui/popups/common_popups.h"
#include "widgets/sprite.h"

namespace sixfold {

void RegisterScenes() {
  Engine& engine = Engine::Get();
  RegisterCommonPopups();
  RegisterStageTemplates();
  RegisterSelectionTemplates();
  RegisterEyeCatchTemplate();
  RegisterMenuWidgetTemplates();
  // Each call of the builder makes a new object with its own sprite, so a change to one background
  // piece leaves the others alone.
  engine.RegisterTemplate("Prefabs/BackgroundHexa", [] {
    auto o = std::make_unique<GameObject>("BackgroundHexa");
    auto* s = o->AddComponent<Sprite>("blocks", "hexa_soft");
    s->size = {90, 90};
    s->depth = -90;
    s->fixedRaster = {192, 192};  // drawn from about 100 to 260 pixels wide
    return o;
  });
  engine.RegisterScene("CiScene", BuildStartupScene);
  engine.RegisterScene(kMainSceneName, BuildMainScene);
}

}  // namespace sixfold
