/*
 * Builds the reward popup's content when it is opened, not in its template, because title, icon
 * and amount depend on the reward. LookOf turns the reward type into an icon, a tint and whether
 * to show the number; init_reward lays these out and stores the answer for ClickOk.
 */
#include "engine/engine.h"
#include "shop/reward/popup_reward.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"

namespace sixfold {
namespace {

struct RewardLook {
  std::string icon;
  Color tint;
  bool showsAmount;
};

RewardLook LookOf(const std::string& type) {
  if (type == "star") return {"star-fill", theme::kPieces[1], true};
  if (type == "hint") return {"lightbulb-fill", theme::kPieces[2], true};
  if (type == "gold") return {"coin", theme::kPieces[3], true};
  // This type stands for two rewards at once, so a single number would mislead and is left out.
  if (type == "hintgold") return {"gift-fill", theme::kPieces[5], false};
  // An unknown type shows the amount without a picture.
  return {"", Color::White(), true};
}

}  // namespace

void ScriptPopupReward::init_reward(Component* sender, const std::string& method,
                                    const std::string& returnKey, const std::string& title,
                                    const std::string& type, int32_t amount) {
  using namespace ui;
  // The return key is kept only with both a sender and a method, as there is nobody to answer
  // otherwise.
  if (sender && !method.empty()) {
    m_Ok_return = returnKey;
    m_reply = {Weak<Component>(sender), method};
  }
  const RewardLook look = LookOf(type);
  std::vector<Node> prize;
  if (!look.icon.empty()) prize.push_back(Picture("icons", look.icon, {88, 88}, look.tint));
  prize.push_back(Text(look.showsAmount ? std::to_string(amount) : "", 64, theme::kInk, {180, 90}) >>
                  m_rewardStarText);
  Node layout = Dialog(
      title,
      Column({Row(prize, 20),
              Btn(ButtonStyle::Primary, STM::I().Trans("확인"), HANDLER(ClickOk), {300, 96}) >> m_BtnOk},
             40));
  layout.Build(gameObject()->Find("Card"), 10);
  // A tap outside the card counts as OK. Each call adds another handler, so init_reward is meant
  // to run once per popup.
  if (auto* shade = gameObject()->Find("Shade"))
    shade->GetComponent<Button>()->onClick.push_back(HANDLER(ClickOk));
}

void RegisterRewardTemplate() {
  RegisterPopupTemplate<ScriptPopupReward>(
      ScriptPopupReward::kTemplate, "PopupReward",
      [](ScriptPopupReward& popup, PopupFrame& frame, GameObject& root) {});
}

}  // namespace sixfold
