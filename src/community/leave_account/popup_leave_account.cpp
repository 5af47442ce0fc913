#include "community/leave_account/popup_leave_account.h"

#include "base/log.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "platform/g.h"
#include "platform/platform_manager.h"
#include "screens/menu/scene_main.h"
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
  if (m_UI_SATATE != CALL_KILLME || m_checking) return;
  if (type == int32_t(MSG_TYPE::KILL_ME)) {
    if (message && message->NextToken() == "ok") return Deleted();
    Net_ST::I().OFF_Set_Quick_Login();
    m_UI_SATATE = READY_TOUCH;
    return;
  }
  // Only a result code ends the wait besides the reply; link notices and the like do not.
  if (type < 1000) return;
  // The deletion may have gone through with its answer lost: the server, asked again, tells.
  m_checking = true;
  StartTask(CheckAccountKept(type, message ? std::make_shared<MSG_paser>(*message) : nullptr));
}

void ScriptPopupLeaveAccount::Deleted() {
  ForgetAccount();
  STM::I().PopupOk(this, gameObject(), "탈퇴 완료", "게임 초기화면으로 이동합니다.", "CallBack",
                   "ok_프로그램리셋");
  // The popup waits for the restart.
}

// Logs the device's account in again: an account that the server no longer knows was deleted; one it knows
// is entered again, so that the player may try once more.
Task ScriptPopupLeaveAccount::CheckAccountKept(int32_t type, std::shared_ptr<MSG_paser> message) {
  Net_ST& net = Net_ST::I();
  bool gone = false;
  if (!Net_ST::LOADTEXT("LOGIN_UID", "").empty()) {
    co_await net.QUICK_LOGIN(nullptr);
    // The login forgets an id that the server does not know.
    gone = Net_ST::LOADTEXT("LOGIN_UID", "").empty();
  } else if (const std::string social = Net_ST::LOADTEXT("SOCIAL_TYPE", ""); !social.empty()) {
    PlatformManager* platform = G::Platform();
    const std::string token =
        platform ? platform->GetServerToken(SceneMain::SocialServiceType(social)) : std::string();
    auto sender = std::make_shared<ScriptNet>();
    net.Call_SocialLogin(sender.get(), social, Net_ST::LOADTEXT("SOCIAL_ID", ""), token,
                         SceneMain::PushType());
    auto result = std::make_shared<Net_ST::QueueObj>();
    co_await net.Receive_Task(sender.get(), result);
    gone = result->m_netType == int32_t(MSG_TYPE::SERVER_MSG_NOT_FOUND_ID);
  }
  m_checking = false;
  if (gone) co_return Deleted();
  if (net.m_Q_LoginMsg.empty()) net.OFF_Set_Quick_Login();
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
