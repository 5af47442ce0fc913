#include "net/client/net_st.h"

#include <algorithm>

#include "base/fresh_state.h"
#include "base/language.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "net/store/guarded_store.h"
#include "net/store/language_codes.h"
#include "platform/application_object.h"
#include "platform/device.h"
#include "platform/g.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(NetHooks::toast, NetHooks::setNick, NetHooks::setNewMail, NetHooks::recordMerged);
  return true;
}();
}  // namespace

namespace {

constexpr size_t kFiledReplies = 10;

std::string FirstField(std::string_view text) { return std::string(text.substr(0, text.find('|'))); }

}  // namespace

// --- records

Net_ST::QueueObj& Net_ST::QueueObj::Init(Net_Event* sender, int32_t type, std::string text) {
  m_sender = sender;
  m_netType = type;
  m_msg_send = std::move(text);
  m_msg_receive.reset();
  IsError = ERR_TYPE::NONE;
  m_tries = 0;
  m_guardRead = false;
  m_build = nullptr;
  m_skipIsDone = false;
  m_outcome = nullptr;
  m_lost = false;
  return *this;
}

void Net_ST::QueueObj::DeepCopy(const QueueObj& other) {
  m_sender = other.m_sender;
  IsError = other.IsError;
  m_msg_receive = other.m_msg_receive ? std::make_shared<MSG_paser>(*other.m_msg_receive) : nullptr;
  m_msg_send = other.m_msg_send;
  m_netType = other.m_netType;
}

std::string& ValueMap::operator[](std::string_view name) {
  for (auto& [key, value] : m_items)
    if (key == name) return value;
  return m_items.emplace_back(std::string(name), std::string()).second;
}

const std::string* ValueMap::Find(std::string_view name) const {
  for (const auto& [key, value] : m_items)
    if (key == name) return &value;
  return nullptr;
}

// --- construction

Net_ST& Net_ST::I() {
  static Renewed<Net_ST> one;
  return one.Get([] { return std::unique_ptr<Net_ST>(new Net_ST()); });
}

Net_ST::Net_ST() : m_LANG(CurrentLanguage()) {
  m_Time_Heart_Charge = m_Time_Heart2_Charge = DateTime::Now();
  Device::LogStartupTime("NetST.InitStart");
  const LanguageCodes codes = LanguageCodes::Choose(
      GuardedStore::Current(), LanguageCodes::SystemLanguageOfCode(DeviceFacts::systemLanguage));
  m_LANG = codes.m_LANG;
  m_FLAG = codes.m_FLAG;
  GuardedStore::onUnreadable = [](std::string_view key) {
    if (DeviceFacts::IsTestBuild()) LogError("Error LOADTEXT: {}", key);
  };
  Engine& engine = Engine::Get();
  GameObject* object = engine.Find("Net Socket");
  NetSocket* socket = object ? object->GetComponent<NetSocket>() : nullptr;
  if (!socket) socket = engine.CreateRoot("Net Socket")->AddComponent<NetSocket>();
  m_netSocket = socket;
  Device::LogStartupTime("NetST.InitEnd");
}

// --- guarded stored settings

namespace {

// Test builds trace the settings; the password and the saved login are named, never shown.
void TraceSetting(std::string_view what, std::string_view key, std::string_view value) {
  if (key == "LOGIN_PASS" || key == "Q_LOGIN_MSG")
    LogWarning("[[{}]] - {}", what, key);
  else
    LogWarning("[[{}]] - {}:{}", what, key, value);
}

}  // namespace

void Net_ST::SAVETEXT(std::string_view key, std::string_view value) {
  GuardedStore::Current().SaveText(key, value);
  if (DeviceFacts::IsTestBuild()) TraceSetting("SAVETEXT", key, value);
}
std::string Net_ST::LOADTEXT(std::string_view key, std::string_view fallback) {
  GuardedStore& store = GuardedStore::Current();
  std::string value = store.LoadText(key, fallback);
  if (DeviceFacts::IsTestBuild() && store.Has(key)) TraceSetting("LOADTEXT", key, value);
  return value;
}
void Net_ST::ACCOUNT_Init() { GuardedStore::Current().AccountInit(); }
std::string Net_ST::ScrambleText(std::string_view text) { return GuardedStore::ScrambleText(text); }
int32_t Net_ST::GetHash(std::string_view text) { return GuardedStore::GetHash(text); }
std::string Net_ST::CPC(std::string_view text) { return sixfold::CPC(text); }

