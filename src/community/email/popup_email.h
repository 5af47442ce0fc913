// The e-mail subscription: the player types an address and ticks the consent; the address is recorded on the
// server as the pending one and the server is asked to send the verification mail, whose link leads to the
// game's web page that completes the subscription. A player already subscribed, or waiting for the mail, is
// told so. Offline the form shows but sends nothing.
#pragma once

#include <string>

#include "base/in_flight.h"
#include "engine/task.h"
#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class TextInput;
class Toggle;

class ScriptPopupEmail : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupEmail)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupEmail";

  void Awake() override;
  void Start() override;
  void Update() override;
  void Event(int32_t type, MSG_paser* message) override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void CallBack(const std::string& key);

  void Click_Ok();
  void CALL_PRIVACY();
  void ClickClose() { Close(); }

  Task Call_Email();
  Task Write_Email(std::string address);
  Task Call_MailAdmin(std::string address);

  // The address rule, over the text as the wire would carry it.
  static bool IsAddress(const std::string& typed);
  // The verification page's link for this device's account, its values percent-encoded.
  static std::string VerificationLink(const std::string& address);
  // The mail's HTML body around a link, which it escapes.
  static std::string MailBody(const std::string& link);
  static std::string ConsentAddress();

  TextInput* m_textbox_email_id = nullptr;
  Toggle* m_toggle_apply = nullptr;
  GameObject* m_buttonOk = nullptr;

 private:
  void Build();
  InFlight m_sending;  // an address or its verification mail is on its way
};

void RegisterEmailTemplate();

}  // namespace sixfold
