/*
 * Tells apart the requests that ended without an answer from the server and words the matching
 * notices for the player.
 */
#include "ui/popups/wait_failed.h"

#include "net/wire/msg_type.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"

namespace sixfold {

bool EndsWaitUnanswered(int32_t type) {
  return type == int32_t(MSG_TYPE::CONNECT_BREAK) || type == int32_t(MSG_TYPE::SOCKET_TIMEOUT);
}

void SayLoadFailed(Label* note) {
  if (!note) return;
  note->SetText(STM::I().Trans("불러오지 못했습니다. 잠시 후 다시 열어 주세요."));
  note->gameObject()->SetActive(true);
}

// Success needs both no error and a message. Otherwise a message with text is the server's own
// account of the failure and gives false; no message, or one without text, gives true.
bool EndedUnanswered(const Net_ST::QueueObj& result) {
  if (result.IsError == Net_ST::QueueObj::ERR_TYPE::NONE && result.m_msg_receive) return false;
  return !result.m_msg_receive || result.m_msg_receive->Text.empty();
}

void SayUnanswered(Component* sender, GameObject* parent, std::function<void()> then) {
  // An empty function becomes a call that does nothing, so PopupOk gets a callable either way.
  STM::I().PopupOk(sender, parent, "서버 연결 실패", "연결 실패",
                   then ? std::move(then) : std::function<void()>([] {}));
}

void SayUnconfirmed(Component* sender, GameObject* parent, bool draw) {
  static constexpr const char* kPurchase =
      "서버의 응답이 오지 않아 구매를 확인하지 못했습니다.\n"
      "지갑과 아이템은 서버의 기록으로 다시 맞춥니다.";
  static constexpr const char* kDraw =
      "서버의 응답이 오지 않아 뽑기 결과를 확인하지 못했습니다.\n"
      "지갑과 아이템은 서버의 기록으로 다시 맞춥니다.";
  STM& stm = STM::I();
  stm.PopupOk(sender, parent, stm.Trans(draw ? "뽑기 확인 불가" : "구매 확인 불가"),
              stm.Trans(draw ? kDraw : kPurchase), std::function<void()>([] {}));
}

}  // namespace sixfold
