// The start-up scene's controller: waits for the logo, connects to the game server, compares the build's
// version with the server's, fetches the server switch JSON, logs the guest account in where no social
// account is stored, asks for the terms consent where required, plans the reminders and loads the main scene.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/game_object.h"
#include "net/client/net_event.h"

namespace sixfold {

class AF_SPRITE_ANI;
class Label;

// What the start needs of the ad layer, which stands above the screens; the program sets them. Unset, the
// device counts as cleared for ads.
struct StartupHooks {
  // True when ads may be asked for on this device: always in public builds, else a registered test device
  // or a check waived for the process.
  static inline std::function<bool()> adTestDevicePassed;
  // This device's ad id, as the registration list names it.
  static inline std::function<std::string()> adDeviceId;
  // Waives the check for the rest of the process.
  static inline std::function<void()> waiveAdTestDeviceCheck;
};

class SceneCi : public Component, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(SceneCi)
  enum UI_STATE { CREATED = 0, OPEN_ANI = 1, CALL_VER = 2, CHECK_POLICY = 3 };

  // Set by the scene data.
  std::string m_PopupPolicy;
  GameObject* m_PopupParent = nullptr;
  GameObject* VideoBackground = nullptr;  // shown behind the intro movie; may be absent
  Label* m_VerText = nullptr;
  AF_SPRITE_ANI* m_ani_ci = nullptr;
  bool m_isWaitAni = false;
  std::string m_move_scene;

  int m_UI_SATATE = CREATED;
  bool m_isEventSkip = false;
  bool m_isPushed = false;
  bool _isShowedIntro = true;
  // Empty until the ad test-device check has run; false while its alert waits for an answer.
  std::optional<bool> _isCheckAdmobDeviceId;
  static Task PlayIntro(Weak<SceneCi> scene);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Event(int32_t type, MSG_paser* message) override;
  void CallBack(const std::string& key);

  Task CheckVer();
  Task Check_Plinthar_json();
  void Show_Policy();
  void Goto_Next_Scene();
  GameObject* Make_Popup(const std::string& templatePath, bool mustShow);

  // The build's version number for this platform.
  static int32_t BuildVersion();
  // Hints that a brand-new player starts with.
  static constexpr int32_t kNewPlayerHints = 3;

 private:
  void UpdateCreated();
  bool AdTestDeviceChecked();
  void StartAnalytics();
  void GiveNewPlayerHints();
};

}  // namespace sixfold
