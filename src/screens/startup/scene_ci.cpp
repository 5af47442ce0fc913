/*
 * Runs the start of the game up to the next scene as a state machine that Update steps. CREATED
 * waits for the intro and the ad device check, OPEN_ANI starts the version check if the link is
 * up, CALL_VER waits for it, and CHECK_POLICY asks for the terms when needed and then loads
 * m_move_scene. CheckVer runs as a task beside Update and sets the next state itself; a lost link
 * does so too, which lets the start go on offline. Popups answer through OnMessage, which hands
 * their key to CallBack.
 */
#include "screens/startup/scene_ci.h"

#include "base/fresh_state.h"
#include "device/analytics.h"
#include "device/movie_player.h"
#include "device/phone_services.h"
#include "device/phone_sheet.h"
#include "platform/application_object.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "platform/device.h"
#include "platform/g.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/anim/af_stm.h"
#include "ui/hub/popup_base.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_policy.h"
#include "widgets/label.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  // The call matters, not the constant: it hands over the hooks during static initialisation.
  KeepInitialValues(StartupHooks::adTestDevicePassed, StartupHooks::adDeviceId,
                    StartupHooks::waiveAdTestDeviceCheck);
  return true;
}();
}  // namespace

namespace {

using QueueObj = Net_ST::QueueObj;

bool IsIPhone() { return DeviceFacts::platform == Platform::IPhone; }

// The tasks that call this leave the state alone: in CALL_VER, Update moves on once IsConnect
// answers false.
void ServerNotFound() {
  Net_ST::I().SetDisConnect(1);
  STM::I().ShowToast("Server not found");
}

}  // namespace

// The scene may be gone when the movie ends, so it is looked up only after the last wait. Setting
// _isShowedIntro lets UpdateCreated go on.
Task SceneCi::PlayIntro(Weak<SceneCi> scene) {
  co_await FullScreenMovie::Play("Movie/Ci.mp4");
  co_await WaitEndOfFrame{};
  if (SceneCi* ci = scene.Get()) {
    ci->_isShowedIntro = true;
    if (ci->VideoBackground) ci->VideoBackground->SetActive(false);
  }
}

// Every platform but iPhone uses the Google number. Without build settings the answer is 0, so
// CheckVer takes a server version of 1 as newer.
int32_t SceneCi::BuildVersion() {
  const BuildSettings* settings = G::BuildSettings();
  if (!settings) return 0;
  return IsIPhone() ? settings->ApkVersion_APPLE : settings->ApkVersion_GOOGLE;
}

void SceneCi::Awake() {
  Device::LogStartupTime("SceneCi.InitStart");
  m_UI_SATATE = CREATED;
  // A SHOWING left from an earlier scene would make Show_Policy wait for a popup that is gone.
  STD::I().m_isView_MainPolicy = VIEW_STATE::NONE;
  // The Brevant editions play an intro movie first, on the application object, which outlives the scene.
  const BuildSettings* settings = G::BuildSettings();
  const bool intro = settings && (settings->PublisherType == PublisherType::Brevant ||
                                  settings->PublisherType == PublisherType::Brevantmolpay);
  StartAnalytics();
  // With no application object to play it on, the intro counts as shown; otherwise CREATED would
  // wait for good.
  _isShowedIntro = !intro || !G::App();
  if (VideoBackground) VideoBackground->SetActive(!_isShowedIntro);
  if (!_isShowedIntro) G::App()->StartTask(PlayIntro(Weak<SceneCi>(this)));
  GiveNewPlayerHints();
}

// A device that has never had an account gets its starting hints once; the upload queue carries them to
// the account that the start is about to make.
void SceneCi::GiveNewPlayerHints() {
  if (!Net_ST::LOADTEXT("NEW_PLAYER_HINTS", "").empty()) return;
  // Marked before the account is looked at, so a device that has one now gets no hints later
  // either.
  Net_ST::SAVETEXT("NEW_PLAYER_HINTS", "given");
  if (!Net_ST::LOADTEXT("LOGIN_UID", "").empty() || !Net_ST::LOADTEXT("SOCIAL_TYPE", "").empty()) return;
  auto values = std::make_shared<ValueMap>(ValueMap{{"hint", std::to_string(kNewPlayerHints)}});
  StartTask(Net_ST::I().OFF_Save(values, nullptr, true));
}

