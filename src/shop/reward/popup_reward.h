// The reward popup: one reward (stars, hints, gold, or hints and gold) with its amount and an OK button; it
// answers its opener when dismissed. It changes no counter: whoever grants the reward does that.
#pragma once

#include <string>

#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;

class ScriptPopupReward : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupReward)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupReward";

  void init_reward(Component* sender, const std::string& method, const std::string& returnKey,
                   const std::string& title, const std::string& type, int32_t amount);
  void ClickOk();
  void Close() override;

  Label* m_rewardStarText = nullptr;
  GameObject* m_BtnOk = nullptr;
  std::string m_Ok_return;

 protected:
  void OnBack() override { ClickOk(); }

 private:
  PopupReply m_reply;
  bool m_answered = false;
};

// Opens the reward popup under a parent.
GameObject* PopupReward(Component* sender, GameObject* parent, const std::string& title,
                        const std::string& type, int32_t amount, const std::string& method = "",
                        const std::string& returnKey = "");
void RegisterRewardTemplate();

}  // namespace sixfold
