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

bool EndedUnanswered(const Net_ST::QueueObj& result) {
  if (result.IsError == Net_ST::QueueObj::ERR_TYPE::NONE && result.m_msg_receive) return false;
  return !result.m_msg_receive || result.m_msg_receive->Text.empty();
}

void SayUnanswered(Component* sender, GameObject* parent, std::function<void()> then) {
  STM::I().PopupOk(sender, parent, "서버 연결 실패", "연결 실패",
                   then ? std::move(then) : std::function<void()>([] {}));
}

}  // namespace sixfold
