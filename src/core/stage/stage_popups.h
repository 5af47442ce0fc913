// The two popups that the stage's clear sequence shows, built by the screens as templates and placed in the
// InGame root: the clear results and the stage bonus.
#pragma once

#include "ui/hub/popup_base.h"

namespace sixfold {

inline constexpr const char* kGameClearPopupTemplate = "Prefabs/InGame/GameClearPopup";
inline constexpr const char* kStageBonusPopupTemplate = "Prefabs/InGame/StageBonusPopup";

class StageClearPopupBase : public PopupBase {
 public:
  // The go-to-list button: the back key on the stage presses it, so that leaving waits for the result.
  virtual void OnGoToListButton() = 0;
};

class StageBonusPopupBase : public PopupBase {
 public:
  virtual void IsFreeAdBonus(bool show) = 0;
  virtual void SetBonusCountText(int count) = 0;
};

}  // namespace sixfold
