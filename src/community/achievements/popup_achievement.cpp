/*
 * Sets up the achievement popup and carries a claim through. Init loads the progress and draws the
 * rows; a claim raises the item's level at once, starts a task that saves the new progress with
 * the gem total, and then redraws. The reward popup is opened only after the awaited save call has
 * finished.
 */
#include "community/achievements/popup_achievement.h"

#include "base/log.h"
#include "base/text.h"
#include "net/client/net_st.h"
#include "shop/reward/popup_reward.h"
#include "ui/hub/stm.h"

namespace sixfold {

std::string AchievementTitle(const std::string& korean) {
  const size_t open = korean.find('(');
  if (open == std::string::npos) return STM::I().Trans(korean);
  // Copied into a string because Trim views the temporary substr, which is gone after this
  // statement. "A (3)" gives the head "A"; the bracketed part is added back untranslated.
  const std::string head(Trim(korean.substr(0, open)));
  return STM::I().Trans(head) + " " + korean.substr(open);
}

void AchievementPopup::Init(bool isPopup) {
  m_is_popup = isPopup;
  LoadJson();
  ResetItem();
}

void AchievementPopup::OnGetRewardButton(int32_t id) {
  const AchiItemValue* item = Find(id);
  if (!item) {
    LogError("Achievement: no achievement {}", id);
    return;
  }
  const int32_t level = item->NowLevel();
  if (item->Claimable()) {
    const int32_t reward = item->Reward();
    item->SetNowLevel(level + 1);
    Net_ST& net = Net_ST::I();
    auto values = std::make_shared<ValueMap>(
        ValueMap{{"cs_msg", "achi_r = " + std::to_string(id) + ", l = " + std::to_string(level) + " $ " +
                                std::to_string(reward)},
                 {"gem", std::to_string(net.INVEN_GEM + reward)},
                 {"achiev_info", ToJsonString()}});
    // The popup may go while the save is out, so the task holds it weakly. The values are passed
    // as parameters, which the coroutine keeps; captures would end with the temporary lambda.
    StartTask([](Weak<AchievementPopup> self, std::shared_ptr<ValueMap> v, int32_t r) -> Task {
      co_await Net_ST::I().OFF_Save(v, nullptr, false);
      if (AchievementPopup* popup = self.Get())
        PopupReward(popup, popup->gameObject(), STM::I().Trans("보상 받기"), "star", r);
    }(Weak<AchievementPopup>(this), values, reward));
  }
  ResetItem();
}

bool AchievementPopup::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  LogInfo("CallBack: {}", argument);
  return true;
}

}  // namespace sixfold