// --- the link

SOCKET_STATE Net_ST::Get_State() const {
  const NetSocket* socket = m_netSocket.Get();
  return socket ? socket->STATE : SOCKET_STATE::DISCONNECT;
}

// The window is a span of elapsed time: a wall clock set back while it runs does not lengthen it.
void Net_ST::SetDisConnect(float minutes) {
  m_forcedForever = minutes < 0;
  m_Must_DisConnect = SteadyClock::Now() + std::chrono::duration_cast<SteadyClock::Point::duration>(
                                               std::chrono::duration<double>(std::max(0.f, minutes) * 60.0));
}

bool Net_ST::InForcedOffline() const { return m_forcedForever || m_Must_DisConnect > SteadyClock::Now(); }

bool Net_ST::IsConnect() {
  if (InForcedOffline() || Get_State() == SOCKET_STATE::DISCONNECT) return false;
  ApplicationObject* app = G::App();
  return app ? app->LastNetworkReachability() != NetworkReachability::NotReachable : DeviceFacts::reachable;
}

// A link that is open or being opened is kept, even when a reconnect is asked for: closing a working,
// logged-in link would only cost a new login.
void Net_ST::Connect(bool isReconnect, Net_Event* sender) {
  if (sender) m_last_sender = sender;
  NetSocket* socket = m_netSocket.Get();
  if (!socket) return;
  if (isReconnect || socket->STATE == SOCKET_STATE::DISCONNECT) socket->Connect();
}

void Net_ST::Reconnect() {
  NetSocket* socket = m_netSocket.Get();
  if (!socket) return;
  socket->CloseSocket();
  socket->Connect();
}

void Net_ST::Exit() {
  NetSocket* socket = m_netSocket.Get();
  if (socket) socket->Send("exit");
  m_Q_LoginMsg.clear();
  if (socket) socket->CloseSocket();
}

void Net_ST::OFF_Set_Quick_Login() { m_Q_LoginMsg = LOADTEXT("Q_LOGIN_MSG", ""); }

// --- the queue

void Net_ST::Send(Net_Event* sender, int32_t type, std::string text) {
  if (Get_State() == SOCKET_STATE::DISCONNECT) {
    if (OfflineException(sender, type, text)) return;
    Connect();
  }
  if (type == int32_t(MSG_TYPE::LOGIN) || type == int32_t(MSG_TYPE::LOGIN_SOCIAL) ||
      type == int32_t(MSG_TYPE::LOGIN_LOSTPASS)) {
    m_login_msg = text;
    const bool iphone = DeviceFacts::platform == Platform::IPhone;
    const BuildSettings& build = *G::BuildSettings();
    text += iphone ? "|ver_ios:" + std::to_string(build.ApkVersion_APPLE)
                   : "|ver_and:" + std::to_string(build.ApkVersion_GOOGLE);
  }
  if (!sender && type == int32_t(MSG_TYPE::INVEN_MONEY)) DropUnsentTwins(type, text);
  m_lastQueued = std::make_shared<QueueObj>(sender, type, std::move(text));
  m_msgQueue.push_back(m_lastQueued);
  m_last_sender = sender;
}

// A wallet read that nobody waits for tells no more than one made later, so a new one takes the place of
// those not yet written: the reads asked each time the link returns cannot pile up when links are short.
void Net_ST::DropUnsentTwins(int32_t type, const std::string& text) {
  std::erase_if(m_msgQueue, [&](const Record& r) {
    return r->m_sender.Empty() && r->m_netType == type && r->m_tries == 0 && !r->m_guardRead &&
           r->m_msg_send == text;
  });
}

bool Net_ST::IsSavedLogin(const QueueObj& record) const {
  return record.m_netType == int32_t(MSG_TYPE::NONE) && !m_Q_LoginMsg.empty() &&
         record.m_msg_send == m_Q_LoginMsg + "|q";
}

