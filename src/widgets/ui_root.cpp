/*
 * Creates a root object scaled by 1 / kLayoutPerWorld, so that children can be placed in layout
 * units, and gives it a panel.
 */
#include "widgets/ui_root.h"

#include "engine/engine.h"
#include "engine/screen.h"
#include "widgets/widget.h"

namespace sixfold {

GameObject* MakeUiRoot(const std::string& name, int panelDepth) {
  GameObject* root = Engine::Get().CreateRoot(name);
  root->SetLocalScale(
      {1 / Screen::kLayoutPerWorld, 1 / Screen::kLayoutPerWorld, 1 / Screen::kLayoutPerWorld});
  root->AddComponent<Panel>()->depth = panelDepth;
  return root;
}

}  // namespace sixfold
