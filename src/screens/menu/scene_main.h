// The main menu's controller: the start-up chain it runs at each entry (consent, notice, logins, the join of
// a new guest, the account linking, the one-time popups, the data load), then the hub of buttons, the
// answers of its popups, the server's notices, and the live indicators (clear count, achievement badge, rank,
// wallet) over the shared background colour loop and the menu music.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/dates.h"
#include "base/in_flight.h"
#include "core/stage/scene_handler.h"
#include "engine/game_object.h"
#include "net/client/net_event.h"
#include "platform/platform_manager.h"

namespace sixfold {

class AF_SPRITE_ANI;
class BackgroundObj;
class Label;
class MenuSheet;
class Sprite;

class SceneMain : public Component, public Net_Event, public ISceneHandler {
 public:
  // The push type that a login names the client by, and the platform service of a stored social account.
  static std::string PushType();
  static ServiceType SocialServiceType(const std::string& name);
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
  // The popups the buttons open, by template path; an empty path (a popup this build lacks) hides its button.
  std::string m_PopupMail, m_PopupInven, m_PopupCoupon, m_PopupShop, m_PopupOption, m_PopupSocial;
  std::string m_PopupFiveStar, m_PopupLeaveAccount, m_PopupGacha, m_PopupRoulette, m_PopupBlockGacha;
  std::string m_PopupFriend, m_PopupChat, m_PopupAttendance, m_PopupEmail, m_PopupRankTabs, m_PopupFlag;
  // The developer scene of test builds; empty while the build has none.
  std::string m_TestScene;
  GameObject* m_top_message = nullptr;  // the ticker of server alerts; its child "Label" carries the text
  GameObject* m_Media_FB = nullptr;
  GameObject* m_Media_YT = nullptr;
  GameObject* m_net_toast = nullptr;   // the retry notice of iPhone builds
  GameObject* m_Media_None = nullptr;  // the media button's look before its first choice
  Sprite* m_RewardBox_Time = nullptr;
  AF_SPRITE_ANI* m_RewardBox_Per = nullptr;
  GameObject* m_dailyQuestCounter = nullptr;  // the badge; its first child carries the label
  Sprite* m_btnQuest = nullptr;
  MenuSheet* m_sheet = nullptr;

  enum TYPE_MEDIA { NONE = 0, FACEBOOK = 1, YOUTUBE = 2 };
  int m_MEDIA = NONE;

  int m_UI_SATATE = CREATED;
  int32_t m_rank = -1;  // the rank last written to the rank label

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

  // --- the buttons and the popups' answers (main_menu_actions.cpp)
  void Show_Tutorial();
  void GotoDailyQuest();
  void Show_Ranking();
  void GotoRankingScene();
  void Show_Mail();
  void Show_Inven();
  void Show_Coupon();
  void Show_Shop();
  void Show_Option();
  void Show_AchiPopup();
  void Show_Roulette();
  void OpenGachaPopup();
  void Show_Social();
  void Show_LeaveAccount();
  void Show_SandMail();
  void Show_Message();
  void Click_Media();
  void Show_FiveStar();
  void Show_Back();
  void Show_BigBanner_reset();
  void Show_OffLine_SET();
  void Show_Friend();
  void Show_Chat();
  void Show_Attendance();
  void Show_Email();
  void Show_RankTabs();
  void Show_Flag();
  void ShowMore();
  // --- test controls
  void popuptest();
  void Show_Test();
  void Call_NickFind();
  void Call_NickChange();  // asks for the name, then writes it directly
  void Call_NickChange(const std::string& nickname);
  void CallBack(const std::string& key);
  // The answer of the nickname task when it ends without success: the text to show, or none (a server
  // failure, only logged).
  Task SetNickName_Task(std::string nickname, std::function<void()> success);

  // --- rewards (main_menu_rewards.cpp)
  void Show_Gacha_Time();
  void Show_Gacha();
  void Show_Gacha_Per();
  Task WeekAttendCheck();
  void DailyQuestCounterSet();
  void RankCounterSet();
  // The next occurrence of a weekday (0 Sunday) at a time of day, on the local clock, keeping the time of
  // day.
  static DateTime GetNearDayOfWeek(DateTime now, int weekday, int hour, int minute);
  // The next twice-weekly reward time: 12:30 of the nearer of the coming Wednesday and Saturday.
  static DateTime NextWeeklyReward(DateTime now);
  static void ResetWeeklyCheck() { checkedOnce = false; }