void SceneCi::StartAnalytics() {
  const BuildSettings* settings = G::BuildSettings();
  const std::string key = settings ? settings->FlurryKey() : std::string();
  if (DeviceFacts::IsTestBuild()) LogInfo("FlurryId : {}", key);
  if (key.empty()) return;
  Analytics::Start({key, true, true, AnalyticsLogLevel::Verbose});
}

// Test builds load ads only on registered devices; an unregistered one is told its id once, and may share it.
bool SceneCi::AdTestDeviceChecked() {
  // Empty before the first check, false while the alert waits, true once the start may go on.
  // UpdateCreated asks again each frame, and only the first call gets past this block.
  if (_isCheckAdmobDeviceId) {
    // An alert put away without an answer counts as answered: the start must not wait for good.
    if (!*_isCheckAdmobDeviceId && !PhoneSheet::IsShowing("NativeAlert")) _isCheckAdmobDeviceId = true;
    return *_isCheckAdmobDeviceId;
  }
  if (DeviceFacts::isEditor || !StartupHooks::adTestDevicePassed || StartupHooks::adTestDevicePassed()) {
    _isCheckAdmobDeviceId = true;
    return true;
  }
  _isCheckAdmobDeviceId = false;
  const std::string id = StartupHooks::adDeviceId ? StartupHooks::adDeviceId() : std::string();
  if (StartupHooks::waiveAdTestDeviceCheck) StartupHooks::waiveAdTestDeviceCheck();
  // Either button lets the start go on; button 0 also shares the id. The answer may come after the
  // scene is gone, hence the weak reference.
  PhoneServices::Alert(
      "애드몹 Test",
      STM::I().Trans(
          "애드몹 테스트 디바이스로 등록 되지않은 디바이스 입니다.\n구글독스에 추가 해주세요.\n(") +
          id + ")",
      {"ID 공유하기", "확인"}, [self = Weak<SceneCi>(this), id](int button) {
        if (button == 0) Device::ShareCustom(id);
        if (SceneCi* ci = self.Get()) ci->_isCheckAdmobDeviceId = true;
      });
  return false;
}

void SceneCi::OnDestroy() { AF_STM::I().Resource_Clear(); }

void SceneCi::Update() {
  switch (m_UI_SATATE) {
    case CREATED: return UpdateCreated();
    case OPEN_ANI:
      Device::LogStartupTime("SceneCi.Update_OPEN_ANI");
      if (Net_ST::I().IsConnect()) {
        // Set before the tasks start, so that it cannot overwrite the CHECK_POLICY that CheckVer
        // sets at its end.
        m_UI_SATATE = CALL_VER;
        StartTask(CheckVer());
        StartTask(Check_Plinthar_json());
      } else {
        if (DeviceFacts::IsTestBuild()) STM::I().ShowToast("[오프라인 감지] 버전체크 건너뜀");
        m_UI_SATATE = CHECK_POLICY;
      }
      return;
    case CALL_VER:
      if (!Net_ST::I().IsConnect()) m_UI_SATATE = CHECK_POLICY;
      return;
    case CHECK_POLICY: Device::LogStartupTime("SceneCi.Update_CHECK_POLICY"); return Show_Policy();
    default: return;
  }
}

