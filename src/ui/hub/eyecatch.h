// The transition cover between screens: what the hub's factory needs of it. The screens build the cover
// itself and register its template.
#pragma once

#include <functional>
#include <string>

#include "ui/hub/popup_base.h"

namespace sixfold {

inline constexpr const char* kEyeCatchTemplate = "Prefabs/Ui_Popup/PopupEyeCatch";

class EyeCatchPopup : public PopupController {
 public:
  // Closing (isOut false: the cover comes in) with a completion, or with a scene to load once covered.
  virtual void Init(bool isOut, std::function<void()> completion) = 0;
  virtual void Init(bool isOut, std::string sceneName) = 0;
  // Holds the cover on the screen while the caller works.
  virtual void SetPause(bool pause) = 0;
};

}  // namespace sixfold
