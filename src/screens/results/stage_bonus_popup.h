// The small popup that tells the player of a hint bonus during play (a gift stage, a fake piece, an ad); the
// stage grants the bonus itself and learns from the close callback when the player has read it.
#pragma once

#include <memory>
#include <string>

#include "core/stage/stage_popups.h"

namespace sixfold {

class Label;
class Sprite;

class StageBonusPopup : public StageBonusPopupBase {
 public:
  SIXFOLD_CONTROLLER(StageBonusPopup)
  // The argument is the title text (a std::string).
  bool PopupInitialize(const void* data) override;
  void IsFreeAdBonus(bool show) override;
  void SetBonusCountText(int count) override;
  void OnClose();

  Label* m_BonusText = nullptr;
  Label* m_RewardItemText = nullptr;
  GameObject* m_title = nullptr;
  Sprite* m_bonusimg = nullptr;
  Label* m_RewardCounterText = nullptr;
  // The pictures' own names, to which the language's suffix is added.
  std::string m_titleBase, m_bonusBase;
};

std::unique_ptr<GameObject> BuildStageBonusPopup();
// The frame of the stage's fixed popups: a panel, a shade that swallows touches, and a holder for the card.
GameObject* MakeFixedPopupFrame(GameObject* root, int depth);

}  // namespace sixfold