void Net_ST::Get_Send_Msg() {
  NetSocket* socket = m_netSocket.Get();
  if (m_msgQueue.empty() || !socket) return;
  Record head = m_msgQueue.front();
  if (head->m_build) {
    const auto build = std::exchange(head->m_build, nullptr);
    std::optional<std::string> text = build(*head);
    if (!text) {
      m_msgQueue.pop_front();
      head->IsError = head->m_skipIsDone ? QueueObj::ERR_TYPE::NONE : QueueObj::ERR_TYPE::ERR;
      head->m_msg_receive = std::make_shared<MSG_paser>(head->m_skipIsDone ? "ok" : "");
      Receive_Copy(head->m_skipIsDone ? head->m_netType : 1000 + int32_t(ServerCode::Fail), head);
      return;
    }
    head->m_msg_send = std::move(*text);
  }
  const bool savedLogin = IsSavedLogin(*head);
  // The server answers a request sent again right after the saved login with the answer it gave before. A
  // new request that it could take for such a one waits behind a read of the wallet.
  if (head->m_tries == 0 && !savedLogin && !head->m_guardRead)
    if (auto read = m_replayGuard.ReadBefore(head->m_msg_send, !m_Q_LoginMsg.empty())) {
      head = std::make_shared<QueueObj>(nullptr, int32_t(MSG_TYPE::INVEN_MONEY), std::move(*read));
      head->m_guardRead = true;
      m_msgQueue.push_front(head);
    }
  socket->Send(head->m_msg_send);
  if (socket->STATE != SOCKET_STATE::MSGWAITING) return;
  ++head->m_tries;
  if (!savedLogin) m_replayGuard.Written(head->m_msg_send);
}

void Net_ST::AnswerLost() {
  if (m_msgQueue.empty() || m_msgQueue.front()->m_tries < kRequestTries) return;
  const Record record = m_msgQueue.front();
  m_msgQueue.pop_front();
  LogWarning("Net_ST: no answer to {} after {} tries; it fails", FirstField(record->m_msg_send),
             record->m_tries);
  // The server may have done it before the answer was lost: what it may have changed is asked for first.
  const bool savedLogin = record->m_netType == int32_t(MSG_TYPE::NONE);
  const bool aRead = record->m_netType == int32_t(MSG_TYPE::INVEN_MONEY) ||
                     record->m_netType == int32_t(MSG_TYPE::INVEN_NOW);
  if (!savedLogin && !aRead) ReadBackPlayer();
  record->IsError = QueueObj::ERR_TYPE::ERR;
  record->m_lost = true;
  record->m_msg_receive = std::make_shared<MSG_paser>("");
  Receive_Copy(1000 + int32_t(ServerCode::Fail), record);
  Receive_Copy(int32_t(MSG_TYPE::CONNECT_BREAK), record);
}

void Net_ST::ReadBackHints(Record after) {
  NetSocket* socket = Socket();
  if (!socket) return;
  socket->StartTask([](Record first) -> Task {
    // Read on a link that has just ended, the count would be the device's own: the read waits for the
    // request before it to be answered, or, when a later read of the same took its place, for a link.
    const auto linked = [&first] {
      Net_ST& net = I();
      if (!first || first->IsDone()) return true;
      const bool queued =
          std::find(net.m_msgQueue.begin(), net.m_msgQueue.end(), first) != net.m_msgQueue.end();
      return !queued && net.Get_State() == SOCKET_STATE::MSGREADY;
    };
    for (double waited = 0; !linked(); waited += 0.5) {
      if (waited >= kReadBackWaitSeconds) co_return;
      co_await WaitRealSeconds{0.5};
    }
    auto values = std::make_shared<ValueMap>(ValueMap{{"hint", std::to_string(I().INVEN_HINT)}});
    co_await I().OFF_Load(
        values,
        [values] {
          if (const std::string* hint = values->Find("hint"))
            if (const auto n = ParseInt(*hint)) I().INVEN_HINT = *n;
        },
        true);
  }(std::move(after)));
}

void Net_ST::ReadBackPlayer() {
  if (m_Q_LoginMsg.empty()) return;
  // Ahead of whatever waits, the wallet first.
  m_msgQueue.push_front(std::make_shared<QueueObj>(nullptr, int32_t(MSG_TYPE::INVEN_NOW),
                                                   RequestText("inven", Fields().Text("now"))));
  const Record money = std::make_shared<QueueObj>(nullptr, int32_t(MSG_TYPE::INVEN_MONEY),
                                                  RequestText("inven", Fields().Text("money")));
  m_msgQueue.push_front(money);
  ReadBackHints(money);
}

std::string Net_ST::OutstandingCommand() const {
  return m_msgQueue.empty() ? std::string() : FirstField(m_msgQueue.front()->m_msg_send);
}

