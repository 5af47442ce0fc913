/*
 * Both overloads build the transition cover from its registered template and differ only in what
 * Init receives, a completion or a scene name. The result is null when there is no template object
 * or no parent.
 */
#include "ui/hub/eyecatch.h"

#include "engine/engine.h"
#include "ui/hub/stm.h"

namespace sixfold {
namespace {

// The cover keeps its template's position and depth.
GameObject* PlaceCover(GameObject* parent, const std::function<void(EyeCatchPopup&)>& init) {
  std::unique_ptr<GameObject> made = Engine::Get().Instantiate(kEyeCatchTemplate);
  if (!made || !parent) return nullptr;
  // Init runs while the cover is still detached, so it is set up before it joins the parent.
  if (auto* cover = made->GetComponent<EyeCatchPopup>()) init(*cover);
  GameObject* popup = parent->AdoptChild(std::move(made));
  popup->SetLocalScale(parent->localScale());
  return popup;
}

}  // namespace

GameObject* STM::PopupEyecatch(GameObject* parent, bool isOut, std::function<void()> completion) {
  return PlaceCover(parent, [&](EyeCatchPopup& cover) { cover.Init(isOut, std::move(completion)); });
}

GameObject* STM::PopupEyecatch(GameObject* parent, bool isOut, const std::string& sceneName) {
  return PlaceCover(parent, [&](EyeCatchPopup& cover) { cover.Init(isOut, sceneName); });
}

}  // namespace sixfold
