// The menu's operations of the developer scene and of the account deletion.
#include "engine/device.h"
#include "engine/engine.h"
#include "screens/menu/scene_main.h"
#include "ui/hub/stm.h"

namespace sixfold {

namespace {
// Built by the account deletion's popup, above this floor.
constexpr const char* kLeaveAccountTemplate = "Prefabs/Ui_Popup/PopupLeaveAccount";
}  // namespace

void SceneMain::Show_Test() {
  if (!DeviceFacts::IsTestBuild()) return;
  Engine::Get().LoadScene("MainTestScene");
}

void SceneMain::Show_LeaveAccount() {
  STM::I().PopupYesNo(this, m_PopupParent, "안내",
                      "계정 탈퇴를 진행하시겠습니까?\n탈퇴를 결정하신 이후 철회는 불가능합니다.", "CallBack",
                      "ok_탈퇴한다", "", "");
}

void SceneMain::Open_LeaveAccount() { Make_Popup(kLeaveAccountTemplate, true); }

}  // namespace sixfold
