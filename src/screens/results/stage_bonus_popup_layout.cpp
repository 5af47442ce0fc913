/*
 * Builds the bonus popup and the shaded frame that the clear popup uses too. The frame comes
 * first, and the dialog is then built into its card.
 */
#include "screens/results/stage_bonus_popup.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {

// Returns the card, an empty child added after the shade; callers put their content there and may
// move it without moving the shade.
GameObject* MakeFixedPopupFrame(GameObject* root, int depth) {
  root->AddComponent<Panel>()->depth = depth;
  Sprite* shade = AddSprite(root, "Shade", "ui", "white", {720, 1280}, 0, theme::kShade);
  AddTouchArea(shade->gameObject(), {720, 1280});
  // A button with no handler: a tap on the shade does nothing and makes no sound.
  shade->gameObject()->AddComponent<Button>()->playsSound = false;
  return root->AddChild("Card");
}

std::unique_ptr<GameObject> BuildStageBonusPopup() {
  using namespace ui;
  auto root = std::make_unique<GameObject>("StageBonusPopup");
  auto* popup = root->AddComponent<StageBonusPopup>();
  StageBonusPopup& p = *popup;
  // Depth 60 puts this popup above the clear popup's card (50) and its loading cover (55).
  GameObject* card = MakeFixedPopupFrame(root.get(), 60);
  // Set before the nodes below, which read these names; PopupInitialize later derives the
  // language's sprite names from them.
  p.m_titleBase = "gift-fill", p.m_bonusBase = "lightbulb-fill";
  Node picture = Stack({Panel9("card", {150, 150}, Color::Hex(0xFFF1C2)),
                        Picture("icons", p.m_bonusBase, {96, 96}, Color::Hex(0xFFC933)) >> p.m_bonusimg});
  Node layout = Dialog(STM::I().Trans("보너스"),
                       Column({Picture("icons", p.m_titleBase, {64, 64}, Color::Hex(0xFF5D73)) >> p.m_title,
                               Text("", 40, theme::kInk, {500, 56}) >> p.m_BonusText, picture,
                               Text("", 36, theme::kInkSoft, {500, 50}) >> p.m_RewardItemText,
                               Btn(ButtonStyle::Primary, STM::I().Trans("확인"), HANDLER_OF(popup, OnClose),
                                   {300, 96}, "check-lg")},
                              24),
                       560);
  layout.Build(card, 10);
  return root;
}

}  // namespace sixfold