// The gates are asked each frame in this order, so the device alert waits for the intro. An empty
// or paused animation holds nothing up. Past the gates the state changes, so the rest runs once.
void SceneCi::UpdateCreated() {
  Device::LogStartupTime("SceneCi.Update_CREATED");
  if (m_isWaitAni && m_ani_ci && !m_ani_ci->IsEmpty() && !m_ani_ci->m_isPause) return;
  if (!_isShowedIntro) return;
  if (!AdTestDeviceChecked()) return;
  if (m_VerText) m_VerText->SetText(std::to_string(BuildVersion()));
  STM::I().RequestLocalNotificationPermissions();
  m_UI_SATATE = OPEN_ANI;
  Net_ST::I().Connect(true, this);
  if (m_ani_ci) {
    m_ani_ci->m_isLoop = true;
    m_ani_ci->m_isAutoUpdate = true;
    m_ani_ci->m_isPause = false;
  }
}

Task SceneCi::CheckVer() {
  Device::LogStartupTime("SceneCi.CheckVerStart");
  Net_ST& net = Net_ST::I();
  const int32_t build = BuildVersion();
  // The task keeps the sender alive, as the net is given a raw pointer. Check_Plinthar_json waits
  // at the same time with a sender of its own.
  auto sender = std::make_shared<ScriptNet>();
  net.Call_PublicValue(sender.get(), IsIPhone() ? "ver_ios" : "ver_and");
  LogInfo("{}", IsIPhone() ? "[IOS 버젼 콜]" : "[안드로이드 버젼 콜]");
  Device::LogStartupTime("SceneCi.CheckVer_PublicValueVerStart");
  auto result = std::make_shared<QueueObj>();
  co_await net.Receive_Task(sender.get(), result);
  Device::LogStartupTime("SceneCi.CheckVer_PublicValueVerEnd");
  if (!result->IsDone() || result->IsError != QueueObj::ERR_TYPE::NONE) {
    ServerNotFound();
    co_return;
  }
  MSG_paser& reply = *result->m_msg_receive;
  if (reply.NextToken().find("ver_") == std::string::npos)
    LogError("네트워크 에러 not ver_ios or ver_and : 원하지않는값 전달");
  // From here Event drops what comes in, until CallBack clears the flag on a retry or update
  // answer.
  m_isEventSkip = true;
  LogInfo("[ver_and]:{}", reply.GetText());
  const auto server = ParseInt(reply.NextToken());
  // A version that is no number is an error reply: the start goes on offline rather than waiting forever.
  if (!server) {
    ServerNotFound();
    co_return;
  }
  STD::I().m_server_app_ver = *server;
  // With build 120, a server at 121 shows the popup and ends the task, and the state stays
  // CALL_VER while the link is up. The answer opens the store and runs CheckVer again, so the
  // popup returns while the server is ahead. At 120 or 119 the start goes on.
  if (*server > build) {
    STM::I().PopupOk(this, m_PopupParent, "클라이언트 업데이트",
                     "신규 클라이언트가 업로드 되었습니다.\n스토어로 이동합니다", "CallBack", "ok_업데이트");
    co_return;
  }
  const std::string social = Net_ST::LOADTEXT("SOCIAL_TYPE", "");
  const std::string uid = Net_ST::LOADTEXT("LOGIN_UID", "");
  if (social.empty()) {
    // The join runs on the link's object: one whose answer is on its way when a lost line moves the start
    // on to the menu still ends and keeps the account it made, which the menu then logs in to.
    if (uid.empty()) {
      NetSocket* link = net.Socket();
      TaskRef join = link ? link->StartTask(net.QUICK_JOIN(nullptr)) : StartTask(net.QUICK_JOIN(nullptr));
      while (join.Running()) co_await WaitFrame{};
    }
    co_await net.QUICK_LOGIN(nullptr);
  } else {
    Net_ST::SAVETEXT("IS_FIRST_PLAY", "false");
  }
  m_UI_SATATE = CHECK_POLICY;
  Device::LogStartupTime("SceneCi.CheckVerEnd");
}

