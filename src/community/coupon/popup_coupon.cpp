/*
 * Sends a typed coupon serial to the server and turns the one-word reply into a titled message.
 * Click_UseCoupon queues the request with this popup as receiver, so the reply comes back through
 * Event, which has AnswerFor read it and opens a confirm box. Replies of other types go to the
 * hub's default handling.
 */
#include "community/coupon/popup_coupon.h"

#include "base/log.h"
#include "base/text.h"
#include "net/client/net_st.h"
#include "ui/hub/stm.h"
#include "widgets/controls.h"

namespace sixfold {

void ScriptPopupCoupon::Awake() {
  PopupController::Awake();
  Build();
}

// The serial goes as typed: the request quotes it, so that a "|" inside cannot split it.
void ScriptPopupCoupon::Click_UseCoupon() {
  Net_ST::I().Call_UseCoupon(this, m_textbox_coupon_id ? m_textbox_coupon_id->value : std::string());
}

// Reads the first token as the verdict; "already_pre" takes a second token, the coupon kind. The
// tokens are consumed, so a reply can be read this way once.
std::optional<ScriptPopupCoupon::Answer> ScriptPopupCoupon::AnswerFor(MSG_paser& reply) {
  const std::string word = reply.NextToken();
  const std::string failed = "쿠폰등록 실패";
  STM& hub = STM::I();
  if (word == "fake") return Answer{failed, "쿠폰 번호가 올바르지 않습니다."};
  if (word == "dateover") return Answer{failed, "쿠폰의 유효기간이 만료되었습니다."};
  if (word == "used") return Answer{failed, "이미 사용된 쿠폰입니다"};
  // The kind is the server's word; the sentence around it is translated alone.
  if (word == "already_pre") {
    // The sentence is translated while it still holds {0}; filling in the kind first would change
    // the text that Trans looks up.
    const std::string kind = reply.NextToken();
    return Answer{failed,
                  ReplaceAll(hub.Trans("다른 [{0}] 사전예약쿠폰을 이미 사용하셨습니다."), "{0}", kind)};
  }
  if (word == "already_etc") return Answer{failed, "같은 종류의 쿠폰을 이미 사용하셨습니다."};
  if (word == "success") return Answer{"쿠폰등록 성공", "쿠폰이 정상 등록 되었습니다.\n메일함을 확인하세요"};
  return std::nullopt;
}

void ScriptPopupCoupon::Event(int32_t type, MSG_paser* message) {
  if (!message) return;
  // Another type makes the popup touchable again after the default handling.
  if (type != int32_t(MSG_TYPE::COUPON)) {
    STM::I().Default_Event(this, gameObject(), type, *message);
    m_UI_SATATE = READY_TOUCH;
    return;
  }
  // A negative seek_old would become a huge offset and make substr throw, so it logs an empty text
  // instead.
  LogInfo("[쿠폰]:{}", message->seek_old >= 0 ? message->Text.substr(size_t(message->seek_old)) : "");
  // An unknown word opens no box; the log line above is its only trace.
  if (const auto answer = AnswerFor(*message))
    STM::I().PopupOk(this, gameObject(), answer->title, answer->text, "", "");
}

bool ScriptPopupCoupon::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void ScriptPopupCoupon::CallBack(const std::string& key) { LogInfo("CallBack: {}", key); }

}  // namespace sixfold
