/*
 * Covers a parent with a dark shade that takes touches and a spinning icon, and returns the
 * function that removes the cover.
 */
#include "ui/popups/popup_loading.h"

#include "widgets/button.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"
#include "widgets/tween.h"
#include "widgets/widget.h"

namespace sixfold {

std::function<void()> PopupLoading(GameObject* parent) {
  // A missing parent still gives a function that can be called, so callers need no test.
  if (!parent) return [] {};
  GameObject* cover = parent->AddChild("PopupLoading");
  auto* panel = cover->AddComponent<Panel>();
  const Panel* below = parent->GetComponentInParent<Panel>();
  // Set 40 above the panel found from the parent, or at 40 when there is none.
  panel->depth = (below ? below->depth : 0) + 40;
  Sprite* shade = AddSprite(cover, "Shade", "ui", "white", {1600, 2600}, 0, Color::Hex(0x0B0828, 0.45f));
  AddTouchArea(shade->gameObject(), shade->size);
  Sprite* spinner = AddSprite(cover, "Spinner", "icons", "arrow-repeat", {96, 96}, 1, theme::kTextOnGround);
  auto* turn = spinner->gameObject()->AddComponent<TweenRotation>();
  turn->from = 0;
  // A full turn at even speed ends where it began, so the loop shows no jump.
  turn->to = -360;
  turn->duration = 1.0f;
  turn->ease = Ease::Linear;
  turn->style = Tweener::Style::Loop;
  auto* fade = cover->AddComponent<TweenAlpha>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = 0.2f;
  fade->group = 2;
  turn->PlayForward();
  fade->PlayForward();
  // The cover may go with its parent first; the weak handle then yields null and closing does
  // nothing.
  Weak<GameObject> weak(cover);
  return [weak] {
    if (GameObject* o = weak.Get()) o->Destroy();
  };
}

}  // namespace sixfold
