#include "screens/scenes.h"

#include "core/stage/background.h"
#include "core/stage/stage_templates.h"
#include "engine/engine.h"
#include "screens/selection/selection_templates.h"
#include "screens/startup/logo.h"
#include "ui/popups/common_popups.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// The drifting background every screen stands on: the picture, then the hexagons above it.
void BuildBackground(GameObject* root) {
  GameObject* holder = root->AddChild("Background");
  Sprite* picture = AddSprite(holder, "Picture", "ui", "background", {720, 1280}, -100);
  GameObject* hexas = holder->AddChild("Hexagons");
  auto* drift = holder->AddComponent<BackgroundObj>();
  drift->m_BackgroundNew = picture;
  drift->m_HexaTemplate = "Prefabs/BackgroundHexa";
  drift->m_ObjsParent = hexas;
  drift->m_ShownPanel = root->GetComponent<Panel>();
  drift->InitializeBackground(0);
}

void BuildStartupScene() {
  GameObject* root = MakeUiRoot("UI Root");
  BuildBackground(root);
  BuildLogo(root, 10, "A puzzle of hexagons")->gameObject()->parent()->SetLocalPosition(0, 140);
}

}  // namespace

void RegisterScenes() {
  Engine& engine = Engine::Get();
  RegisterCommonPopups();
  RegisterStageTemplates();
  RegisterSelectionTemplates();
  engine.RegisterTemplate("Prefabs/BackgroundHexa", [] {
    auto o = std::make_unique<GameObject>("BackgroundHexa");
    auto* s = o->AddComponent<Sprite>("blocks", "hexa_soft");
    s->size = {90, 90};
    s->depth = -90;
    return o;
  });
  engine.RegisterScene("CiScene", BuildStartupScene);
}

}  // namespace sixfold
