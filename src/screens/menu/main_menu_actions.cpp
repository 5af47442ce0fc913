// The main menu's buttons once it is ready: the three roads into the Selection root, the popups, the share
// sheet and the links, the test controls, the keys its popups answer, its server events, and the nickname
// that the ranking game asks for.
#include "base/log.h"
#include "base/text.h"
#include "core/records/achievements.h"
#include "core/stage/stage_hooks.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/random_source.h"
#include "net/client/net_st.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/g.h"
#include "screens/main_scene/scene_controller.h"
#include "screens/menu/menu_hooks.h"
#include "screens/menu/menu_sheet.h"
#include "screens/menu/nick_name_checker.h"
#include "screens/menu/scene_main.h"
#include "screens/selection/select_scene_info.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_five_star.h"
#include "widgets/label.h"
#include "widgets/tween.h"

namespace sixfold {
namespace {

using QueueObj = Net_ST::QueueObj;

// An answer that has not finished counts as a failure, even when it carries no error.
bool Succeeded(const QueueObj& result) {
  return result.IsDone() && result.IsError == QueueObj::ERR_TYPE::NONE;
}

// A failed answer to the test build's nickname tools is logged with the request and shown as the server's
// message, if it sent one.
bool PrivateValueFailed(Component* sender, GameObject* parent, QueueObj& result, const std::string& sent) {
  // True tells the calling task to stop before it reads the answer. A failure without a server
  // message is logged but shows nothing.
  if (Succeeded(result)) return false;
  LogError("네트워크 에러 Check_PrivateVal_FOR_TEST: {} [{}]", result.m_netType, sent);
  if (result.m_msg_receive) STM::I().Default_Event(sender, parent, result.m_netType, *result.m_msg_receive);
  return true;
}

// The product's name in Japanese, for the share text.
constexpr const char* kJapaneseTitle = "シックスフォールド";

}  // namespace

bool SceneMain::SheetOpen() const { return m_sheet && m_sheet->IsOpen(); }

// Leaving READY_TOUCH first keeps the back key and the delayed login in Update from acting during
// the switch. The select type is stored before the request because, without a cover, the Selection
// root is entered inside that very call.
void SceneMain::SwitchToSelection(int32_t selectType) {
  m_UI_SATATE = WAIT_BUTTON;
  SelectSceneInfo::CurrentSelectType = selectType;
  SceneController* controller = SceneController::GetInstance();
  const bool accepted =
      controller && controller->SwitchSceneWithEyeCatch(m_PopupParent, SceneController::SceneList::Selection,
                                                        [self = Weak<SceneMain>(this)] {
                                                          // The end action can run many frames later, when the
                                                          // menu may be gone, so it holds a weak reference.
                                                          if (SceneMain* menu = self.Get())
                                                            menu->m_UI_SATATE = READY_TOUCH;
                                                        });
  // A missing controller or a switch already in progress means that the end action will not run.
  // The menu is therefore made ready again here, or it would stay in WAIT_BUTTON.
  if (!accepted) m_UI_SATATE = READY_TOUCH;
}

// --- the roads into the Selection root

void SceneMain::Show_Tutorial() {
  if (!Ready()) return;
  m_UI_SATATE = WAIT_BUTTON;
  // Uses the same key as the end of a tutorial, so both lead through CallBack to SwitchToSelection
  // with SelectChapterStage.
  CallBack("ok_튜토리얼종료");
  Net_ST::SAVETEXT("TUTORIAL_VIEW", "true");
}

void SceneMain::GotoDailyQuest() {
  if (!Ready()) return;
  SwitchToSelection(SelectSceneInfo::DailyQuest);
}

void SceneMain::Show_Ranking() {
  if (!Ready()) return;
  // A connected player without a nickname is asked for one first: the input popup answers
  // "ok_닉네임변경", SetNickName_Task stores the name, and its success action calls GotoRankingScene.
  // Offline the name could not be stored on the server, so the ranking opens without it.
  if (Net_ST::I().IsConnect() && STD::I().m_myNick.empty())
    CallBack("ok_닉네임입력");
  else
    GotoRankingScene();
}

// Has no Ready() check because the nickname task also calls it, long after the click that began
// the road. Show_Ranking makes that check for the button.
void SceneMain::GotoRankingScene() { SwitchToSelection(SelectSceneInfo::Ranking); }

// --- popups

void SceneMain::Show_Mail() {
  if (Ready()) OpenTemplate(m_PopupMail);
}
void SceneMain::Show_Inven() {
  if (Ready()) OpenTemplate(m_PopupInven);
}
void SceneMain::Show_Coupon() {
  if (Ready()) OpenTemplate(m_PopupCoupon);
}
void SceneMain::Show_Shop() {
  if (Ready()) OpenTemplate(m_PopupShop);
}
void SceneMain::Show_Option() {
  if (Ready()) OpenTemplate(m_PopupOption);
}
void SceneMain::Show_Roulette() {
  if (Ready()) OpenTemplate(m_PopupRoulette);
}
void SceneMain::OpenGachaPopup() {
  if (Ready()) OpenTemplate(m_PopupBlockGacha);
}
void SceneMain::Show_Friend() {
  if (Ready()) OpenTemplate(m_PopupFriend);
}
void SceneMain::Show_Chat() {
  if (Ready()) OpenTemplate(m_PopupChat);
}
void SceneMain::Show_Attendance() {
  if (Ready()) OpenTemplate(m_PopupAttendance);
}
void SceneMain::Show_Email() {
  if (Ready()) OpenTemplate(m_PopupEmail);
}
void SceneMain::Show_RankTabs() {
  if (Ready()) OpenTemplate(m_PopupRankTabs);
}
void SceneMain::Show_Flag() {
  if (Ready()) OpenTemplate(m_PopupFlag);
}

void SceneMain::ShowMore() {
  // The sheet is not counted by PopupOpen, so the two are kept apart here: it does not open over a
  // standing popup.
  if (Ready() && m_sheet && !PopupOpen()) m_sheet->Open();
}

void SceneMain::Show_AchiPopup() {
  if (!Ready() || !m_PopupParent) return;
  GameObject* popup =
      STM::I().PlacePopup("Prefabs/Popup/PopupAchievement", m_PopupParent, {0, 0, -1}, 10, nullptr);
  // The popup is watched rather than asked for an answer, so the counter is refreshed however it
  // closes.
  if (popup) StartTask(WatchAchievementPopup(Weak<GameObject>(popup)));
}

// Checks once a frame. The weak reference turns null when the popup is freed, and Destroying()
// ends the wait a little earlier, while it is still closing.
Task SceneMain::WatchAchievementPopup(Weak<GameObject> popup) {
  while (popup.Get() && !popup.Get()->Destroying()) co_await WaitFrame{};
  AchiCounterSet();
}

// Agreeing here does not remove the account yet: the key makes CallBack open the
// m_PopupLeaveAccount template.
void SceneMain::Show_LeaveAccount() {
  STM::I().PopupYesNo(this, m_PopupParent, "안내",
                      "계정 탈퇴를 진행하시겠습니까?\n탈퇴를 결정하신 이후 철회는 불가능합니다.", "CallBack",
                      "ok_탈퇴한다", "", "");
}

// The typed text comes back to CallBack as the payload behind the key, and goes from there to
// Call_MailAdmin.
void SceneMain::Show_SandMail() {
  STM::I().PopupText(this, m_PopupParent, "CallBack", "ok_건의한다", "신고및 건의",
                     STM::I().Trans("이런점이 불만 입니다."), "신고및 건의사항을 적어주세요", true);
}

void SceneMain::Show_Message() {
  LogInfo("메세지보내기 팝업");
  const BuildSettings* build = G::BuildSettings();
  // Without build settings the title is empty, except in Japanese, and the link line is empty too;
  // the text is shared all the same.
  const std::string title = Net_ST::I().m_LANG == "ja" ? kJapaneseTitle : (build ? build->ProductName : "");
  STM& hub = STM::I();
  const std::string text = hub.Trans("남녀노소 누구나 즐거운 게임!") + "\r\n" +
                           hub.Trans("6,400개의 무료 퍼즐이 당신의 두뇌를 아름답게합니다!") + "\r\n" +
                           (build ? build->ShareLink : "");
  Device::ShareText(title, text);
}

// Each click opens the link of the icon now shown and then shows the other one: with YOUTUBE
// current, its link opens and FACEBOOK is next. From NONE a click opens nothing and just picks one
// of the two at random. The icon changes even when there are no build settings to take a link
// from.
void SceneMain::Click_Media() {
  const BuildSettings* build = G::BuildSettings();
  if (m_MEDIA == YOUTUBE) {
    if (build) Device::OpenURL(build->LinkUrl_Media_YOUTUBE);
    m_MEDIA = FACEBOOK;
  } else if (m_MEDIA == FACEBOOK) {
    if (build) Device::OpenURL(build->LinkUrl_Media_FACEBOOK);
    m_MEDIA = YOUTUBE;
  } else {
    m_MEDIA = EngineRandom().Range(0, 2) == 0 ? FACEBOOK : YOUTUBE;
  }
  if (m_Media_FB) m_Media_FB->SetActive(m_MEDIA == FACEBOOK);
  if (m_Media_YT) m_Media_YT->SetActive(m_MEDIA == YOUTUBE);
  if (m_Media_None) m_Media_None->SetActive(m_MEDIA == NONE);
}

// Counts calls in a stored text and offers the rating popup when the count reaches 5. A first call
// reads the default "5", makes 6 and stores "0"; the next four store 1 to 4, and the sixth call
// reaches 5 and opens the popup. The call after that wraps to "0" again, so the popup returns
// every six calls.
void SceneMain::Show_FiveStar() {
  const std::string stored = Net_ST::LOADTEXT("FIVE_STAR_VIEW", "5");
  if (stored == "end") return;
  if (const auto n = ParseInt(stored)) {
    const int32_t next = *n + 1;
    Net_ST::SAVETEXT("FIVE_STAR_VIEW", std::to_string(next));
    if (next == 5) {
      // An opened popup gets the closing key to answer with, so the method returns before sending
      // it itself. If the popup cannot be opened, control falls through to the CallBack at the
      // end.
      if (GameObject* popup = OpenTemplate(m_PopupFiveStar)) {
        if (auto* rating = popup->GetComponent<ScriptPopupFiveStar>())
          rating->Init_Callback(this, "CallBack", "ok_별점평가종료");
        return;
      }
    } else if (next >= 6) {
      Net_ST::SAVETEXT("FIVE_STAR_VIEW", "0");
    }
  } else {
    // Text that is neither a number nor "end" is replaced with "end", which stops the counting for
    // good.
    Net_ST::SAVETEXT("FIVE_STAR_VIEW", "end");
  }
  CallBack("ok_별점평가종료");
}

void SceneMain::Show_Back() {
  if (PopupOpen()) return;
  // The hook may put up its own exit popup. If there is no hook, or it returns false, the plain
  // question below is asked instead.
  if (MenuHooks::openExit && MenuHooks::openExit(this, m_PopupParent)) return;
  STM::I().PopupYesNo(this, m_PopupParent, "게임 종료", "게임을 종료 하시겠습니까?", "CallBack",
                      "ok_게임종료", "CallBack", "ok_게임종료취소");
}

void SceneMain::Show_BigBanner_reset() { Net_ST::SAVETEXT("BIG_BANNER_OFFTIME", ""); }

// --- test controls

void SceneMain::popuptest() {
  if (StageHooks::showRewardPopup) StageHooks::showRewardPopup(m_PopupParent, "", "star", 20);
}

void SceneMain::Show_Test() {
  if (!m_TestScene.empty()) Engine::Get().LoadScene(m_TestScene);
}

void SceneMain::Call_NickFind() {
  if (Net_ST::I().IsConnect()) StartTask(NickFindTask());
}

Task SceneMain::NickFindTask() {
  Net_ST& net = Net_ST::I();
  auto sender = std::make_shared<ScriptNet>();
  // A sender made for this one request lets Receive_Task wait for its answer apart from the menu's
  // other traffic.
  net.Call_PrivateValGet(sender.get(), "nick");
  // Read right after queueing and before the first co_await: once the task is suspended, other
  // requests may be queued and LastQueued would describe one of those.
  const std::string sent = net.LastQueued() ? net.LastQueued()->m_msg_send : "";
  auto result = std::make_shared<QueueObj>();
  co_await net.Receive_Task(sender.get(), result);
  if (PrivateValueFailed(this, m_PopupParent, *result, sent)) co_return;
  const std::string nick = result->m_msg_receive->NextToken();
  STM::I().PopupYesNo(this, m_PopupParent, "개인변수[닉] 작업 요령",
                      "현재 닉네임 : [" + nick + "]?\n닉네임을 변경할까요?", "CallBack", "ok_닉네임변경_입력",
                      "", "");
}

// Opens the input; its answer "ok_테스트닉네임" reaches the overload below with the typed name.
void SceneMain::Call_NickChange() {
  STM::I().PopupText(this, m_PopupParent, "CallBack", "ok_테스트닉네임", STM::I().Trans("닉네임 설정"), "",
                     "", false);
}

void SceneMain::Call_NickChange(const std::string& nickname) { StartTask(NickChangeTask(nickname)); }

// The name is taken by value because the task outlives the call that starts it: CallBack passes a
// local payload that is gone by the time the server answers.
Task SceneMain::NickChangeTask(std::string nickname) {
  Net_ST& net = Net_ST::I();
  auto sender = std::make_shared<ScriptNet>();
  net.Call_PrivateValSet(sender.get(), "nick", nickname);
  const std::string sent = net.LastQueued() ? net.LastQueued()->m_msg_send : "";
  auto result = std::make_shared<QueueObj>();
  co_await net.Receive_Task(sender.get(), result);
  if (PrivateValueFailed(this, m_PopupParent, *result, sent)) co_return;
  // The local copy changes only after the server has accepted the name, so a refusal leaves the
  // old one. WatchNickname then puts the new one on the label in a later Update.
  STD::I().m_myNick = nickname;
  LogInfo("변경한 닉네임 : {}", nickname);
  STM::I().PopupOk(this, m_PopupParent, "닉네임 변경 완료", "[" + nickname + "]", "", "");
  // The map starts with the new name and is logged after OFF_Load has finished with it, so that a
  // tester can compare the values.
  auto values = std::make_shared<ValueMap>(ValueMap{{"nick", nickname}});
  co_await net.OFF_Load(values, nullptr, false);
  std::string line = "[닉네임이 제대로 저장되었나, 확인해보세요]";
  for (const auto& [key, value] : values->Items()) line += "  [" + key + ":" + value + "]";
  LogWarning("{}", line);
}

// --- the nickname of the ranking game

Task SceneMain::SetNickName_Task(std::string nickname, std::function<void()> success) {
  // Checks length and forbidden words before anything is sent, so a name refused here costs no
  // request. The success action runs only after the server has accepted the name.
  LogInfo("변경할 닉네임 : {}", nickname);
  const size_t length = NickNameChecker::Utf16Length(nickname);
  // Both ends are allowed: 2 and 8 pass, 1 and 9 are refused. The length comes from the checker
  // and not from size(), which counts bytes, and a Korean syllable takes three of those in UTF-8.
  if (length < 2 || length > 8) {
    ShowNickError("잘못된 닉네임입니다. (2~8 글자)");
    co_return;
  }
  if (NickNameChecker::badNameCheck(nickname)) {
    ShowNickError("금지된 단어를 사용한 닉네임입니다.");
    co_return;
  }
  Net_ST& net = Net_ST::I();
  auto sender = std::make_shared<ScriptNet>();
  net.Call_PrivateValSet(sender.get(), "nick", nickname);
  const std::string sent = net.LastQueued() ? net.LastQueued()->m_msg_send : "";
  auto result = std::make_shared<QueueObj>();
  co_await net.Receive_Task(sender.get(), result);
  if (Succeeded(*result)) {
    STD::I().m_myNick = nickname;
    LogInfo("변경한 닉네임 : {}", nickname);
    if (success) success();
    co_return;
  }
  // A name already in use is an expected answer, so the player is sent back to the input and not
  // to the general failure below.
  if (result->m_netType == int32_t(MSG_TYPE::SERVER_MSG_ALREADY_USE_VAL)) {
    ShowNickError("중복된 닉네임입니다.");
    co_return;
  }
  LogWarning("네트워크 에러 Check_PrivateVal_SetNick: {} [{}]", result->m_netType, sent);
  // Other failures show no popup from here; the menu is made ready so that the player can try
  // again.
  m_UI_SATATE = READY_TOUCH;
}

void SceneMain::ShowNickError(const std::string& text) {
  STM& hub = STM::I();
  // Confirming the error sends "ok_닉네임입력", which opens the input again, so the player goes round
  // until a name is accepted or the input is left.
  hub.PopupOk(this, m_PopupParent, hub.Trans("닉네임 설정"), hub.Trans(text), "CallBack", "ok_닉네임입력");
}

// --- answers

bool SceneMain::OnMessage(std::string_view method, std::string_view argument) {
  // Popups answer by method name and argument. False tells the sender that the menu has no such
  // method.
  if (method == "CallBack") {
    CallBack(std::string(argument));
    return true;
  }
  return false;
}

// Takes a key with an optional payload and splits it at the first bar: "ok_건의한다|a|b" gives the
// action "ok_건의한다" and the payload "a|b". A key without a bar is all action, with an empty
// payload. An action with no branch below is logged and has no other effect.
void SceneMain::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  if (key.empty()) return;
  const size_t bar = key.find('|');
  const std::string action = key.substr(0, bar);
  const std::string payload = bar == std::string::npos ? "" : key.substr(bar + 1);
  STD& options = STD::I();
  STM& hub = STM::I();
  if (action == "ok_약관동의") {
    // OPENED lets ConsentStep move on to CHECK_NOTICE in a later Update, and the stored consent
    // keeps the question from returning on the next start.
    options.m_isView_MainPolicy = VIEW_STATE::OPENED;
    options.SetMAINMENU_POLICY(true);
  } else if (action == "ok_약관거부") {
    hub.PopupOk(this, m_PopupParent, "게임진행 안내", "약관 동의가 필요합니다.\r\n게임을 종료합니다.",
                "CallBack", "ok_로고로이동");
    // Back to NONE, so ConsentStep would ask again if the menu stayed. While the notice above
    // stands, Update returns before it reaches that step.
    options.m_isView_MainPolicy = VIEW_STATE::NONE;
  } else if (action == "ok_로고로이동") {
    Engine::Get().LoadScene("CiScene");
  } else if (action == "ok_전면팝업종료") {
    // NoticeStep waits while the state is SHOWING, so the start chain would stand still if the
    // banner closed without this key. The next two branches release the more-games and attendance
    // steps in the same way.
    options.m_isView_MainNotice = VIEW_STATE::OPENED;
  } else if (action == "ok_추천게임창닫음" || action == "ok_내부오퍼월팝업종료") {
    options.m_isView_MainOthergame = VIEW_STATE::OPENED;
  } else if (action == "ok_출석보상팝업종료") {
    // The day alone is stored, without the time. The state set after it lets AttendanceStep go on
    // to GET_DATA.
    Net_ST::SAVETEXT("ATTENDANCE_DATE", DateTime::Now().Date().Readable());
    options.m_isView_MainAttendance = VIEW_STATE::OPENED;
  } else if (action == "ok_소셜로그인시도") {
    // Goes through SetState and not straight to the login task, so that without a connection the
    // chain turns to GET_DATA.
    SetState(CHECK_LOGIN_SOCIAL);
  } else if (action == "ok_별점평가") {
    if (const BuildSettings* build = G::BuildSettings())
      Device::OpenURL(DeviceFacts::platform == Platform::IPhone ? build->PatchUrl_APPLE()
                                                                : build->PatchUrl_GOOGLE());
  } else if (action == "ok_튜토리얼종료") {
    SwitchToSelection(SelectSceneInfo::SelectChapterStage);
  } else if (action == "ok_닉네임입력") {
    hub.PopupText(this, m_PopupParent, "CallBack", "ok_닉네임변경", hub.Trans("닉네임 설정"), "",
                  hub.Trans("닉네임 설정") + " " + hub.Trans("(2~8 글자)"), false);
  } else if (action == "ok_닉네임변경") {
    // The server's answer may come after the menu has gone, so the success action checks a weak
    // reference before it enters the ranking.
    StartTask(SetNickName_Task(payload, [self = Weak<SceneMain>(this)] {
      if (SceneMain* menu = self.Get()) menu->GotoRankingScene();
    }));
  } else if (action == "ok_건의한다") {
    LogInfo("내용전달 : {}", payload);
    // The menu is the sender, and the MAIL_ADMIN branch of Event tells the player how it went.
    Net_ST::I().Call_MailAdmin(this, "건의합니다", payload, "신고");
  } else if (action == "ok_탈퇴한다") {
    OpenTemplate(m_PopupLeaveAccount);
  } else if (action == "ok_테스트닉네임") {
    Call_NickChange(payload);
  } else if (action == "ok_게임종료") {
    Net_ST::I().Exit();
    // The host ends after this frame; quitting inside a click would free the popup.
    Engine::Get().RequestQuit();
  }
}