bool Net_ST::OfflineException(Net_Event* sender, int32_t type, const std::string& text) {
  std::string reply;
  if (type == int32_t(MSG_TYPE::NOTICE_1) || type == int32_t(MSG_TYPE::NOTICE_2)) {
    reply = LOADTEXT(type == int32_t(MSG_TYPE::NOTICE_1) ? "NOTICE_TEXT1" : "NOTICE_TEXT2", " ");
  } else if (type == int32_t(MSG_TYPE::PUBLIC_VALUE)) {
    MSG_paser request(text);
    request.Skip(2);
    // A value with a sub-key ("event_urls|small") is kept under its own name, whichever sub-key was asked.
    const std::string name = request.NextToken();
    reply = LOADTEXT("PUBLIC_VALUE_" + name.substr(0, name.find('|')), "");
  } else {
    return false;
  }
  auto record = std::make_shared<QueueObj>(sender, type, "");
  record->m_msg_receive = std::make_shared<MSG_paser>(reply);
  Receive_Copy(type, record);
  return true;
}

void Net_ST::Receive_Copy(int32_t type, const Record& record) {
  record->m_netType = type;
  if (record->m_outcome) std::exchange(record->m_outcome, nullptr)(*record);
  // A receiver that has died is skipped; the filing below still lets a waiting task see the reply.
  if (Net_Event* sender = record->m_sender.Get()) sender->Event(type, record->m_msg_receive.get());
  if (std::find(m_replyQueue.begin(), m_replyQueue.end(), record) == m_replyQueue.end())
    m_replyQueue.push_front(record);
  while (m_replyQueue.size() > kFiledReplies) m_replyQueue.pop_back();
}

void Net_ST::Receive_Parse(const std::string& line) {
  Record record;
  if (m_msgQueue.empty()) {
    // The server tells a phone unasked that the account signed in on another one; any other line with
    // nothing asked is out of step.
    if (line != ResultLine(ServerCode::DuplicateLogin))
      LogError("Net_ST.Receive_Parse : 메세지큐에 발신 Obj 가 하나도 남아있지 않습니다. 뭔가 잘못된듯함...");
    record = std::make_shared<QueueObj>();
  } else {
    record = m_msgQueue.front();
    m_msgQueue.pop_front();
    if (!IsSavedLogin(*record)) m_replayGuard.Answered(record->m_msg_send, line);
  }
  try {
    record->m_msg_receive = std::make_shared<MSG_paser>(line);
    MSG_paser& parser = *record->m_msg_receive;
    const std::string command = parser.NextToken();
    const bool savedLogin = IsSavedLogin(*record);
    if (command == "ERR") {
      const auto code = ParseInt(parser.NextToken());
      if (!code) throw std::runtime_error("an error reply without a numeric code: " + line);
      record->IsError = QueueObj::ERR_TYPE::ERR;
      Receive_Copy(1000 + *code, record);
      Receive_Copy(int32_t(MSG_TYPE::CONNECT_BREAK), record);
      if (*code == int32_t(ServerCode::DuplicateLogin)) {
        Call_Logout(nullptr);
        return;
      }
      if (*code == int32_t(ServerCode::LoginFirst)) OFF_Set_Quick_Login();
      // A refused saved login would come back after every reconnect: it is forgotten first.
      if (savedLogin) m_Q_LoginMsg.clear();
      Reconnect();
      return;
    }
    if (command == "MSG") {
      const auto code = ParseInt(parser.NextToken());
      if (!code) throw std::runtime_error("a result reply without a numeric code: " + line);
      if (*code == int32_t(ServerCode::DuplicateLogin)) {
        MSG_paser whole(line);
        if (Net_Event* alert = m_alert_receiver.Get())
          alert->Event(int32_t(MSG_TYPE::SERVER_MSG_DUPLICATE_LOGIN), &whole);
        Call_Logout(nullptr);
        return;
      }
      record->IsError = QueueObj::ERR_TYPE::MSG;
      Receive_Copy(1000 + *code, record);
      return;
    }
    const NetSocket* socket = m_netSocket.Get();
    if (!socket || !socket->IsTrueChunk(parser)) {
      record->IsError = QueueObj::ERR_TYPE::ERR;
      Receive_Copy(int32_t(MSG_TYPE::SERVER_MSG_BAD_CHUNK), record);
      Receive_Copy(int32_t(MSG_TYPE::DETECT_HACKING), record);
      return;
    }
    const std::string sent = FirstField(record->m_msg_send);
    if (command != sent) {
      LogError(
          "Net_ST.Receive_Parse : 메세지큐의 발송과 수신 타입이 다름, 서버로직 버그가 "
          "의심됩니다!!!\r\n발신:{}\r\n수신:{}",
          sent, command);
      return;
    }
    ParseReply(record, parser, command);
  } catch (const std::exception& e) {
    LogWarning("Receive_Parse : {}", e.what());
  }
}

