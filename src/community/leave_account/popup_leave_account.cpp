#include "community/leave_account/popup_leave_account.h"

#include "base/log.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "ui/hub/stm.h"
#include "ui/options/forget_account.h"
#include "widgets/controls.h"

namespace sixfold {

void ScriptPopupLeaveAccount::Awake() {
  PopupController::Awake();
  Build();
}

bool ScriptPopupLeaveAccount::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void ScriptPopupLeaveAccount::Click_LeaveAccount() {
  if (m_UI_SATATE != READY_TOUCH) return;
  Net_ST& net = Net_ST::I();
  // Offline the request would wait in the queue with no end in sight: nothing is sent, and the popup stays
  // open to be closed or tried again.
  if (!net.IsConnect()) return Offline();
  // The builder quotes the single field: the reason goes in as typed.
  net.KILL_ME(this, m_textbox_testament ? m_textbox_testament->value : std::string());
  m_UI_SATATE = CALL_KILLME;
}

void ScriptPopupLeaveAccount::Offline() {
  STM::I().PopupOk(nullptr, gameObject(), "서버 연결 실패", "연결되지 않음", "", "");
}

void ScriptPopupLeaveAccount::Event(int32_t type, MSG_paser* message) {
  if (m_UI_SATATE != CALL_KILLME) return;
  if (type == int32_t(MSG_TYPE::KILL_ME)) {
    if (message && message->NextToken() == "ok") {
      ForgetAccount();
      STM::I().PopupOk(this, gameObject(), "탈퇴 완료", "게임 초기화면으로 이동합니다.", "CallBack",
                       "ok_프로그램리셋");
      return;  // the popup waits for the restart
    }
    Net_ST::I().OFF_Set_Quick_Login();
    m_UI_SATATE = READY_TOUCH;
    return;
  }
  // Only a result code ends the wait besides the reply; link notices and the like do not.
  if (type < 1000) return;
  Net_ST::I().OFF_Set_Quick_Login();
  if (message) STM::I().Default_Event(this, gameObject(), type, *message);
  m_UI_SATATE = READY_TOUCH;
}

void ScriptPopupLeaveAccount::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  if (key == "ok_프로그램리셋") Engine::Get().LoadScene("CiScene");
}

void ScriptPopupLeaveAccount::Close() {
  if (m_UI_SATATE != READY_TOUCH) return;
  LogInfo("계정탈퇴 닫기 요청");
  PopupController::Close();
}

void ScriptPopupLeaveAccount::ForgetAccount() { ForgetDeviceAccount(); }

void OpenLeaveAccountConfirm(Component* sender, GameObject* parent) {
  STM::I().PopupYesNo(sender, parent, "안내",
                      "계정 탈퇴를 진행하시겠습니까?\n탈퇴를 결정하신 이후 철회는 불가능합니다.", "CallBack",
                      "ok_탈퇴한다", "", "");
}

GameObject* OpenLeaveAccount(GameObject* parent) {
  return STM::I().PlacePopup(ScriptPopupLeaveAccount::kTemplate, parent, {0, 0, -1}, 10, nullptr);
}

}  // namespace sixfold
