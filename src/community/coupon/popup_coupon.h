// The coupon popup: the player types a serial and the server checks it; a good coupon's reward arrives in
// the mailbox. The popup only shows the server's answer.
#pragma once

#include <optional>
#include <string>

#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class TextInput;

class ScriptPopupCoupon : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupCoupon)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupCoupon";

  void Awake() override;
  void Click_UseCoupon();
  void ClickClose() { Close(); }
  void Event(int32_t type, MSG_paser* message) override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void CallBack(const std::string& key);

  TextInput* m_textbox_coupon_id = nullptr;

  // The title and text shown for an answer of the server; none for an answer it does not know.
  struct Answer {
    std::string title, text;
  };
  static std::optional<Answer> AnswerFor(MSG_paser& reply);

 private:
  void Build();
};

void RegisterCouponTemplate();

}  // namespace sixfold
