// The server's dispatch, free of sockets: one call for each received line, answering the lines to send.
// The network layer and the fuzz test drive it alike.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "net/wire/msg_type.h"
#include "net/wire/wire_lines.h"
#include "server/content.h"
#include "server/database.h"

namespace sixfold {

struct ServerSettings {
  // PBKDF2 rounds for new password hashes; tests lower it to stay quick.
  int passwordIterations = 100000;
  // Seconds since the epoch; the timed hearts, the days and the weeks follow it. The wall clock when unset.
  std::function<int64_t()> clock;
};

struct Session {
  uint64_t id = 0;
  uint16_t key = 0;
  std::optional<int64_t> account;
  // Logged in by the login that the client sends again after a reconnect, with no line since: the next
  // request may be one whose answer the last link lost.
  bool resumed = false;
};

struct Outgoing {
  uint64_t session = 0;
  std::string line;
};

class ServerCore;
class PvpRooms;
class AnswerMemory;

// Everything a handler may touch while it answers one request.
struct RequestContext {
  ServerCore& core;
  ServerDatabase& db;
  const ServerContent& content;
  const ServerSettings& settings;
  Session& session;
  // Lines for other sessions, such as the notice to an earlier login of the same account.
  std::vector<Outgoing>& out;
  std::vector<std::string> args;
  int64_t now = 0;
  // The payload of a good reply.
  Fields reply;
  // Runs once the request's changes are committed (session changes, lines to other players).
  std::vector<std::function<void()>> afterCommit;
  // Pushes to this session that must follow the reply, such as the match that the reply's room entry made.
  std::vector<std::string> afterReply;

  std::string_view Arg(size_t i) const {
    return i < args.size() ? std::string_view(args[i]) : std::string_view();
  }
  int64_t Account() const { return *session.account; }
};

// How a request ended. Only a good answer keeps its changes; a result or an error rolls them back.
struct Answer {
  enum class Kind { Ok, Result, Error };
  Kind kind = Kind::Ok;
  ServerCode code = ServerCode::Fail;

  static Answer Ok() { return {}; }
  // An outcome the player may meet (an unknown id, a taken value): "MSG|n", which a waiting task sees.
  static Answer Result(ServerCode code) { return {Kind::Result, code}; }
  static Answer Error(ServerCode code) { return {Kind::Error, code}; }
};

using Handler = Answer (*)(RequestContext&);
struct HandlerEntry {
  Handler handler = nullptr;
  bool needsLogin = true;
};
using HandlerTable = std::unordered_map<std::string, HandlerEntry>;

class ServerCore {
 public:
  ServerCore(ServerDatabase& db, const ServerContent& content, ServerSettings settings);
  ~ServerCore();

  // A new connection: answers its greeting.
  std::string Open(uint64_t session);
  // A connection that ended; the lines it causes for other sessions (an opponent's cancelled match) go to
  // out.
  void Close(uint64_t session, std::vector<Outgoing>* out = nullptr);
  // Handles one received line and appends the lines to send, to this session and to others. Answers false
  // when the connection should close once they are sent.
  bool Handle(uint64_t session, std::string_view line, std::vector<Outgoing>& out);
  // A line that grew beyond the limit: the answer before the connection closes.
  void Oversized(uint64_t session, std::vector<Outgoing>& out);

  // Makes the session the one logged in to the account; an earlier session of the account is told (code 4)
  // and logged out.
  void BindAccount(Session& session, int64_t account, std::vector<Outgoing>& out);
  void UnbindAccount(Session& session);
  int64_t Now() const;
  // The session logged in to an account, and every session logged in, for pushes to other players.
  std::optional<uint64_t> SessionOf(int64_t account) const;
  std::vector<uint64_t> LoggedInSessions() const;
  PvpRooms& Pvp() { return *m_pvp; }

 private:
  std::string Answered(Session& session, std::string_view command, std::string_view payload);
  // What a line did to its account's remembered answer.
  enum class Memory { Keep, Forget, Remembered };
  std::string Dispatch(Session& session, std::string_view line, std::vector<Outgoing>& out,
                       std::vector<std::string>& afterReply, bool resumed);
  std::string Run(Session& session, std::string_view line, std::vector<Outgoing>& out,
                  std::vector<std::string>& afterReply, bool resumed, Memory& memory);

  ServerDatabase& m_db;
  const ServerContent& m_content;
  ServerSettings m_settings;
  HandlerTable m_handlers;
  std::unordered_map<uint64_t, Session> m_sessions;
  std::unordered_map<int64_t, uint64_t> m_accountSessions;
  std::mt19937 m_keys;
  std::unique_ptr<PvpRooms> m_pvp;
  std::unique_ptr<AnswerMemory> m_answers;
};

}  // namespace sixfold
