// NetSocket owns the one connection to the game server: each frame its pump connects and reconnects, hands
// at most one received line to the client, sends the head of the request queue and the heartbeat, and
// reports changes of the link state. The connect and the reading run off the main thread.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "net/client/connection.h"

namespace sixfold {

class MSG_paser;

enum class SOCKET_STATE : int32_t { DISCONNECT = 0, CONNECTING = 1, MSGREADY = 2, MSGWAITING = 3 };

class NetSocket : public Component {
 public:
  SIXFOLD_CONTROLLER(NetSocket)

  struct MSG_QUEUE_OBJ {
    int32_t m_type;
    std::string m_msg;
  };

  void Awake() override;
  void Update() override;
  void OnQuit() override { CloseSocket(); }
  void OnDestroy() override { CloseSocket(); }

  // Opens a connection unless one is open or being opened.
  void Connect();
  // Writes one line while the link is ready, answering the command when a check value went in; otherwise
  // starts a connection and answers "".
  std::string Send(const std::string& text);
  void CloseSocket();
  bool Is_Connect() const { return m_conn && m_conn->Connected(); }
  // The connection holds news (a reply, its outcome) for the next frame's pump.
  bool HasArrivals() const { return m_conn && m_conn->HasItem(); }
  uint16_t Chunk8(std::string_view payload) const;
  // Reads the next field as the check value and compares it with the one over the rest of the text.
  bool IsTrueChunk(MSG_paser& message) const;

  SOCKET_STATE STATE = SOCKET_STATE::DISCONNECT;
  uint16_t ChunkKey = 0;
  // The seconds an attempt may take to connect; the greeting then has 7 s of game time.
  int connectMs = 7000;
  // The real seconds a written request may wait for its answer on a link that stays open; then the link is
  // closed, as if it had been cut, and the request goes again on the next one.
  double answerSeconds = 10;

 private:
  void Pump();
  void Receive();
  void TakeConnectOutcome();
  void HandleLine(const std::string& line);
  void CheckAnswerTime();
  void Toast(const std::string& text) const;
  static Task ConnectTimeOut(NetSocket* self);

  SOCKET_STATE m_backupSS = SOCKET_STATE::DISCONNECT;
  std::unique_ptr<Connection> m_conn;
  double m_dtStack_heart = 0;
  double m_dtStack_connect = 0;
  // Real seconds since the outstanding request was written.
  double m_dtStack_answer = 0;
  // Game time when the current attempt began: the connect time-out watches the newest attempt.
  double m_connectStarted = 0;
  std::string m_URL;
  std::deque<MSG_QUEUE_OBJ> m_List_MSG_queue;
};

// Whether the device has a network at all: without one no link is opened.
bool NetworkReachable();

}  // namespace sixfold