  // --- friends, chat, coupons, attendance and the e-mail subscription
  // Puts the chat line on the menu; set by the floor that holds the chat.
  static inline std::function<void(GameObject* menu, GameObject* popupParent)> chatLine;
  // The templates of the community popups (friends, chat, coupons, attendance, e-mail, mail, the rankings),
  // the account deletion and the test scene (main_menu_social.cpp).
  void SetCommunityTemplates();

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
  // The stars that a restored star pack gives; none for another product.
  static int32_t RestoredStars(std::string_view productKey);
  static void SetBackgroundIndex(int index) { m_BackgroundIndex = index, m_BackgroundCountTime = 0; }
  static int BackgroundIndex() { return m_BackgroundIndex; }

  // Sets up the server gacha popup once built (its title and gacha kind); set by the shop.
  static inline std::function<void(GameObject* popup, const std::string& title, const std::string& kind)>
      setUpGacha;
  // Runs the platform sign-in for the service to its end, then hands its result to the completion.
  Task ProcessStartAuth(ServiceType type, std::function<void(const AuthResult&)> completion);

 private:
  // --- chain steps
  void ConsentStep();
  void NoticeStep();
  void OtherGameStep();
  void AttendanceStep();
  void DataStep();
  void RestorePurchases();
  Task Show_RetryToast();
  void AskForRating();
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
  // The attendance calendar answers the chain when it has closed.
  bool OpenAttendance();
  Task WatchAttendancePopup(Weak<GameObject> popup);
  Task LayoutClearCount();
  // The loading cover held while a free box is claimed; it goes before any popup of the claim opens, and at
  // the latest when the claim ends, however it ends.
  struct ClaimCover;
  Task Dec_Heart2_AD(std::shared_ptr<ClaimCover> cover);
  Task Dec_Heart2(std::shared_ptr<ClaimCover> cover);
  // Spends one video box on the server; `spent` answers whether it went through (a refusal shows its popup).
  Task SpendHeart2(std::shared_ptr<ScriptNet> sender, GameObject* errorParent, std::shared_ptr<bool> spent,
                   std::shared_ptr<ClaimCover> cover);
  Task WaitGachaDetail(std::shared_ptr<class ScriptNet> sender);
  Task OpenGacha();
  Task OpenTimedBox();
  Task DailyQuestLoop(uint32_t loop);
  Task RankTask();
  Task NickFindTask();
  Task NickChangeTask(std::string nickname);
  void ShowNickError(const std::string& text);
  bool SheetOpen() const;
  void SwitchToSelection(int32_t selectType);
  bool Ready() const { return m_UI_SATATE == READY_TOUCH; }
  GameObject* OpenTemplate(const std::string& path) {
    return path.empty() ? nullptr : Make_Popup(path, false);
  }
  // A login task started before the offline jump ends silently once the jump has overtaken it.
  bool Overtaken(uint32_t entry) const { return entry != m_chainEntry; }
  void BeginChain() { ++m_chainEntry; }

  static std::string SocialService();
  // Signs in to the service when needed and reads its account; none when the sign-in failed.
  Task ReadPlatformAccount(ServiceType type, std::shared_ptr<SocialInfo> info);

  bool m_lastConnectState = false;
  // The link returned to a player who is not logged in, or a login step got no answer: the chain runs again
  // once the menu is ready and the link is up.
  bool m_loginDue = false;
  uint32_t m_chainEntry = 0;
  bool m_joinedThisEntry = false;  // a join of this entry got the server's answer
  InFlight m_joinRunning;          // a join task is on its way
  bool m_dataLoaded = false;
  int m_entries = 0;  // how many times the menu has been entered in this life
  uint32_t m_questLoop = 0;
  TaskRef m_userDataTask;
  TaskRef m_setClearCountTask;
  static inline bool playBGM = false;
  static inline int m_BackgroundIndex = 0;
  static inline bool checkedOnce = false;
  static inline float m_BackgroundCountTime = 0;
  static const bool s_fresh;  // puts these back for a fresh start
};

// Builds the main menu root under the scene's UI root and answers its controller.
SceneMain* BuildMainMenu(GameObject* uiRoot);
// The community doors on the menu (friends, chat, coupons, attendance, e-mail).

}  // namespace sixfold
