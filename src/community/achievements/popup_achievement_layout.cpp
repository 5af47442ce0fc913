/*
 * Draws the achievement popup's rows from the current progress and registers its template.
 * ResetItem throws away the old rows and builds them all anew, so a row keeps no state between
 * claims. Each row has one of three right-hand sides: a claim button, the coming reward, or a
 * blank once the top level is reached. The button leads to OnGetRewardButton, which redraws
 * through ResetItem after a claim.
 */
#include <algorithm>

#include "community/achievements/popup_achievement.h"
#include "engine/engine.h"
#include "ui/components/small_components.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"

namespace sixfold {

// Declared again here because the header does not declare it; the signature must match the
// definition in popup_achievement.cpp.
std::string AchievementTitle(const std::string& korean);

namespace {

constexpr Vec2 kRow{600, 80};

// The level's gauge: a pale track and the part reached in the stars' colour.
Node Gauge(int32_t shown, int32_t need, Vec2 size) {
  using namespace ui;
  // A need of 0 gives an empty gauge instead of a division by zero, and a value past the need
  // stops at a full one.
  const float ratio = need > 0 ? std::clamp(float(shown) / float(need), 0.f, 1.f) : 0.f;
  std::vector<Node> parts{Picture("ui", "white", size, Color::Hex(0xE2D9FF))};
  if (ratio > 0) {
    // A begun gauge shows at least a sliver.
    const float width = std::max(4.f, size.x * ratio);
    // The offset moves the shorter bar left until it shares the track's left edge: at half of a
    // 110 wide track the bar is 55 wide and moves by -27.5.
    parts.push_back(Picture("ui", "white", {width, size.y}, theme::kPieces[1]).At({(width - size.x) / 2, 0}));
  }
  return Stack(std::move(parts));
}

// One achievement: its name and level pips on the left, the gauge, and the reward or the claim button.
Node AchievementRow(AchievementPopup& popup, const ScriptPopupAchievement::AchiItemValue& item) {
  using namespace ui;
  const int32_t level = item.NowLevel();
  const bool done = level >= item.MaxLevel;
  const int32_t need = item.Need();
  // Capped at the need, so that 130 towards 100 reads "100 / 100".
  const int32_t shown = std::min(item.NowValue(), need);
  std::string pips;
  // One pip for each level, filled for those already claimed: level 2 of 5 gives "●●○○○".
  for (int32_t i = 0; i < item.MaxLevel; ++i) pips += i < level ? "●" : "○";
  Node progress =
      done ? Text(STM::I().Trans("완료"), 22, theme::kInkSoft, {330, 30})
           : Row({Text(pips, 22, theme::kInkSoft, {90, 30}), Gauge(shown, need, {110, 10}),
                  Text(std::to_string(shown) + " / " + std::to_string(need), 22, theme::kInkSoft, {110, 30})},
                 6);
  Node left =
      Column({Text(AchievementTitle(item.AchiName_kr), 26, theme::kInk, {330, 36}), std::move(progress)}, 4);
  // A finished row keeps this empty text, whose width holds the place of the button or reward.
  Node right = Text("", 24, theme::kInk, {200, 72});
  if (!done && item.Claimable()) {
    const int32_t id = item.Id;
    // The row's relay takes the click and passes the achievement on.
    right = WithRelay(Btn(ButtonStyle::Positive, STM::I().Trans("받기"),
                          Delegate::Bound("OnGetRewardButton", &popup, [] {}), {200, 76}, "gift-fill"),
                      id, [self = Weak<AchievementPopup>(&popup)](int32_t achievement) {
                        if (self) self->OnGetRewardButton(achievement);
                      });
  } else if (!done) {
    right = Row({Picture("icons", "star-fill", {32, 32}, theme::kPieces[1]),
                 Text(std::to_string(item.Reward()), 28, theme::kInk, {80, 40})},
                8);
  }
  return Stack(
      {Panel9("card", kRow, Color::Hex(done ? 0xEDE6FF : 0xFFFFFF)),
       Row({Picture("icons", done ? "trophy-fill" : "award-fill", {44, 44}, theme::kPieces[done ? 1 : 5]),
            left, right},
           12)});
}

}  // namespace

void AchievementPopup::ResetItem() {
  using namespace ui;
  GameObject* card = gameObject()->Find("Card");
  // Without a Card nothing is drawn and itemContainerTS is left as it was; Start takes a null one
  // to mean that Init is still to be called.
  if (!card) return;
  if (itemContainerTS) itemContainerTS->Destroy();
  itemContainerTS = card->AddChild("Items");
  std::vector<Node> rows;
  for (const auto& item : Items()) rows.push_back(AchievementRow(*this, item));
  rows.push_back(Btn(ButtonStyle::Primary, STM::I().Trans("닫기"), HANDLER(ClickClose), {300, 88}));
  Dialog(STM::I().Trans("업적"), Column(rows, 8), 660).Build(itemContainerTS, 10);
}

void RegisterAchievementTemplate() {
  RegisterPopupTemplate<AchievementPopup>(AchievementPopup::kTemplate, "PopupAchievement",
                                          [](AchievementPopup& popup, PopupFrame& frame, GameObject& root) {
                                            frame.shadeButton->onClick.push_back(Delegate::Bound(
                                                "ClickClose", &popup, [&popup] { popup.ClickClose(); }));
                                          });
}

}  // namespace sixfold
