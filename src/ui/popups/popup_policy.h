// The terms consent popup: two boxes to tick, the accept button shown only while both are, links to the terms
// and the privacy policy. It answers once its closing animation has ended, with the accept or the refuse key.
#pragma once

#include <functional>
#include <string>

#include "ui/hub/popup_base.h"

namespace sixfold {

class Toggle;

class ScriptPopupPolicy : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupPolicy)
  enum UI_STATE { CREATED = 0, OPEN_ANI = 1, READY_TOUCH = 2, CLOSE_ANI = 3, CLOSED = 4 };
  static constexpr const char* kTemplate = "Prefabs/Ui_Popup/PopupPolicy";

  void Init_Callback(Component* sender, const std::string& method, const std::string& acceptKey,
                     const std::string& refuseKey);
  void Click_Apply();
  void Close_Back();
  void CALL_TERMS_OF_USE();
  void CALL_PRIVACY();
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Toggle* m_toggle_apply1 = nullptr;
  Toggle* m_toggle_apply2 = nullptr;
  GameObject* m_buttonOk = nullptr;
  std::string m_Callback_return;
  std::string m_Callback_return_ok, m_Callback_return_cancel;

  // The banner ad hides while a consent popup is open; the ads floor sets this (true: the banner may show).
  static inline std::function<void(bool)> bannerViewState;
  // Opens the terms of use (terms true) or the privacy policy, in Korean or in English, from the build
  // settings' links; the program sets this.
  static inline std::function<void(bool terms, bool korean)> openDocument;

 protected:
  void OnBack() override { Close_Back(); }
  void OnClosingEnded() override;
  int StateCreated() const override { return CREATED; }
  int StateReady() const override { return READY_TOUCH; }
  int StateClosing() const override { return CLOSE_ANI; }
  int StateClosed() const override { return CLOSED; }

 private:
  void Build();
  PopupReply m_Callback_Btn;
  bool m_banner_hidden = false;
};

}  // namespace sixfold
