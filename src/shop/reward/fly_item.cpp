/*
 * Moves an item's icon towards a point while it fades, then runs the caller's callback and removes
 * the object. FlyItem places the template and passes the flight's data to init_fly; from then on
 * Update drives everything. The end of the fade ends the flight, whether or not the icon has
 * reached its goal.
 */
#include "shop/reward/fly_item.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/time.h"
#include "ui/hub/stm.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"
#include "widgets/tween.h"
#include "widgets/widget.h"

namespace sixfold {

void ScriptFlyItem::init_fly(Component*, float sx, float sy, float sz, float ex, float ey, float ez,
                             int32_t itemId, std::function<void()> onEnd) {
  gameObject()->SetWorldPosition({sx, sy, sz});
  m_pos_end = {ex, ey, ez};
  m_end_ED = std::move(onEnd);
  STM& hub = STM::I();
  const int32_t row = hub.Table_FindRow("item", 0, std::to_string(itemId));
  // An id without a row in the item table keeps the template's gift icon.
  if (row >= 0 && m_BtnEnd)
    m_BtnEnd->SetSprite(hub.Table_Text("item", 2, row), hub.Table_Text("item", 3, row));
}

void ScriptFlyItem::Start() {
  if (m_fade) {
    m_fade->ResetToBeginning();
    m_fade->PlayForward();
  }
}

// Each step covers a fortieth of what is left: 4 units away moves 0.1. Below 0.004 units the step
// becomes a quarter of the rest, so the approach does not crawl and still cannot overshoot. The z
// coordinate stays as it was.
Vec3 ScriptFlyItem::Step(Vec3 p, Vec3 end) {
  float dx = (end.x - p.x) / 40.f, dy = (end.y - p.y) / 40.f;
  if (std::abs(dx) < 0.0001f) dx *= 10;
  if (std::abs(dy) < 0.0001f) dy *= 10;
  return {p.x + dx, p.y + dy, p.z};
}

void ScriptFlyItem::Update() {
  if (!m_fade || !m_fade->enabled()) {
    if (m_end_ED) {
      // The callback is taken out of the member before it runs, so it cannot run twice, even if it
      // leads back here.
      auto done = std::move(m_end_ED);
      m_end_ED = nullptr;
      done();
    }
    gameObject()->Destroy();
    return;
  }
  // A long frame counts as 0.1 seconds at most, and a frame makes one step at most however much
  // time is stored.
  m_updateDT += std::min(Time::unscaledDeltaTime, 0.1f);
  if (m_updateDT > 0.02f) {
    m_updateDT -= 0.01f;
    gameObject()->SetWorldPosition(Step(gameObject()->WorldPosition(), m_pos_end));
  }
}

GameObject* FlyItem(Component* sender, float sx, float sy, float sz, float ex, float ey, float ez,
                    int32_t itemId, std::function<void()> onEnd) {
  // Without a sender nothing is made, and onEnd is not called either.
  if (!sender) return nullptr;
  return STM::I().PlacePopup(ScriptFlyItem::kTemplate, sender->gameObject(), {0, 0, -1}, 10,
                             [&](GameObject* made) {
                               if (auto* fly = made->GetComponent<ScriptFlyItem>())
                                 fly->init_fly(sender, sx, sy, sz, ex, ey, ez, itemId, onEnd);
                             });
}

void RegisterFlyItemTemplate() {
  Engine::Get().RegisterTemplate(ScriptFlyItem::kTemplate, [] {
    auto root = std::make_unique<GameObject>("FlyItem");
    root->AddComponent<Panel>();
    auto* fly = root->AddComponent<ScriptFlyItem>();
    GameObject* icon = root->AddChild("Icon");
    fly->m_BtnEnd = icon->AddComponent<Sprite>("icons", "gift-fill");
    fly->m_BtnEnd->size = {72, 72};
    fly->m_BtnEnd->color = theme::kPieces[1];
    fly->m_fade = icon->AddComponent<TweenAlpha>();
    fly->m_fade->from = 1, fly->m_fade->to = 0, fly->m_fade->duration = 0.9f,
    fly->m_fade->ease = Ease::EaseIn;
    return root;
  });
}

}  // namespace sixfold
