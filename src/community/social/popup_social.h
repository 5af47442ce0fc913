// The game-service popup: two buttons that open the platform game service's own views, its achievements and
// its leaderboard. A player who is not signed in is signed in first; a failed sign-in is explained.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/client/net_event.h"
#include "platform/platform_manager.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class ScriptPopupSocial : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupSocial)
  static constexpr const char* kTemplate = "Prefabs/Ui_Popup/PopupSocial";
  static constexpr const char* kLeaderboardId = "LeaderboardId";

  void Start() override;
  void Show_Achievement();
  void Show_Leaderboard();
  void ClickClose() { Close(); }
  Task ProcessStartAuth(ServiceType type, std::function<void(const AuthResult&)> action);
  void CallBack(const std::string& key);
  void Event(int32_t type, MSG_paser* message) override {}
  bool OnMessage(std::string_view method, std::string_view argument) override;

 private:
  void Build();
  // Shows a view now when signed in, else after a sign-in.
  void ShowView(const char* logText, std::function<void()> show);
  bool m_built = false;
};

void RegisterSocialTemplate();

}  // namespace sixfold
