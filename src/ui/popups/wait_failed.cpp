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

}  // namespace sixfold
