#include "screens/menu/scene_main.h"

#include "base/log.h"
#include "core/stage/background.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/random_source.h"
#include "net/client/net_st.h"
#include "platform/banner_hooks.h"
#include "platform/g.h"
#include "screens/main_scene/scene_controller.h"
#include "screens/menu/menu_hooks.h"
#include "screens/menu/menu_switches.h"
#include "ui/anim/af_stm.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_policy.h"
#include "widgets/label.h"

namespace sixfold {
namespace {

// A switch that the server did not set, or set to no boolean, is logged and takes its fallback.
bool Switch(std::string_view key, bool fallback) {
  if (const auto on = ReadSwitch(STD::I().m_plinthar_json, key)) return *on;
  LogError("SetState 오류: plinthar_json 에 {} 값이 없음", key);
  return fallback;
}

}  // namespace

void SceneMain::Awake() {
  G::Init();
  Net_ST& net = Net_ST::I();
  // Offline there is nothing to connect to; the reconnection watch picks the link up when it returns.
  if (DeviceFacts::reachable) net.Connect(true, this);
  net.Regist_AlertForm(this);
  m_lastConnectState = net.IsConnect();
  STD::I().m_isView_MainPolicy = VIEW_STATE::NONE;
  if (m_stage_now) m_stage_now->SetText(STD::I().PLAYING_STAGE());
  SetBackgroundIndex(int(EngineRandom().Range(0, 4)));
  if (m_backgroundObj) m_backgroundObj->InitializeBackground(m_BackgroundIndex);
  PlayBGM();
  SceneInit();
}

void SceneMain::OnDestroy() { AF_STM::I().Resource_Clear(); }

void SceneMain::SceneInit() {
  m_UI_SATATE = CREATED;
  m_joinedThisEntry = false;
  BeginChain();
  if (m_PopupParent) STM::I().PopupEyecatch(m_PopupParent, false, std::function<void()>());
}

bool SceneMain::PopupOpen() const {
  if (!m_PopupParent) return false;
  for (const auto& child : m_PopupParent->children())
    if (!child->Destroying()) return true;
  return false;
}

GameObject* SceneMain::Make_Popup(const std::string& templatePath, bool mustShow) {
  if (!m_PopupParent) return nullptr;
  if (!mustShow && PopupOpen()) {
    if (DeviceFacts::IsTestBuild())
      for (size_t i = 0; i < m_PopupParent->ChildCount(); ++i)
        STM::I().ShowToast(std::to_string(i) + " : " + m_PopupParent->Child(i)->name());
    return nullptr;
  }
  return STM::I().PlacePopup(templatePath, m_PopupParent, {0, 0, -1}, 10, nullptr);
}

void SceneMain::Update() {
  WatchConnection();
  MakeBackGroundColorLoop(m_backgroundObj);
  WatchRank();
  RefreshWallet();
  if (PopupOpen()) return;
  Net_ST& net = Net_ST::I();
  if (m_UI_SATATE >= CHECK_NOTICE && m_UI_SATATE <= CHECK_ATTENDANCE && !net.IsConnect()) {
    if (DeviceFacts::IsTestBuild()) STM::I().ShowToast("[오프라인 감지] GET_DATA 상태로 변환");
    BeginChain();
    SetState(GET_DATA);
  }
  switch (m_UI_SATATE) {
    case CREATED: SetState(CHECK_POLICY); break;
    case CHECK_POLICY: ConsentStep(); break;
    case CHECK_NOTICE: NoticeStep(); break;
    case CHECK_OTHRTGAME: OtherGameStep(); break;
    case CHECK_ATTENDANCE: AttendanceStep(); break;
    default: break;
  }
  if (m_UI_SATATE == READY_TOUCH && STM::I().Is_PRESS_BACK(this) && !PopupOpen()) Show_Back();
  WatchNickname();
}

void SceneMain::WatchConnection() {
  const bool connected = Net_ST::I().IsConnect();
  if (connected && !m_lastConnectState && m_UI_SATATE == READY_TOUCH) Net_ST::I().Call_InvenMoney(nullptr);
  m_lastConnectState = connected;
}

void SceneMain::WatchRank() {
  const int32_t rank = STD::I().PLAYING_RANK();
  if (rank == m_rank) return;
  m_rank = rank;
  if (m_rank_now) m_rank_now->SetText(RankText(rank));
}

void SceneMain::WatchNickname() {
  if (!m_nickname || m_nickname->text() == STD::I().m_myNick) return;
  m_nickname->SetEnabled(false);
  m_nickname->SetText(STD::I().m_myNick);
  m_nickname->SetEnabled(true);
}

void SceneMain::SetState(int state) {
  m_UI_SATATE = state;
  // Offline no login can succeed: the chain goes straight to the local data.
  const bool offline = !Net_ST::I().IsConnect();
  const bool login =
      state == CHECK_LOGIN_SOCIAL || state == CHECK_JOIN || state == CHECK_LOGIN || state == CHECK_SOCIAL;
  if (offline && login) return SetState(GET_DATA);
  switch (state) {
    case CHECK_NOTICE:
      if (!Switch("view_bigbanner", false)) SetState(CHECK_LOGIN_SOCIAL);
      break;
    case CHECK_LOGIN_SOCIAL: StartTask(Check_Login_Social(m_chainEntry)); break;
    case CHECK_JOIN: StartTask(Login_Fix_SeverChanger(m_chainEntry)); break;
    case CHECK_LOGIN: StartTask(Check_Login(m_chainEntry)); break;
    case CHECK_SOCIAL:
      if (Switch("check_social", true))
        StartTask(Check_Social(m_chainEntry));
      else
        SetState(CHECK_OTHRTGAME);
      break;
    case CHECK_OTHRTGAME:
      if (!Switch("view_moregame", false)) SetState(CHECK_ATTENDANCE);
      break;
    case CHECK_ATTENDANCE:
      if (!Switch("view_attendance", false)) SetState(GET_DATA);
      break;
    case GET_DATA: DataStep(); break;
    default: break;
  }
}

void SceneMain::ConsentStep() {
  STD& options = STD::I();
  if (options.m_isView_MainPolicy == VIEW_STATE::SHOWING) return;
  if (options.m_isView_MainPolicy == VIEW_STATE::NONE && DeviceFacts::systemLanguage == "ko" &&
      !options.MAINMENU_POLICY()) {
    GameObject* popup = Make_Popup(m_PopupPolicy, false);
    if (!popup) return;
    if (auto* policy = popup->GetComponent<ScriptPopupPolicy>())
      policy->Init_Callback(this, "CallBack", "ok_약관동의", "ok_약관거부");
    options.m_isView_MainPolicy = VIEW_STATE::SHOWING;
    return;
  }
  SetState(CHECK_NOTICE);
}

// The notice banner and the more-games popup show once a run; their answers mark them done.
void SceneMain::NoticeStep() {
  STD& options = STD::I();
  if (options.m_isView_MainNotice == VIEW_STATE::SHOWING) return;
  if (options.m_isView_MainNotice == VIEW_STATE::NONE && MenuHooks::openNotice && !PopupOpen() &&
      MenuHooks::openNotice(this, m_PopupParent)) {
    options.m_isView_MainNotice = VIEW_STATE::SHOWING;
    return;
  }
  options.m_isView_MainNotice = VIEW_STATE::OPENED;
  SetState(CHECK_LOGIN_SOCIAL);
}

void SceneMain::OtherGameStep() {
  STD& options = STD::I();
  if (options.m_isView_MainOthergame == VIEW_STATE::SHOWING) return;
  if (options.m_isView_MainOthergame == VIEW_STATE::NONE && MenuHooks::openMoreGames && !PopupOpen() &&
      MenuHooks::openMoreGames(this, m_PopupParent)) {
    options.m_isView_MainOthergame = VIEW_STATE::SHOWING;
    return;
  }
  options.m_isView_MainOthergame = VIEW_STATE::OPENED;
  SetState(CHECK_ATTENDANCE);
}

void SceneMain::AttendanceStep() {
  STD& options = STD::I();
  if (options.m_isView_MainAttendance == VIEW_STATE::OPENED) return SetState(GET_DATA);
  if (options.m_isView_MainAttendance == VIEW_STATE::NONE)
    options.m_isView_MainAttendance = VIEW_STATE::OPENED;
}

void SceneMain::DataStep() {
  BannerHooks::Start();
  m_userDataTask.Stop();
  m_userDataTask = StartTask(Get_UserData());
  StartTask(Get_AdShow_Value());
}

// --- buttons

void SceneMain::Show_Tutorial() {
  if (m_UI_SATATE != READY_TOUCH) return;
  m_UI_SATATE = WAIT_BUTTON;
  CallBack("ok_튜토리얼종료");
  Net_ST::SAVETEXT("TUTORIAL_VIEW", "true");
}

void SceneMain::Show_AchiPopup() {
  if (m_UI_SATATE != READY_TOUCH || !m_PopupParent) return;
  GameObject* popup =
      STM::I().PlacePopup("Prefabs/Popup/PopupAchievement", m_PopupParent, {0, 0, -1}, 10, nullptr);
  if (popup) StartTask(WatchAchievementPopup(Weak<GameObject>(popup)));
}

Task SceneMain::WatchAchievementPopup(Weak<GameObject> popup) {
  while (popup.Get() && !popup.Get()->Destroying()) co_await WaitFrame{};
  AchiCounterSet();
}

void SceneMain::Show_Back() {
  if (PopupOpen()) return;
  if (MenuHooks::openExit && MenuHooks::openExit(this, m_PopupParent)) return;
  STM::I().PopupYesNo(this, m_PopupParent, "게임 종료", "게임을 종료 하시겠습니까?", "CallBack",
                      "ok_게임종료", "CallBack", "ok_게임종료취소");
}

// --- answers

bool SceneMain::OnMessage(std::string_view method, std::string_view argument) {
  if (method == "CallBack") {
    CallBack(std::string(argument));
    return true;
  }
  return false;
}

void SceneMain::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  if (key.empty()) return;
  const std::string action = key.substr(0, key.find('|'));
  STD& options = STD::I();
  if (action == "ok_약관동의") {
    options.m_isView_MainPolicy = VIEW_STATE::OPENED;
    options.SetMAINMENU_POLICY(true);
  } else if (action == "ok_약관거부") {
    STM::I().PopupOk(this, m_PopupParent, "게임진행 안내", "약관 동의가 필요합니다.\r\n게임을 종료합니다.",
                     "CallBack", "ok_로고로이동");
    options.m_isView_MainPolicy = VIEW_STATE::NONE;
  } else if (action == "ok_로고로이동") {
    Engine::Get().LoadScene("CiScene");
  } else if (action == "ok_전면팝업종료") {
    options.m_isView_MainNotice = VIEW_STATE::OPENED;
  } else if (action == "ok_추천게임창닫음" || action == "ok_내부오퍼월팝업종료") {
    options.m_isView_MainOthergame = VIEW_STATE::OPENED;
  } else if (action == "ok_소셜로그인시도") {
    SetState(CHECK_LOGIN_SOCIAL);
  } else if (action == "ok_튜토리얼종료") {
    SceneController* controller = SceneController::GetInstance();
    const bool accepted = controller && controller->SwitchSceneWithEyeCatch(
                                            m_PopupParent, SceneController::SceneList::Selection,
                                            [self = Weak<SceneMain>(this)] {
                                              if (SceneMain* menu = self.Get())
                                                menu->m_UI_SATATE = READY_TOUCH;
                                            });
    if (!accepted) m_UI_SATATE = READY_TOUCH;
  } else if (action == "ok_게임종료") {
    Net_ST::I().Exit();
    Engine::Get()
        .RequestQuit();  // the host ends after this frame; quitting inside a click would free the popup
  }
}

void SceneMain::Event(int32_t type, MSG_paser* message) {
  if (type == int32_t(MSG_TYPE::SERVER_MSG_NOT_FOUND_ID) ||
      type == int32_t(MSG_TYPE::SERVER_MSG_LOG_OUT_FIRST) ||
      type == int32_t(MSG_TYPE::SERVER_MSG_ALREADY_USE_VAL))
    return;
  if (type == int32_t(MSG_TYPE::SERVER_ALERT) && message) {
    STM::I().ShowToast(message->NextToken());
    return;
  }
  if (message) STM::I().Default_Event(this, m_PopupParent, type, *message);
}

}  // namespace sixfold
