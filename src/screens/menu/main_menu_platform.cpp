// The menu's game-service button: the game-service popup, after a sign-in when the player is not signed in.
#include "base/log.h"
#include "platform/g.h"
#include "screens/menu/scene_main.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace sixfold {
namespace {

// A shade with a turning mark over the menu while the sign-in runs; it swallows touches.
GameObject* OpenLoading(GameObject* parent) {
  GameObject* root = parent->AddChild("PopupLoading");
  Sprite* shade = AddSprite(root, "Shade", "ui", "white", {1600, 2600}, 200, theme::kShade);
  AddTouchArea(shade->gameObject(), shade->size);
  Sprite* mark = AddSprite(root, "Mark", "icons", "arrow-repeat", {96, 96}, 201, theme::kTextOnGround);
  auto* turn = mark->gameObject()->AddComponent<TweenRotation>();
  turn->from = 0;
  turn->to = -360;
  turn->duration = 1;
  turn->ease = Ease::Linear;
  turn->style = Tweener::Style::Loop;
  turn->PlayForward();
  return root;
}

}  // namespace

void SceneMain::Show_Social() {
  LogInfo("소셜 팝업창 호출");
  PlatformManager* platform = G::Platform();
  if (!platform) return;
  GameObject* loading = OpenLoading(gameObject());
  if (platform->IsAuth(platform->GameType)) {
    Make_Popup(m_PopupSocial, false);
    loading->Destroy();
    return;
  }
  const ServiceType type = platform->GameType;
  Weak<GameObject> overlay(loading);
  StartTask(ProcessStartAuth(type, [this, type, overlay](const AuthResult& result) {
    LogInfo("{} 로그인:{}", ServiceTypeName(type), result.IsSuccess);
    if (GameObject* o = overlay.Get()) o->Destroy();
    if (result.IsSuccess)
      Make_Popup(m_PopupSocial, false);
    else
      STM::I().PopupOk(
          this, m_PopupParent, "연결 실패",
          result.IsGameCenterFail ? "Game Center 로그인을 해주세요." : "소셜 연동에 실패했습니다.", "", "");
  }));
}

}  // namespace sixfold
