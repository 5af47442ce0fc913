#include "net/client/net_socket.h"

#include <algorithm>

#include "base/log.h"
#include "engine/device.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "net/wire/check_value.h"
#include "net/wire/line_reader.h"
#include "net/wire/msg_paser.h"
#include "net/wire/wire_lines.h"
#include "platform/application_object.h"
#include "platform/g.h"

namespace sixfold {
bool NetworkReachable() {
  ApplicationObject* app = G::App();
  return app ? app->LastNetworkReachability() != NetworkReachability::NotReachable : DeviceFacts::reachable;
}

namespace {

int32_t ServerChunk() { return G::BuildSettings()->ServerChunk; }

}  // namespace

void NetSocket::Awake() { gameObject()->KeepAcrossScenes(); }

void NetSocket::Update() { Pump(); }

void NetSocket::Toast(const std::string& text) const {
  if (DeviceFacts::IsTestBuild() && NetHooks::toast) NetHooks::toast(text);
}

void NetSocket::Pump() {
  Net_ST& net = Net_ST::I();
  if (net.InForcedOffline()) return;
  // A connection that has ended still hands on what it received before its end-of-stream mark.
  if (!m_conn) STATE = SOCKET_STATE::DISCONNECT;
  if (!NetworkReachable()) return;
  if (STATE == SOCKET_STATE::DISCONNECT && m_dtStack_connect < 0) {
    Connect();
    m_dtStack_connect = 5;
  }
  m_dtStack_connect -= std::min(double(Time::unscaledDeltaTime), 0.1);
  TakeConnectOutcome();
  while (!m_List_MSG_queue.empty()) {
    const MSG_QUEUE_OBJ notice = m_List_MSG_queue.front();
    m_List_MSG_queue.pop_front();
    net.SYSTEM_MESSAGE(notice.m_type, notice.m_msg);
  }
  Receive();
  CheckAnswerTime();
  if (STATE == SOCKET_STATE::MSGREADY) net.Get_Send_Msg();
  if (STATE != m_backupSS) {
    m_backupSS = STATE;
    net.SOCKET_MESSAGE(int32_t(STATE));
  }
}

// The end of the connect step, as it would follow a blocking connect: the failure notice, or nothing
// until the greeting. A link that connected and then ended, even before its greeting, is a closed link like
// any other (Receive), not a server that cannot be found.
void NetSocket::TakeConnectOutcome() {
  if (!m_conn || STATE != SOCKET_STATE::CONNECTING || m_conn->Opened() || !m_conn->Over()) return;
  Connection::Item item;
  while (m_conn->Take(item))
    if (item.kind == Connection::Item::Kind::Failed) LogInfo("NetSocket: {}", item.text);
  if (NetworkReachable()) Net_ST::I().SetDisConnect(1);
  Toast("[NET] Socket 타임아웃...");
  STATE = SOCKET_STATE::DISCONNECT;
  m_conn.reset();
  m_List_MSG_queue.push_back({int32_t(MSG_TYPE::SERVER_NOTFOUND), ""});
}

void NetSocket::Receive() {
  if (STATE == SOCKET_STATE::MSGREADY) {
    m_dtStack_heart += Time::deltaTime;
    if (m_dtStack_heart > 25) {
      Send("me");
      m_dtStack_heart = 0;
    }
  }
  if (!m_conn) return;
  Connection::Item item;
  // Statuses are taken as they come; of the lines, one a frame.
  while (m_conn && m_conn->Take(item)) {
    switch (item.kind) {
      case Connection::Item::Kind::Connected: Toast("[NET] Socket 연결 성공~!!"); continue;
      case Connection::Item::Kind::Failed: continue;
      case Connection::Item::Kind::EndOfStream: CloseSocket(); return;
      case Connection::Item::Kind::Line: HandleLine(item.text); return;
    }
  }
}

// A request whose answer does not come holds the queue: after a while its link is given up. Lines already
// received are read first, since they may hold the answer.
void NetSocket::CheckAnswerTime() {
  if (STATE != SOCKET_STATE::MSGWAITING) {
    m_dtStack_answer = 0;
    return;
  }
  m_dtStack_answer += std::min(double(Time::unscaledDeltaTime), 0.1);
  if (m_dtStack_answer <= answerSeconds || HasArrivals()) return;
  LogWarning("NetSocket: no answer to {} within {} s; the link closes", Net_ST::I().OutstandingCommand(),
             answerSeconds);
  CloseSocket();
}

void NetSocket::HandleLine(const std::string& line) {
  Net_ST& net = Net_ST::I();
  const std::string outstanding =
      STATE == SOCKET_STATE::MSGWAITING ? net.OutstandingCommand() : std::string();
  const ServerLine kind = ClassifyServerLine(line, outstanding, ChunkKey, ServerChunk());
  switch (kind.kind) {
    case ServerLineKind::Greeting:
      if (!kind.key) return;  // not accepted: the connect time-out ends the link
      ChunkKey = *kind.key;
      STATE = SOCKET_STATE::MSGREADY;
      net.SYSTEM_MESSAGE(int32_t(MSG_TYPE::SERVER_CONNECT), "");
      return;
    case ServerLineKind::Alert: net.SYSTEM_MESSAGE(int32_t(MSG_TYPE::SERVER_ALERT), kind.text); return;
    case ServerLineKind::Chat: net.SYSTEM_MESSAGE(int32_t(MSG_TYPE::CHAT_MSG), kind.text); return;
    case ServerLineKind::Pvp: net.SYSTEM_MESSAGE(int32_t(MSG_TYPE::PVP_MSG), kind.text); return;
    default: STATE = SOCKET_STATE::MSGREADY; net.Receive_Parse(line);
  }
}

// Not inside a forced-offline window, nor without a network: the pump reads nothing then, so a link opened
// meanwhile would only time out (once the network is back, as a server that did not answer) and start the
// window. The pump connects as soon as the network returns.
void NetSocket::Connect() {
  if (STATE != SOCKET_STATE::DISCONNECT || Net_ST::I().InForcedOffline() || !NetworkReachable()) return;
  STATE = SOCKET_STATE::CONNECTING;
  m_connectStarted = Time::time;
  StartTask(ConnectTimeOut(this));
  m_conn.reset();
  const BuildSettings& settings = *G::BuildSettings();
  m_URL = DeviceFacts::IsTestBuild() ? settings.ServerUrl_TEST : settings.ServerUrl_LIVE;
  Toast("[NET] " + m_URL + ":" + std::to_string(settings.ServerPort));
  LogInfo("NetSocket: connecting to {}:{}", m_URL, settings.ServerPort);
  m_conn = std::make_unique<Connection>(m_URL, uint16_t(settings.ServerPort), connectMs);
}

Task NetSocket::ConnectTimeOut(NetSocket* self) {
  Net_ST& net = Net_ST::I();
  if (net._isProcessingConnectTimeOut) co_return;
  net._isProcessingConnectTimeOut = true;
  // An attempt begun while this task waited has its own 7 s: the task waits on for the newest one.
  constexpr double kGreetingSeconds = 7;
  for (double left = kGreetingSeconds; left > 0;
       left = self->m_connectStarted + kGreetingSeconds - Time::time)
    co_await WaitSeconds{left};
  if (self->STATE == SOCKET_STATE::CONNECTING && self->Is_Connect()) {
    self->Toast("[Net_st] ConnectTimeOut");
    self->CloseSocket();
    net.SetDisConnect(1);
  }
  net._isProcessingConnectTimeOut = false;
}

std::string NetSocket::Send(const std::string& text) {
  if (STATE != SOCKET_STATE::MSGREADY || !Is_Connect()) {
    Connect();
    return "";
  }
  const SealedLine sealed = SealLine(text, ChunkKey, ServerChunk());
  if (!m_conn->Write(FrameLine(sealed.line))) {
    LogInfo("NetSocket: the line could not be sent; the connection closes");
    CloseSocket();
    return "";
  }
  if (text != "me") {
    STATE = SOCKET_STATE::MSGWAITING;
    m_dtStack_answer = 0;
  }
  m_dtStack_heart = 0;
  return sealed.command;
}

void NetSocket::CloseSocket() {
  if (STATE == SOCKET_STATE::DISCONNECT && !m_conn) return;
  const bool unanswered = STATE == SOCKET_STATE::MSGWAITING;
  LogInfo("NetSocket: the link closes in state {}", int(STATE));
  m_conn.reset();
  STATE = SOCKET_STATE::DISCONNECT;
  if (unanswered) Net_ST::I().AnswerLost();
}

uint16_t NetSocket::Chunk8(std::string_view payload) const {
  return CheckValue(ChunkKey, ServerChunk(), payload);
}

bool NetSocket::IsTrueChunk(MSG_paser& message) const {
  const auto value = ParseCheckField(message.NextToken());
  return value && *value == Chunk8(message.GetText());
}

}  // namespace sixfold
