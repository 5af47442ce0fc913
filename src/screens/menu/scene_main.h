// The main menu's controller: the start-up chain it runs at each entry (consent, notice, logins, the join of
// a new guest, the account linking, the one-time popups, the data load), then the hub of buttons, the
// answers of its popups, the server's notices, and the live indicators (clear count, achievement badge, rank,
// wallet) over the shared background colour loop and the menu music.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/stage/scene_handler.h"
#include "engine/game_object.h"
#include "net/client/net_event.h"

namespace sixfold {

class BackgroundObj;
class Label;
class Sprite;

// The platform's game-service account, when the device has one signed in.
struct SocialAccount {
  std::string type;  // "google" or "gamecenter"
  std::string id;
  std::string name;
};

class SceneMain : public Component, public Net_Event, public ISceneHandler {
 public:
  SIXFOLD_CONTROLLER(SceneMain)
  enum UI_STATE {
    CREATED = 0,
    CHECK_POLICY = 1,
    CHECK_NOTICE = 2,
    CHECK_LOGIN_SOCIAL = 3,
    CHECK_JOIN = 4,
    CHECK_LOGIN = 5,
    CHECK_SOCIAL = 6,
    CHECK_OTHRTGAME = 7,
    CHECK_ATTENDANCE = 8,
    GET_DATA = 9,
    CALL_GACHA_DETAIL = 10,
    WAIT_BUTTON = 11,
    READY_TOUCH = 12,
  };

  // --- set by the scene data
  GameObject* m_PopupParent = nullptr;
  std::string m_PopupPolicy;
  Label* m_stage_now = nullptr;
  Label* m_rank_now = nullptr;
  Label* m_nickname = nullptr;
  GameObject* m_achiCounter = nullptr;  // the badge; its first child carries the label
  BackgroundObj* m_backgroundObj = nullptr;
  Label* m_gem = nullptr;
  Label* m_gold = nullptr;
  Label* m_hint = nullptr;

  int m_UI_SATATE = CREATED;

  // --- life
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void SceneInit() override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Event(int32_t type, MSG_paser* message) override;

  // --- the start-up chain
  void SetState(int state);
  GameObject* Make_Popup(const std::string& templatePath, bool mustShow);
  bool PopupOpen() const;

  // --- the buttons and the popups' answers
  void Show_Tutorial();
  void Show_AchiPopup();
  void Show_Back();
  void Show_OffLine_SET();
  void CallBack(const std::string& key);

  // --- the data
  void Show_OffLine_GET(std::function<void()> completion);
  bool DataLoaded() const { return m_dataLoaded; }

  // --- the indicators
  void SetClearCount(int32_t count);
  void AchiCounterSet();
  static void MakeBackGroundColorLoop(BackgroundObj* background);
  static void PlayBGM();
  // A rank with its English ordinal ending: 1st, 2nd, 3rd, 11th, 12th, 13th, 21st, 111th.
  static std::string RankText(int32_t rank);
  static void SetBackgroundIndex(int index) { m_BackgroundIndex = index, m_BackgroundCountTime = 0; }
  static int BackgroundIndex() { return m_BackgroundIndex; }

  // The platform's signed-in account; no platform service answers none.
  static inline std::function<std::optional<SocialAccount>(const std::string& service)> socialAccount;

 private:
  // --- chain steps
  void ConsentStep();
  void NoticeStep();
  void OtherGameStep();
  void AttendanceStep();
  void DataStep();
  void WatchConnection();
  void WatchRank();
  void WatchNickname();
  void RefreshWallet();

  // --- tasks
  Task Get_UserData();
  Task Get_AdShow_Value();
  Task Check_Login_Social(uint32_t entry);
  Task Check_Login(uint32_t entry);
  Task Login_Fix_SeverChanger(uint32_t entry);
  Task Check_Social(uint32_t entry);
  Task ApplyUserData(std::function<void()> completion);
  Task SaveWhenLoaded();
  Task WatchAchievementPopup(Weak<GameObject> popup);
  Task LayoutClearCount();
  // A login task started before the offline jump ends silently once the jump has overtaken it.
  bool Overtaken(uint32_t entry) const { return entry != m_chainEntry; }
  void BeginChain() { ++m_chainEntry; }

  static std::string PushType();
  static std::string SocialService();

  bool m_lastConnectState = false;
  int32_t m_rank = -1;
  uint32_t m_chainEntry = 0;
  bool m_joinedThisEntry = false;
  bool m_dataLoaded = false;
  TaskRef m_userDataTask;
  TaskRef m_setClearCountTask;
  static inline bool playBGM = false;
  static inline int m_BackgroundIndex = 0;
  static inline float m_BackgroundCountTime = 0;
};

// Builds the main menu root under the scene's UI root and answers its controller.
SceneMain* BuildMainMenu(GameObject* uiRoot);

}  // namespace sixfold
