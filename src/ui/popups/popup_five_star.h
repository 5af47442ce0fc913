// The rating prompt: rate now, later or never. It answers its opener once its closing animation has ended,
// whichever way it was closed.
#pragma once

#include <functional>
#include <string>

#include "ui/hub/popup_base.h"

namespace sixfold {

class ScriptPopupFiveStar : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupFiveStar)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupFiveStar";
  void Init_Callback(Component* sender, const std::string& method, const std::string& key);
  void Button_NEVER();
  void Button_AFTER();
  void Button_RATING();
  void Start() override;

  std::string m_Callback_return;
  // Opens the store page of the game (the build settings' link for the platform); the program sets this.
  static inline std::function<void()> openStorePage;

 protected:
  void OnClosingEnded() override { m_Callback_Btn.Deliver(m_Callback_return); }

 private:
  PopupReply m_Callback_Btn;
};

}  // namespace sixfold
