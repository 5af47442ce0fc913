// The menu's game-service button: the game-service popup, after a sign-in when the player is not signed in.
#include "base/log.h"
#include "platform/g.h"
#include "screens/menu/scene_main.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_loading.h"

namespace sixfold {

void SceneMain::Show_Social() {
  LogInfo("소셜 팝업창 호출");
  PlatformManager* platform = G::Platform();
  if (!platform) return;
  std::function<void()> closeLoading = PopupLoading(gameObject());
  if (platform->IsAuth(platform->GameType)) {
    Make_Popup(m_PopupSocial, false);
    closeLoading();
    return;
  }
  const ServiceType type = platform->GameType;
  StartTask(ProcessStartAuth(type, [this, type, closeLoading](const AuthResult& result) {
    LogInfo("{} 로그인:{}", ServiceTypeName(type), result.IsSuccess);
    closeLoading();
    if (result.IsSuccess)
      Make_Popup(m_PopupSocial, false);
    else
      STM::I().PopupOk(
          this, m_PopupParent, "연결 실패",
          result.IsGameCenterFail ? "Game Center 로그인을 해주세요." : "소셜 연동에 실패했습니다.", "", "");
  }));
}

}  // namespace sixfold
