// The quick device account: the server suggests the id, the device makes up the password, and both live in
// the guarded stored settings.
#include "base/log.h"
#include "engine/device.h"
#include "net/client/net_st.h"
#include "platform/managers.h"

namespace sixfold {
namespace {

// The stored password, or the one made from the device id. An empty stored text counts as none, or every
// account that joins again would get the same empty password.
std::string StoredPassword() {
  const std::string made = std::to_string(Net_ST::GetHash(DeviceFacts::deviceId));
  const std::string stored = Net_ST::LOADTEXT("LOGIN_PASS", made);
  return stored.empty() ? made : stored;
}

// What goes to the server is a hash of the stored password, never the stored text.
std::string SentPassword(const std::string& stored) { return std::to_string(Net_ST::GetHash(stored)); }

const char* PlatformWord(const char* iphone, const char* android, const char* other) {
  switch (DeviceFacts::platform) {
    case Platform::IPhone: return iphone;
    case Platform::Android: return android;
    default: return other;
  }
}

void Answer(const std::function<void(Net_Result)>& action, bool success, bool unanswered = false) {
  if (action) action(Net_Result{success, "", unanswered});
}

// The wait ended without a line of the server's: it ran out, or the request was given up or taken back.
bool Unanswered(const Net_ST::QueueObj& result) {
  return !result.m_msg_receive || result.m_msg_receive->Text.empty();
}

}  // namespace

Task Net_ST::QUICK_JOIN(std::function<void(Net_Result)> action) {
  Net_ST& net = I();
  struct Running {
    int32_t& count;
    explicit Running(int32_t& c) : count(c) { ++count; }
    ~Running() { --count; }
  } running(net.m_joinsRunning);
  const std::string password = StoredPassword();
  auto sender = std::make_shared<ScriptNet>();
  auto result = std::make_shared<QueueObj>();
  net.Call_PublicValue(sender.get(), "my_name");
  co_await net.Receive_Task(sender.get(), result);
  if (result->IsError != QueueObj::ERR_TYPE::NONE) {
    LogError("네트워크 에러 Check_Join_1: {}[{}]", result->m_netType, result->m_msg_send);
    co_return Answer(action, false, Unanswered(*result));
  }
  MSG_paser& reply = *result->m_msg_receive;
  if (reply.NextToken() != "my_name") LogError("네트워크 에러 my_name: 원하지않는값 전달");
  const std::string id = reply.NextToken();
  const std::string storeType = PlatformWord("apple", "google", "pc");

  LogInfo("회원가입:리퍼러 스트링 받아오기");
  auto referrer = std::make_shared<std::string>();
  co_await AndroidNativeObject::ProcessRequestInstallReferrerString(
      [referrer](std::string value) { *referrer = std::move(value); });
  const std::string mark = "-----===== [리퍼러 값:" + *referrer + "] =====-----";
  if (DeviceFacts::IsTestBuild() && NetHooks::toast)
    NetHooks::toast(mark);
  else
    LogInfo("{}", mark);

  net.Call_Join(sender.get(), id, SentPassword(password), "", "", storeType, *referrer);
  // The join makes the account: its answer is awaited until it comes or its link gives it up, so that an
  // account made is never left unknown to the device.
  const Record join = net.LastQueued();
  co_await net.Receive_Outcome(join, result);
  if (result->m_netType == int32_t(MSG_TYPE::SERVER_MSG_ALREADY_USE_VAL) && join->m_tries > 1) {
    // Written again after a lost answer: the first try may have made the account. The password tells whether
    // it is this device's; the login it takes is the one that follows the join anyway.
    net.Call_Login(sender.get(), id, SentPassword(password),
                   PlatformWord("ios_free", "android_free", "pc_web"));
    co_await net.Receive_Outcome(net.LastQueued(), result);
    if (result->IsError == QueueObj::ERR_TYPE::NONE) result->m_msg_receive = std::make_shared<MSG_paser>(id);
  }
  if (result->IsError != QueueObj::ERR_TYPE::NONE) {
    LogError("네트워크 에러 Check_Join_2: {}", result->m_netType);
    co_return Answer(action, false, Unanswered(*result));
  }
  SAVETEXT("LOGIN_UID", result->m_msg_receive->NextToken());
  SAVETEXT("LOGIN_PASS", password);
  Answer(action, true);
}

Task Net_ST::QUICK_LOGIN(std::function<void(Net_Result)> action) {
  Net_ST& net = I();
  const std::string id = LOADTEXT("LOGIN_UID", "");
  const std::string password = StoredPassword();
  if (id.empty()) {
    LogWarning("로그인 아이디 없음!! Check_Login_1: [{}]", id);
    co_return Answer(action, false);
  }
  auto sender = std::make_shared<ScriptNet>();
  auto result = std::make_shared<QueueObj>();
  net.Call_Login(sender.get(), id, SentPassword(password),
                 PlatformWord("ios_free", "android_free", "pc_web"));
  co_await net.Receive_Task(sender.get(), result);
  if (result->IsError != QueueObj::ERR_TYPE::NONE) {
    if (result->m_netType == int32_t(MSG_TYPE::SERVER_MSG_NOT_FOUND_ID)) {
      SAVETEXT("LOGIN_UID", "");
      SAVETEXT("LOGIN_PASS", "");
    }
    LogError("네트워크 에러 Check_Login_2: {}", result->m_netType);
    co_return Answer(action, false, Unanswered(*result));
  }
  MSG_paser& reply = *result->m_msg_receive;
  reply.Skip(4);
  const std::string nick = reply.NextToken();
  reply.Skip(6);
  const std::string newMail = reply.NextToken();
  if (NetHooks::setNick) NetHooks::setNick(nick);
  if (NetHooks::setNewMail) NetHooks::setNewMail(newMail);
  Answer(action, true);
}

}  // namespace sixfold
