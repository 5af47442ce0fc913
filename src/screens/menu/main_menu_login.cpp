// The main menu's login tasks: the social login, the guest login, the join of a new guest with the upload of
// the device's progress, and the linking of a guest to the platform's account.
#include "base/log.h"
#include "core/model/daily_quest.h"
#include "core/model/stage_info.h"
#include "core/records/player_info.h"
#include "engine/device.h"
#include "net/client/net_st.h"
#include "platform/g.h"
#include "screens/menu/scene_main.h"
#include "ui/hub/stm.h"
#include "ui/options/forget_account.h"
#include "ui/options/stored_options.h"
#include "ui/popups/wait_failed.h"

namespace sixfold {
namespace {

using QueueObj = Net_ST::QueueObj;

bool Succeeded(const QueueObj& result) {
  return result.IsDone() && result.IsError == QueueObj::ERR_TYPE::NONE && result.m_msg_receive;
}

std::string BlockBuyText() {
  std::string text = "{\"m_blockbuy\":[";
  const auto& owned = Net_ST::I().INVEN_BLOCK.m_blockbuy;
  for (size_t i = 0; i < owned.size(); ++i) text += (i ? "," : "") + std::to_string(owned[i]);
  return text + "]}";
}

}  // namespace

std::string SceneMain::PushType() {
  switch (DeviceFacts::platform) {
    case Platform::IPhone: return "ios_free";
    case Platform::Android: return "android_free";
    default: return "pc_web";
  }
}

std::string SceneMain::SocialService() {
  switch (DeviceFacts::platform) {
    case Platform::IPhone: return "gamecenter";
    case Platform::Android: return "google";
    default: return "";
  }
}

ServiceType SceneMain::SocialServiceType(const std::string& name) {
  if (name == "google") return ServiceType::Google;
  if (name == "gamecenter") return ServiceType::GameCenter;
  if (name == "facebook") return ServiceType::Facebook;
  return ServiceType::None;
}

Task SceneMain::ProcessStartAuth(ServiceType type, std::function<void(const AuthResult&)> completion) {
  auto result = std::make_shared<AuthResult>();
  if (PlatformManager* platform = G::Platform()) co_await platform->ProcessAuth(type, result);
  if (completion) completion(*result);
}

Task SceneMain::ReadPlatformAccount(ServiceType type, std::shared_ptr<SocialInfo> info) {
  PlatformManager* platform = G::Platform();
  if (!platform || type == ServiceType::None) co_return;
  if (!platform->IsAuth(type))
    co_await ProcessStartAuth(type, [type](const AuthResult& result) {
      const char* name = type == ServiceType::GameCenter ? "게임센터 로그인:"
                         : type == ServiceType::Google   ? "구글 로그인:"
                                                         : "페이스북 로그인:";
      LogInfo("{}{}", name, result.IsSuccess);
    });
  if (platform->IsAuth(type)) co_await platform->ProcessGetSocialInfo(type, info);
}

Task SceneMain::Check_Login_Social(uint32_t entry) {
  std::string type = Net_ST::LOADTEXT("SOCIAL_TYPE", "");
  std::string id = Net_ST::LOADTEXT("SOCIAL_ID", "");
  if (type.empty()) {
    if (!Net_ST::LOADTEXT("LOGIN_UID", "").empty()) {
      LogWarning(
          "Check_Login_Social 진행중에 소셜이 빈값이라 조인하려했지만 게스트계정이발견되어 로그인으로 이동");
      SetState(CHECK_LOGIN);
      co_return;
    }
    const std::string service = SocialService();
    auto info = std::make_shared<SocialInfo>();
    co_await ReadPlatformAccount(SocialServiceType(service), info);
    if (Overtaken(entry)) co_return;
    if (!info->Id.empty() && info->Id != id) {
      type = service, id = info->Id;
      Net_ST::SAVETEXT("SOCIAL_TYPE", type);
      Net_ST::SAVETEXT("SOCIAL_ID", id);
    }
  }
  if (type.empty()) {
    SetState(CHECK_LOGIN);
    co_return;
  }
  // The server takes a social login only with the platform's proof of the sign-in: sign in silently first.
  const ServiceType service = SocialServiceType(type);
  auto info = std::make_shared<SocialInfo>();
  co_await ReadPlatformAccount(service, info);
  if (Overtaken(entry)) co_return;
  const std::string token = G::Platform() ? G::Platform()->GetServerToken(service) : "";
  if (token.empty()) {
    // A guest that was linked keeps its own login: the same account is entered without the platform.
    if (!Net_ST::LOADTEXT("LOGIN_UID", "").empty()) {
      LogWarning("Check_Login_Social: 플랫폼 로그인 실패, 게스트 로그인으로 진행");
      StartTask(Check_Login(entry));
      co_return;
    }
    // Without the platform the account cannot be entered; the game goes on with the device's data.
    LogWarning("Check_Login_Social: 플랫폼 로그인 실패, 기기의 데이터로 진행");
    SetState(GET_DATA);
    co_return;
  }
  if (!info->Id.empty() && info->Id != id) {
    LogWarning("Check_Login_Social: 기기의 플랫폼 계정이 바뀌었습니다");
    id = info->Id;
    Net_ST::SAVETEXT("SOCIAL_ID", id);
  }
  Net_ST& net = Net_ST::I();
  auto sender = std::make_shared<ScriptNet>();
  net.Call_SocialLogin(sender.get(), type, id, token, PushType());
  auto result = std::make_shared<QueueObj>();
  co_await net.Receive_Task(sender.get(), result);
  if (Overtaken(entry)) co_return;
  if (Succeeded(*result)) {
    MSG_paser& reply = *result->m_msg_receive;
    LogInfo("로그인 - {}", reply.Text);
    std::vector<std::string> fields;
    for (int i = 0; i < 12; ++i) fields.push_back(reply.NextToken());
    STD::I().m_myNick = fields[4];
    STD::I().m_myNewMail = fields[11];
    if (!fields[4].empty()) {
      auto values = std::make_shared<ValueMap>(ValueMap{{"nick", fields[4]}});
      co_await net.OFF_Save(values, nullptr, false);
      if (Overtaken(entry)) co_return;
    }
    SetState(CHECK_OTHRTGAME);
    co_return;
  }
  if (result->m_netType == int32_t(MSG_TYPE::SERVER_MSG_NOT_FOUND_ID)) {
    if (DeviceFacts::IsTestBuild())
      STM::I().ShowToast("네트워크 에러 Check_Login  - 소셜정보가 있지만 서버에는 없으므로 소셜정보를지운다");
    Net_ST::SAVETEXT("SOCIAL_TYPE", "");
    Net_ST::SAVETEXT("SOCIAL_ID", "");
    StartTask(Check_Login(entry));
    co_return;
  }
  // No answer is no refusal: the game goes on with the device's data and logs in once the link is back.
  if (EndedUnanswered(*result)) {
    LogWarning("Check_Login_Social: 응답 없음, 연결이 돌아오면 다시 로그인");
    m_loginDue = true;
    SetState(GET_DATA);
    co_return;
  }
  // The request carries the account's id: the log names the failure only.
  LogWarning("네트워크 에러 Check_Login_2: {}", result->m_netType);
  if (result->m_msg_receive)
    STM::I().Default_Event(this, m_PopupParent, result->m_netType, *result->m_msg_receive);
  STM::I().PopupOk(this, m_PopupParent, "소셜 로그인 실패", "게임을 재시작 합니다.", "CallBack",
                   "ok_로고로이동");
}

Task SceneMain::Check_Login(uint32_t entry) {
  // A join still on its way (begun by a chain that a lost link overtook, or by the start) makes the account
  // to log in to.
  while (m_joinRunning.Busy() || Net_ST::I().JoinRunning()) co_await WaitFrame{};
  if (Overtaken(entry)) co_return;
  Net_ST& net = Net_ST::I();
  auto outcome = std::make_shared<Net_Result>();
  co_await net.QUICK_LOGIN([outcome](Net_Result r) { *outcome = r; });
  if (Overtaken(entry)) co_return;
  if (!outcome->IsSuccess && outcome->Unanswered) {
    m_loginDue = true;  // tried again once the link is back
    SetState(GET_DATA);
    co_return;
  }
  if (!outcome->IsSuccess) {
    // The old guest is given up: a new one is made only when the login has forgotten it, once an entry.
    const bool join = Net_ST::LOADTEXT("LOGIN_UID", "").empty() && !m_joinedThisEntry;
    SetState(join ? CHECK_JOIN : GET_DATA);
    co_return;
  }
  co_await net.OFF_Load(std::make_shared<ValueMap>(), nullptr, false);
  if (Overtaken(entry)) co_return;
  SetState(CHECK_SOCIAL);
}

Task SceneMain::Login_Fix_SeverChanger(uint32_t entry) {
  // Marks a join on its way for as long as this task lives, however it ends.
  const InFlight::Hold joining = m_joinRunning.Take();
  auto loaded = std::make_shared<bool>(false);
  Show_OffLine_GET([loaded] { *loaded = true; });
  while (!*loaded) co_await WaitFrame{};
  if (Overtaken(entry)) co_return;
  Net_ST& net = Net_ST::I();
  auto outcome = std::make_shared<Net_Result>();
  co_await net.QUICK_JOIN([outcome](Net_Result r) { *outcome = r; });
  // A join the server answered counts, made or refused; one whose answer never came is tried again once the
  // link is back.
  if (outcome->Unanswered)
    m_loginDue = true;
  else
    m_joinedThisEntry = true;
  auto values = std::make_shared<ValueMap>(ValueMap{
      {"gem", std::to_string(net.INVEN_GEM)},
      {"gold", std::to_string(net.INVEN_GOLD)},
      {"hint", std::to_string(net.INVEN_HINT)},
      {"chapter_info", PlayerInfo::ToJsonString()},
      {"dailyQuest_info", DailyQuestInfoList::ToJsonString()},
      {"stage_info", StageInfo::ToJsonString()},
      {"block_buy", BlockBuyText()},
  });
  co_await net.OFF_Save(values, nullptr, false);
  if (Overtaken(entry)) co_return;
  SetState(outcome->IsSuccess ? CHECK_LOGIN : GET_DATA);
}

Task SceneMain::Check_Social(uint32_t entry) {
  const std::string storedId = Net_ST::LOADTEXT("SOCIAL_ID", "");
  const std::string service = SocialService();
  auto account = std::make_shared<SocialInfo>();
  co_await ReadPlatformAccount(SocialServiceType(service), account);
  if (Overtaken(entry)) co_return;
  if (service.empty() || account->Id.empty() || account->Id == storedId) {
    SetState(CHECK_OTHRTGAME);
    co_return;
  }
  Net_ST& net = Net_ST::I();
  auto sender = std::make_shared<ScriptNet>();
  net.Call_SocialLink(sender.get(), service, account->Id, false);
  auto result = std::make_shared<QueueObj>();
  co_await net.Receive_Task(sender.get(), result);
  if (Overtaken(entry)) co_return;
  if (Succeeded(*result)) {
    const std::string first = result->m_msg_receive->NextToken();
    if (first == "ok") {
      Net_ST::SAVETEXT("SOCIAL_TYPE", service);
      Net_ST::SAVETEXT("SOCIAL_ID", account->Id);
    } else {
      LogWarning("소셜 연결 실패:{}", first);
    }
    SetState(CHECK_OTHRTGAME);
    co_return;
  }
  if (result->m_netType != int32_t(MSG_TYPE::SERVER_MSG_ALREADY_USE_VAL)) {
    LogWarning("네트워크 에러 Check_Social: {}", result->m_netType);
    if (result->m_msg_receive)
      STM::I().Default_Event(this, m_PopupParent, result->m_netType, *result->m_msg_receive);
    SetState(CHECK_OTHRTGAME);
    co_return;
  }
  auto logoutSender = std::make_shared<ScriptNet>();
  net.Call_Logout(logoutSender.get());
  auto logout = std::make_shared<QueueObj>();
  co_await net.Receive_Task(logoutSender.get(), logout);
  if (Overtaken(entry)) co_return;
  if (!Succeeded(*logout)) {
    SetState(CHECK_OTHRTGAME);
    co_return;
  }
  // The old account's progress, stars and wallet must not pass into the next one.
  ForgetDeviceAccount();
  net.Call_Logout(this);
  Net_ST::SAVETEXT("SOCIAL_TYPE", service);
  Net_ST::SAVETEXT("SOCIAL_ID", account->Id);
  STM::I().PopupOk(this, m_PopupParent, "데이터 동기화", "[" + service + "]\r\n" + account->Name, "CallBack",
                   "ok_소셜로그인시도");
}

}  // namespace sixfold