// Receives server messages addressed to the menu. The three types dropped first get no general
// popup: a name in use, for one, is already reported by SetNickName_Task, and a second notice
// would cover its question.
void SceneMain::Event(int32_t type, MSG_paser* message) {
  if (type == int32_t(MSG_TYPE::SERVER_MSG_NOT_FOUND_ID) ||
      type == int32_t(MSG_TYPE::SERVER_MSG_LOG_OUT_FIRST) ||
      type == int32_t(MSG_TYPE::SERVER_MSG_ALREADY_USE_VAL))
    return;
  if (type == int32_t(MSG_TYPE::MAIL_ADMIN) && message) {
    // The first token decides: "ok" means sent, and anything else is shown as a server without a
    // mail address set up.
    if (message->NextToken() == "ok")
      STM::I().PopupOk(this, m_PopupParent, "문의메일 발송성공", "빠른시일내 답변 드리겠습니다.", "", "");
    else
      STM::I().PopupOk(this, m_PopupParent, "메일발송 실패", "서버에 문의 메일이 설정되어있지 않습니다.", "",
                       "");
    return;
  }
  if (type == int32_t(MSG_TYPE::SERVER_ALERT) && message) {
    const std::string text = message->NextToken();
    // A menu without the top banner still shows the alert, as a toast.
    if (!m_top_message) {
      STM::I().ShowToast(text);
      return;
    }
    m_top_message->SetActive(true);
    if (GameObject* label = m_top_message->FindDeep("Label"))
      if (auto* l = label->GetComponent<Label>()) l->SetText(text);
    // Rewound before it plays, so an alert that arrives while the banner is still moving, or after
    // it has finished, slides in from the start.
    if (auto* tween = m_top_message->GetComponent<TweenPosition>())
      tween->ResetToBeginning(), tween->PlayForward();
    return;
  }
  // Other types go to the shared handler, which needs a message to read; without one the event is
  // dropped.
  if (message) STM::I().Default_Event(this, m_PopupParent, type, *message);
}

}  // namespace sixfold