// Does not set the state, so the next scene may load before the answer is here.
Task SceneCi::Check_Plinthar_json() {
  Net_ST& net = Net_ST::I();
  auto sender = std::make_shared<ScriptNet>();
  net.Call_PublicValue(sender.get(), "plinthar_json");
  LogInfo("[IOS 버젼 콜]");
  auto result = std::make_shared<QueueObj>();
  co_await net.Receive_Task(sender.get(), result);
  if (!result->IsDone() || result->m_netType == int32_t(MSG_TYPE::SOCKET_TIMEOUT) || !result->m_msg_receive) {
    ServerNotFound();
    co_return;
  }
  MSG_paser& reply = *result->m_msg_receive;
  if (reply.NextToken() != "plinthar_json") LogError("네트워크 에러 Check_Plinthar_json : 원하지않는값 전달");
  STD::I().m_plinthar_json = reply.NextToken();
}

void SceneCi::Show_Policy() {
  STD& options = STD::I();
  if (options.m_isView_MainPolicy == VIEW_STATE::OPENED) return Goto_Next_Scene();
  if (options.m_isView_MainPolicy == VIEW_STATE::SHOWING) return;
  // On Android only a Korean system is asked: an iPhone in English shows the terms, an Android
  // phone in English goes straight on.
  const bool asked = DeviceFacts::platform != Platform::Android || DeviceFacts::systemLanguage == "ko";
  if (options.MAINMENU_POLICY() || !asked) return Goto_Next_Scene();
  GameObject* popup = Make_Popup(m_PopupPolicy, false);
  // Make_Popup gives null while another popup stands. The view state is then still NONE, so the
  // next frame tries again.
  if (!popup) return;
  if (auto* policy = popup->GetComponent<ScriptPopupPolicy>())
    policy->Init_Callback(this, "CallBack", "ok_약관동의", "ok_약관거부");
  options.m_isView_MainPolicy = VIEW_STATE::SHOWING;
}

void SceneCi::Goto_Next_Scene() {
  // CHECK_POLICY can call this on several frames; the flag keeps Local_Push to one call.
  if (!m_isPushed) {
    m_isPushed = true;
    Local_Push();
  }
  Device::LogStartupTime("SceneCi.Goto_Next_Scene");
  if (!m_move_scene.empty()) Engine::Get().LoadScene(m_move_scene);
}

GameObject* SceneCi::Make_Popup(const std::string& templatePath, bool mustShow) {
  if (!m_PopupParent) return nullptr;
  if (!mustShow && !StandingPopups(m_PopupParent).empty()) return nullptr;
  return STM::I().PlacePopup(templatePath, m_PopupParent, {0, 0, -1}, 10, nullptr);
}

// Popups are given the name "CallBack" as text, so it has to match here.
bool SceneCi::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void SceneCi::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  STD& options = STD::I();
  if (key == "ok_재시도") {
    m_isEventSkip = false;
  } else if (key == "ok_업데이트") {
    m_isEventSkip = false;
    if (const BuildSettings* settings = G::BuildSettings())
      Device::OpenURL(IsIPhone() ? settings->PatchUrl_APPLE() : settings->PatchUrl_GOOGLE());
    StartTask(CheckVer());
  } else if (key == "ok_약관보기") {
    // Sent when the notice after a refusal is closed. Until then the state is SHOWING and the
    // start waits; NONE makes Show_Policy ask again.
    options.m_isView_MainPolicy = VIEW_STATE::NONE;
  } else if (key == "ok_약관동의") {
    options.m_isView_MainPolicy = VIEW_STATE::OPENED;
    options.SetMAINMENU_POLICY(true);
  } else if (key == "ok_약관거부") {
    STM::I().PopupOk(this, m_PopupParent, "게임진행 안내", "약관 동의가 필요합니다.\r\n게임을 종료합니다.",
                     "CallBack", "ok_약관보기");
  }
}

void SceneCi::Event(int32_t type, MSG_paser* message) {
  if (m_isEventSkip) return;
  // Tested before the null check, so it counts even without a message.
  if (type == int32_t(MSG_TYPE::SERVER_NOTFOUND)) {
    m_isEventSkip = true;
    return;
  }
  if (!message) return;
  GameObject* parent = gameObject()->parent() ? gameObject()->parent() : gameObject();
  STM::I().Default_Event(this, parent, type, *message);
}

}  // namespace sixfold
