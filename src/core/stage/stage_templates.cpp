#include "core/stage/stage_templates.h"

#include "core/model/game_info.h"
#include "core/stage/block_views.h"
#include "core/stage/clock_tick.h"
#include "core/stage/game_manager.h"
#include "engine/engine.h"
#include "widgets/ui_root.h"

namespace sixfold {

void RegisterStageTemplates() {
  RegisterBlockTemplates();
  RegisterClockTickTemplate();
  Engine::Get().RegisterTemplate(kInGameRootTemplate, [] {
    // Built in place: the root is made under a holder, then handed over whole.
    auto holder = std::make_unique<GameObject>("Holder");
    holder->SetActive(false);
    BuildInGameRoot(holder.get());
    std::unique_ptr<GameObject> root = holder->Child(0)->Detach();
    return root;
  });
  // A developer scene: the first stage of the first chapter on its own, to look at and play the board.
  Engine::Get().RegisterScene("StagePreview", [] {
    GameObject* uiRoot = MakeUiRoot("UI Root");
    GameObject* root = BuildInGameRoot(uiRoot);
    if (const ChapterList::Chapter* chapter = ChapterList::GetChapter(1))
      GameInfo::ChooseNormalStage(*chapter, 0);
    root->GetComponent<GameManager>()->SceneInit();
  });
}

}  // namespace sixfold
