/*
 * Runs the coin burst from the amount to the last coin's arrival. Init fills the texts and starts
 * CoinTask, which launches the coins one after another and gives each a record in m_items. Update
 * then moves these records through Step, each coin first flying and then playing its hit
 * animation. Making and moving are separate: coins can be made before the popup is ready, but they
 * move only while it is.
 */
#include "shop/reward/popup_money.h"

#include <cmath>

#include "base/log.h"
#include "engine/random_source.h"
#include "engine/time.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/anim/anim_ids.h"
#include "ui/hub/stm.h"
#include "ui/sound/sound_manager.h"
#include "widgets/button.h"
#include "widgets/label.h"

namespace sixfold {

void ScriptPopupMoney::Init(const std::string& title, const std::string& text, int32_t amount,
                            GameObject* target) {
  if (m_titleLabel) m_titleLabel->SetText(title);
  if (m_textLabel) m_textLabel->SetText(text);
  m_Money = amount;
  // The target is stored after the task starts, which works because the task waits 0.7 seconds
  // before it first reads it. An amount of 37 gives 3 coins, 9 gives none.
  StartTask(CoinTask(CoinCount(amount)));
  if (m_moneyText) m_moneyText->SetText("+ " + std::to_string(amount));
  m_Target = Weak<GameObject>(target);
}

// The burst's sounds play whatever the sound options, as the coins are part of what is shown.
void ScriptPopupMoney::PlayFx_CREAT() { SoundManager::PlaySound(SoundList::Sound_Effect_Coin, false); }
void ScriptPopupMoney::PlayFx_HIT() { SoundManager::PlaySound(SoundList::Sound_Effect_Get_Coin, false); }

Task ScriptPopupMoney::CoinTask(int32_t count) {
  co_await WaitRealSeconds{0.7};
  while (count > 0) {
    --count;
    // The target is looked up again for every coin, since it may disappear during a wait.
    GameObject* target = m_Target.Get();
    GameObject* coin = MakeCoin();
    if (coin && target && m_moneyIcon) {
      // The coin's object stands on the target; its animation starts at the money icon and is pulled home.
      coin->SetWorldPosition(target->WorldPosition());
      GameObject* ani = coin->children().empty() ? nullptr : coin->children().front().get();
      if (ani) {
        ani->SetWorldPosition(m_moneyIcon->WorldPosition());
        const Vec3 offset =
            STM::DegToVec(float(EngineRandom().Range(0, 360))) * float(EngineRandom().Range(250, 300));
        auto item = std::make_unique<Obj_Item_widget>();
        item->m_popupMoney = this;
        item->m_coin = ani;
        item->m_afAni = ani->GetComponent<AF_SPRITE_ANI>();
        // The local position is taken relative to the coin's object, which stands on the target,
        // so local zero is the place of arrival.
        item->m_oldPos = ani->localPosition();
        item->m_targetPos = item->m_oldPos + offset;
        // The flight time follows from the length of the offset: 300 units take 2 seconds.
        item->m_handling_timeNow = item->m_handling_timeMax =
            std::sqrt(offset.x * offset.x + offset.y * offset.y) / 150.f;
        if (item->m_afAni) {
          item->m_afAni->m_isLoop = true;
          item->m_afAni->SetAnimation(MONEY__ANI_COIN_SPIN);
        }
        m_items.push_back(std::move(item));
        ++m_coinsMade;
      }
    }
    PlayFx_CREAT();
    co_await WaitRealSeconds{0.03};
  }
}

void ScriptPopupMoney::Obj_Item_widget::Step(float dt) {
  if (m_isEnd || !m_coin) return;
  // The hit animation runs until its player pauses; then the coin is hidden and its record stays
  // in the list, doing nothing.
  if (m_CAR_SATATE == FLYING) {
    if (!m_afAni || m_afAni->m_isPause) {
      m_isEnd = true;
      m_coin->SetActive(false);
    }
    return;
  }
  if (m_handling_timeNow > 0) {
    m_handling_timeNow -= dt;
    const float t = std::clamp((m_handling_timeMax - m_handling_timeNow) / m_handling_timeMax, 0.f, 1.f);
    // Two curves are combined: the first throws the coin out towards m_targetPos, the second pulls
    // the result to zero. Halfway the pull has taken only about 3 percent; at t = 1 it takes
    // everything, so the coin lands exactly on the target.
    const Vec3 p{EaseOutExpo(m_oldPos.x, m_targetPos.x, t), EaseOutExpo(m_oldPos.y, m_targetPos.y, t), 0};
    m_coin->SetLocalPosition(Vec3{EaseInExpo(p.x, 0, t), EaseInExpo(p.y, 0, t), 0});
    // The scale grows from 1 to 1.5 at half time and shrinks back to 1, with both formulas meeting
    // at 1.5.
    m_coin->SetLocalScale(t < 0.5f ? 1 + 2 * t * t : 2 - t);
    return;
  }
  m_CAR_SATATE = FLYING;
  m_popupMoney->PlayFx_HIT();
  if (m_afAni) {
    m_afAni->m_isLoop = false;
    m_afAni->SetAnimation(MONEY__ANI_COIN_HIT);
  }
}

void ScriptPopupMoney::Update() {
  PopupController::Update();
  if (!Ready()) return;
  for (auto& item : m_items) item->Step(Time::unscaledDeltaTime);
}

void ScriptPopupMoney::OnBack() { ClickClose(); }

void ScriptPopupMoney::Close() {
  // Requests are ignored unless the popup is ready, which covers the button, the shade and the
  // back key alike.
  if (!Ready()) return;
  LogInfo("확인팝업 닫기 요청");
  PopupController::Close();
}

GameObject* PopupMoney(GameObject* parent, const std::string& title, const std::string& text, int32_t amount,
                       GameObject* target) {
  return STM::I().PlacePopup(ScriptPopupMoney::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* made) {
    if (auto* popup = made->GetComponent<ScriptPopupMoney>()) popup->Init(title, text, amount, target);
  });
}

}  // namespace sixfold