void Net_ST::ParseReply(const Record& record, MSG_paser& parser, const std::string& command) {
  const auto type = MSG_TYPE(record->m_netType);
  switch (type) {
    case MSG_TYPE::NOTICE_1:
    case MSG_TYPE::NOTICE_2: {
      if (command != "pv") return;
      const std::string which = type == MSG_TYPE::NOTICE_1 ? "1" : "2";
      const std::string text = parser.NextToken();
      const std::string version = parser.NextToken();
      if (!text.empty() && LOADTEXT("NOTICE_VER" + which, "") != version) {
        SAVETEXT("NOTICE_VER" + which, version);
        SAVETEXT("NOTICE_TEXT" + which, text);
      }
      parser.SetText(LOADTEXT("NOTICE_TEXT" + which, " "), 0);
      break;
    }
    case MSG_TYPE::PUBLIC_VALUE: {
      const std::string rest = parser.GetText();
      SAVETEXT("PUBLIC_VALUE_" + MSG_paser(rest).NextToken(), rest);
      break;
    }
    case MSG_TYPE::LOGIN:
    case MSG_TYPE::LOGIN_SOCIAL:
    case MSG_TYPE::LOGIN_LOSTPASS: {
      // The login kept for new links is the one answered, not the last one asked: two may be on their way.
      const std::string& sent = record->m_msg_send;
      const size_t version = sent.rfind("|ver_");
      m_Q_LoginMsg = version == std::string::npos ? m_login_msg : sent.substr(0, version);
      SAVETEXT("Q_LOGIN_MSG", m_Q_LoginMsg);
      MSG_paser fields(parser.GetText());
      m_LoginId = fields.NextToken();
      fields.Skip(5);
      // Fields 7 to 9 are the first three of the money layout; no inventory follows them here.
      const std::string gem = fields.NextToken(), gold = fields.NextToken(), heart = fields.NextToken();
      Fields money;
      money.Text(gem).Text(gold).Text(heart).Text("");
      MSG_paser wallet(money.Str());
      Inven_DataUpdate(wallet);
      break;
    }
    case MSG_TYPE::PAKAGE_BUY: {
      // The bought package's wallet and inventory are taken here, so that they arrive even when the popup
      // that asked has closed meanwhile.
      MSG_paser bought(parser.GetText());
      if (command == "pakage" && bought.NextToken() == "buy" && bought.NextToken() == "ok")
        Inven_DataUpdate(bought);
      break;
    }
    case MSG_TYPE::INVEN_DB:
    case MSG_TYPE::INVEN_NOW:
    case MSG_TYPE::INVEN_MONEY:
    case MSG_TYPE::INVEN_BUY:
    case MSG_TYPE::INVEN_ADD:
    case MSG_TYPE::INVEN_USE:
    case MSG_TYPE::INVEN_SELL:
    case MSG_TYPE::INVEN_DEL:
      if (command != "inven") return;
      ParseInventory(record, parser);
      break;
    default: break;
  }
  Receive_Copy(record->m_netType, record);
}

// --- pushes and link notices

void Net_ST::Deliver(SenderRef receiver, int32_t type, const std::string& text, bool isLastSender) {
  Net_Event* target = receiver.Get();
  if (!target) return;
  MSG_paser message(text);
  if (!isLastSender) {
    target->Event(type, &message);
    return;
  }
  try {
    target->Event(type, &message);
  } catch (const std::exception& e) {
    LogWarning("Net_ST.SYSTEM_MESSAGE : {}", e.what());
    m_last_sender = {};
  }
}

void Net_ST::SYSTEM_MESSAGE(int32_t type, const std::string& text) {
  switch (MSG_TYPE(type)) {
    case MSG_TYPE::CHAT_MSG:
      if (m_chat_receiver.Get() || m_chat_w_receiver.Get()) {
        Deliver(m_chat_receiver, type, text, false);
        Deliver(m_chat_w_receiver, type, text, false);
        return;
      }
      break;
    case MSG_TYPE::PVP_MSG:
      if (m_pvp_receiver.Get()) return Deliver(m_pvp_receiver, type, text, false);
      break;
    case MSG_TYPE::SERVER_CONNECT:
      if (!m_Q_LoginMsg.empty()) {
        const std::string saved = m_Q_LoginMsg + "|q";
        std::erase_if(m_msgQueue, [&](const Record& r) { return r->m_msg_send == saved; });
        m_msgQueue.push_front(std::make_shared<QueueObj>(nullptr, int32_t(MSG_TYPE::NONE), saved));
      }
      break;
    case MSG_TYPE::SERVER_ALERT:
      if (m_alert_receiver.Get()) return Deliver(m_alert_receiver, type, text, false);
      break;
    default: break;
  }
  Deliver(m_last_sender, type, text, true);
}

