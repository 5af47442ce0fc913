/*
 * Shows and hides the sheet through its object's active flag, the one state that IsOpen reads.
 * Open adds the two tweens on first use and reuses them later, while Close hides at once without
 * an animation.
 */
#include "screens/menu/menu_sheet.h"

#include "engine/engine.h"
#include "ui/hub/stm.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace sixfold {

bool MenuSheet::IsOpen() const { return gameObject()->activeSelf(); }

void MenuSheet::Open() {
  if (IsOpen()) return;
  gameObject()->SetActive(true);
  if (m_card) {
    auto* rise = m_card->GetComponent<TweenPosition>();
    if (!rise) rise = m_card->AddComponent<TweenPosition>();
    // With a rest position at y -300 the card starts at -520.
    rise->from = m_cardRest - Vec3(0, 220, 0);
    rise->to = m_cardRest;
    rise->duration = 0.22f;
    rise->ease = Ease::EaseOut;
    rise->ResetToBeginning();
    rise->PlayForward();
  }
  if (m_shade) {
    auto* fade = m_shade->gameObject()->GetComponent<TweenAlpha>();
    if (!fade) fade = m_shade->gameObject()->AddComponent<TweenAlpha>();
    fade->from = 0;
    fade->to = m_shade->color.a;
    fade->duration = 0.18f;
    fade->ResetToBeginning();
    fade->PlayForward();
  }
}

void MenuSheet::Close() { gameObject()->SetActive(false); }

void MenuSheet::Run(const std::function<void()>& action) {
  Close();
  // An empty action merely closes the sheet.
  if (action) Engine::Guard("menu entry", action);
}

void MenuSheet::Update() {
  if (STM::I().Is_PRESS_BACK(this)) Close();
}

}  // namespace sixfold
