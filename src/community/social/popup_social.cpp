/*
 * Opens the game service's achievements and leaderboard, signing the player in first where needed.
 * Both buttons' methods go through ShowView, which shows the view at once or starts
 * ProcessStartAuth as a task; a failed sign-in ends in CallBack, which picks the message to show.
 * Without a platform object nothing opens.
 */
#include "community/social/popup_social.h"

#include "base/log.h"
#include "platform/g.h"
#include "platform/game_service.h"
#include "ui/hub/stm.h"

namespace sixfold {

void ScriptPopupSocial::Start() {
  if (!m_built) Build();
}

void ScriptPopupSocial::ShowView(const char* logText, std::function<void()> show) {
  LogInfo("{}", logText);
  PlatformManager* platform = G::Platform();
  if (!platform) return;
  const ServiceType type = platform->GameType;
  if (platform->IsAuth(type)) return show();
  // The lambda runs after ShowView has returned, so it holds copies of `type` and `show`.
  StartTask(ProcessStartAuth(type, [type, show](const AuthResult& result) {
    LogInfo("{} 로그인:{}", ServiceTypeName(type), result.IsSuccess);
    if (result.IsSuccess) show();
  }));
}

void ScriptPopupSocial::Show_Achievement() {
  ShowView("업적창 호출", [] { G::Platform()->Game->ShowAchievementsUi(nullptr); });
}

void ScriptPopupSocial::Show_Leaderboard() {
  ShowView("리더보드창 호출", [] { G::Platform()->Game->ShowLeaderboardUi(kLeaderboardId); });
}

Task ScriptPopupSocial::ProcessStartAuth(ServiceType type, std::function<void(const AuthResult&)> action) {
  // Shared, so the result outlives the wait while ProcessAuth fills it in.
  auto result = std::make_shared<AuthResult>();
  co_await G::Platform()->ProcessAuth(type, result);
  // Runs on success and failure alike, before the failure message.
  if (action) action(*result);
  if (!result->IsSuccess)
    CallBack(result->IsGameCenterFail ? "ok_소셜_연동실패_GameCenter" : "ok_소셜_연동실패");
}

void ScriptPopupSocial::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  // Keeps what stands before the first '|'; without one, find gives npos and the whole key stays.
  const std::string action = key.substr(0, key.find('|'));
  if (action == "ok_소셜_연동실패")
    STM::I().PopupOk(this, gameObject(), "연결 실패", "소셜 연동에 실패했습니다.", "", "");
  else if (action == "ok_소셜_연동실패_GameCenter")
    STM::I().PopupOk(this, gameObject(), "연결 실패", "Game Center 로그인을 해주세요.", "", "");
}

bool ScriptPopupSocial::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

}  // namespace sixfold