void Net_ST::SOCKET_MESSAGE(int32_t state) {
  Net_Event* target = m_last_sender.Get();
  if (!target) return;
  try {
    target->Event(state + 1, nullptr);
  } catch (const std::exception& e) {
    LogWarning("Net_ST.SOCKET_MESSAGE : {}", e.what());
    m_last_sender = {};
  }
}

// --- waits

void Net_ST::Clear_Task(Net_Event* sender) {
  if (!sender) {
    m_replyQueue.clear();
    return;
  }
  const SenderRef ref(sender);
  std::erase_if(m_replyQueue, [&](const Record& r) { return r->m_sender.Same(ref); });
}

namespace {
// A wait that ran out: an error of the socket's time-out, with an empty reply to read.
void MarkTimedOut(Net_ST::QueueObj& result) {
  result.IsError = Net_ST::QueueObj::ERR_TYPE::ERR;
  result.m_netType = int32_t(MSG_TYPE::SOCKET_TIMEOUT);
  result.m_msg_receive = std::make_shared<MSG_paser>("");
}
}  // namespace

Task Net_ST::Receive_Task(Net_Event* sender, std::shared_ptr<QueueObj> result) {
  const SenderRef ref(sender);
  result->Init(sender, int32_t(MSG_TYPE::NONE), "");
  double budget = 5;
  for (;;) {
    Net_ST& net = I();
    const auto it = std::find_if(net.m_replyQueue.begin(), net.m_replyQueue.end(),
                                 [&](const Record& r) { return r->m_sender.Same(ref); });
    if (it != net.m_replyQueue.end()) {
      result->DeepCopy(**it);
      if (result->IsDone()) {
        net.m_replyQueue.erase(it);
        co_return;
      }
    }
    budget -= 0.1;
    co_await WaitRealSeconds{0.1};
    if (budget <= 0) {
      MarkTimedOut(*result);
      co_return;
    }
  }
}

Task Net_ST::Receive_Record(Record record, std::shared_ptr<QueueObj> result, double seconds) {
  result->Init(nullptr, int32_t(MSG_TYPE::NONE), "");
  double budget = seconds;
  for (;;) {
    Net_ST& net = I();
    const auto it = std::find(net.m_replyQueue.begin(), net.m_replyQueue.end(), record);
    if (record && it != net.m_replyQueue.end()) {
      result->DeepCopy(*record);
      net.m_replyQueue.erase(it);
      co_return;
    }
    budget -= 0.1;
    co_await WaitRealSeconds{0.1};
    if (budget <= 0) {
      MarkTimedOut(*result);
      co_return;
    }
  }
}

Task Net_ST::Receive_Outcome(Record record, std::shared_ptr<QueueObj> result, double seconds,
                             double longest) {
  result->Init(nullptr, int32_t(MSG_TYPE::NONE), "");
  for (double waited = 0;; waited += 0.1) {
    Net_ST& net = I();
    const auto it = std::find(net.m_replyQueue.begin(), net.m_replyQueue.end(), record);
    if (record && it != net.m_replyQueue.end()) {
      result->DeepCopy(*record);
      net.m_replyQueue.erase(it);
      co_return;
    }
    const auto queued = std::find(net.m_msgQueue.begin(), net.m_msgQueue.end(), record);
    const bool written = record && record->m_tries > 0;
    // With no way to the server the wait is the usual short one: a player offline is not kept waiting.
    const bool cannotSend = !written && (net.InForcedOffline() || !NetworkReachable());
    const double unsentWait = cannotSend ? std::min(seconds, kOfflineWaitSeconds) : seconds;
    if (waited >= longest || (waited >= unsentWait && !written) || queued == net.m_msgQueue.end()) {
      if (queued != net.m_msgQueue.end() && !written) net.m_msgQueue.erase(queued);
      MarkTimedOut(*result);
      co_return;
    }
    co_await WaitRealSeconds{0.1};
  }
}

}  // namespace sixfold
