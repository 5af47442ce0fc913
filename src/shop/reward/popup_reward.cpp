/*
 * Closes the reward popup and sends its single answer to the opener.
 */
#include "shop/reward/popup_reward.h"

#include "base/log.h"
#include "ui/hub/stm.h"

namespace sixfold {

void ScriptPopupReward::ClickOk() {
  if (!Ready()) return;
  Close();
  // Only ClickOk answers, and only once; a direct call of Close sends nothing. The popup begins to
  // close before the opener hears of it, so the opener may react at once.
  if (!m_answered) {
    m_answered = true;
    m_reply.Deliver(m_Ok_return);
  }
}

void ScriptPopupReward::Close() {
  LogInfo("확인팝업 닫기 요청");
  PopupController::Close();
}

GameObject* PopupReward(Component* sender, GameObject* parent, const std::string& title,
                        const std::string& type, int32_t amount, const std::string& method,
                        const std::string& returnKey) {
  return STM::I().PlacePopup(ScriptPopupReward::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* made) {
    if (auto* popup = made->GetComponent<ScriptPopupReward>())
      popup->init_reward(sender, method, returnKey, title, type, amount);
  });
}

}  // namespace sixfold
