/*
 * Saves named values through the network object and reports a rewarded video back to a popup that
 * may have closed while it played.
 */
#include "shop/common/reward_video.h"

#include "core/records/achievements.h"
#include "core/stage/stage_hooks.h"
#include "net/client/net_st.h"
#include "ui/hub/stm.h"

namespace sixfold {

void SaveValues(Component* fallbackOwner, std::initializer_list<std::pair<std::string, std::string>> values) {
  auto map = std::make_shared<ValueMap>();
  for (const auto& [name, value] : values) (*map)[name] = value;
  // With neither owner there is nothing to run the task on, so no save starts.
  Component* owner = Net_ST::I().Socket();
  if (!owner) owner = fallbackOwner;
  if (owner) owner->StartTask(Net_ST::I().OFF_Save(map, nullptr, false));
}

void RunRewardVideo(Component* owner, const std::string& place, std::function<void(bool earned)> answered) {
  Weak<Component> alive(owner);
  auto reply = [alive, answered = std::move(answered)](bool earned) {
    if (earned) {
      ScriptPopupAchievement::AddValue_NoSendServer(ScriptPopupAchievement::AchievementType::SeeAds, 1);
      // The popup may be gone by now; the save then depends on the network's own object.
      SaveValues(alive.Get(), {{"achiev_info", ScriptPopupAchievement::ToJsonString()}});
    }
    if (alive.Get()) answered(earned);
  };
  // Without a hook the answer is false at once, before this function returns, so callers must be
  // ready for a reply inside the call.
  if (!StageHooks::showRewardVideo) return reply(false);
  StageHooks::showRewardVideo(place, std::move(reply));
}

void ShowVideoFailed(Component* sender, GameObject* parent) {
  STM& hub = STM::I();
  hub.PopupOk(sender, parent, hub.Trans("광고 보상"),
              hub.Trans("리워드 동영상 광고") + "\r\n" + hub.Trans("실패"), "", "");
}

}  // namespace sixfold
