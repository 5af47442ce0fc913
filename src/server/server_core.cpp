#include "server/server_core.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "net/wire/check_value.h"
#include "net/wire/msg_paser.h"
#include "server/answer_memory.h"
#include "server/handlers/handlers.h"
#include "server/pvp_rooms.h"

namespace sixfold {

namespace {

// The payload's fields, unquoted; an empty payload has none.
std::vector<std::string> ReadArgs(std::string_view payload) {
  std::vector<std::string> args;
  if (payload.empty()) return args;
  MSG_paser parser(payload);
  do args.push_back(parser.NextToken());
  while (!parser.AtEnd());
  return args;
}

std::string AnswerLine(const Answer& answer) {
  return answer.kind == Answer::Kind::Result ? ResultLine(answer.code) : ErrorLine(answer.code);
}

}  // namespace

ServerCore::ServerCore(ServerDatabase& db, const ServerContent& content, ServerSettings settings)
    : m_db(db),
      m_content(content),
      m_settings(std::move(settings)),
      m_keys(std::random_device{}()),
      m_pvp(std::make_unique<PvpRooms>()),
      m_answers(std::make_unique<AnswerMemory>(db)) {
  AddAccountHandlers(m_handlers);
  AddValueHandlers(m_handlers);
  AddMoneyHandlers(m_handlers);
  AddPublicValueHandlers(m_handlers);
  AddLogHandlers(m_handlers);
  AddFriendHandlers(m_handlers);
  AddChatHandlers(m_handlers);
  AddCouponHandlers(m_handlers);
  AddAdminMailHandlers(m_handlers);
  AddPvpHandlers(m_handlers);
  AddRankHandlers(m_handlers);
  AddMailHandlers(m_handlers);
  AddPaymentHandlers(m_handlers);
  AddGachaHandlers(m_handlers);
  AddShopHandlers(m_handlers);
}

ServerCore::~ServerCore() = default;

int64_t ServerCore::Now() const {
  if (m_settings.clock) return m_settings.clock();
  return std::chrono::duration_cast<std::chrono::seconds>(WallClock::Now().time_since_epoch()).count();
}

std::optional<uint64_t> ServerCore::SessionOf(int64_t account) const {
  const auto it = m_accountSessions.find(account);
  if (it == m_accountSessions.end()) return std::nullopt;
  return it->second;
}

std::vector<uint64_t> ServerCore::LoggedInSessions() const {
  std::vector<uint64_t> sessions;
  for (const auto& [account, session] : m_accountSessions) sessions.push_back(session);
  return sessions;
}

std::string ServerCore::Open(uint64_t session) {
  const uint16_t key = uint16_t(10 + m_keys() % (65535 - 10 + 1));
  m_sessions[session] = Session{session, key, std::nullopt};
  return GreetingLine(key);
}

void ServerCore::Close(uint64_t session, std::vector<Outgoing>* out) {
  const auto it = m_sessions.find(session);
  if (it == m_sessions.end()) return;
  std::vector<Outgoing> lost;
  m_pvp->Leave(session, out ? *out : lost);
  UnbindAccount(it->second);
  m_sessions.erase(it);
}

void ServerCore::BindAccount(Session& session, int64_t account, std::vector<Outgoing>& out) {
  UnbindAccount(session);
  const auto earlier = m_accountSessions.find(account);
  if (earlier != m_accountSessions.end() && earlier->second != session.id) {
    const auto other = m_sessions.find(earlier->second);
    if (other != m_sessions.end()) {
      other->second.account.reset();
      out.push_back({other->first, ResultLine(ServerCode::DuplicateLogin)});
    }
  }
  m_accountSessions[account] = session.id;
  session.account = account;
}

void ServerCore::UnbindAccount(Session& session) {
  if (!session.account) return;
  const auto it = m_accountSessions.find(*session.account);
  if (it != m_accountSessions.end() && it->second == session.id) m_accountSessions.erase(it);
  session.account.reset();
}

bool ServerCore::Handle(uint64_t sessionId, std::string_view line, std::vector<Outgoing>& out) {
  const auto it = m_sessions.find(sessionId);
  if (it == m_sessions.end()) return false;
  Session& session = it->second;
  // The heartbeat can go out at any moment, so it leaves a resumed link as it is.
  if (line == "me") return true;
  const bool resumed = std::exchange(session.resumed, false);
  if (line == "exit") {
    UnbindAccount(session);
    return false;
  }
  std::vector<std::string> afterReply;
  out.push_back({sessionId, Dispatch(session, line, out, afterReply, resumed)});
  for (std::string& push : afterReply) out.push_back({sessionId, std::move(push)});
  return true;
}

void ServerCore::Oversized(uint64_t session, std::vector<Outgoing>& out) {
  out.push_back({session, ErrorLine(ServerCode::EmptyPacket)});
}

std::string ServerCore::Answered(Session& session, std::string_view command, std::string_view payload) {
  return ReplyLine(command, payload, session.key, m_content.serverChunk);
}

namespace {

// The logins; the one that a client sends again after a reconnect ends in "q" instead of its version.
bool IsLogin(std::string_view command) {
  return command == "login" || command == "login_s" || command == "login_p";
}

// Requests that change who the session is: answering them again would leave the session as it was.
bool ChangesLogin(std::string_view command) {
  return IsLogin(command) || command == "logout" || command == "KILL_ME";
}

}  // namespace

// Exactly one line for each request. The handler runs inside one transaction, and its reply is built only
// after the commit, so that a reply never tells of a change that could still be lost.
//
// Each account keeps its last handled line with the answer it gave, when that line changed something. Every
// line of a logged-in session moves it on, whatever the request and however it ends: a line that changed
// nothing, or was refused, forgets it. The client sends a request again, unchanged, when the link broke
// before its answer came, right after its saved login on the new link: that request, when it is the
// remembered one, gets the remembered answer and is not done again. The client, for its part, has a request
// answered between two new requests alike (`net/wire/replay_guard.h`), so the second is never taken for the
// first.
std::string ServerCore::Dispatch(Session& session, std::string_view line, std::vector<Outgoing>& out,
                                 std::vector<std::string>& afterReply, bool resumed) {
  const std::optional<int64_t> account = session.account;
  Memory memory = Memory::Forget;
  std::string reply = Run(session, line, out, afterReply, resumed, memory);
  if (account && memory == Memory::Remembered)
    m_answers->Committed(*account);
  else if (account && memory == Memory::Forget)
    m_answers->Forget(*account);
  return reply;
}

std::string ServerCore::Run(Session& session, std::string_view line, std::vector<Outgoing>& out,
                            std::vector<std::string>& afterReply, bool resumed, Memory& memory) {
  if (!IsValidUtf8(line)) return ErrorLine(ServerCode::EmptyPacket);
  const auto parts = SplitCheckedLine(line);
  if (!parts) return ErrorLine(ServerCode::EmptyPacket);
  if (!CheckMatches(*parts, session.key, m_content.serverChunk)) return ErrorLine(ServerCode::BadChunk);
  const auto handler = m_handlers.find(std::string(parts->command));
  if (handler == m_handlers.end()) return ResultLine(ServerCode::TypeNotFound);
  if (handler->second.needsLogin && !session.account) return ErrorLine(ServerCode::LoginFirst);

  const std::optional<int64_t> account = session.account;
  const std::string request = fmt::format("{}|{}", parts->command, parts->payload);
  if (account && resumed)
    if (const auto answered = m_answers->Find(*account, request)) {
      LogInfo("server: {} sent again after a reconnect: answered as before", parts->command);
      memory = Memory::Keep;
      return Answered(session, parts->command, *answered);
    }

  RequestContext context{*this, m_db, m_content, m_settings, session, out, ReadArgs(parts->payload),
                         Now(), {},   {}};
  Answer answer;
  try {
    SQLite::Transaction transaction(m_db.Sql());
    StartWeekIfDue(context);
    const int before = m_db.Sql().getTotalChanges();
    answer = handler->second.handler(context);
    if (answer.kind == Answer::Kind::Ok) {
      if (account && !ChangesLogin(parts->command) && m_db.Sql().getTotalChanges() != before) {
        m_answers->Remember(*account, request, context.reply.Str());
        memory = Memory::Remembered;
      }
      transaction.commit();
    }
  } catch (const std::exception& e) {
    LogError("server: {} failed: {}", parts->command, e.what());
    answer = Answer::Error(ServerCode::Fail);
    memory = Memory::Forget;
  }
  if (answer.kind != Answer::Kind::Ok) {
    memory = Memory::Forget;
    return AnswerLine(answer);
  }
  for (auto& then : context.afterCommit) then();
  afterReply = std::move(context.afterReply);
  if (IsLogin(parts->command) && session.account) {
    session.resumed = !context.args.empty() && context.args.back() == "q";
    // A login of a new start sends nothing again: what the account remembered is of no more use.
    if (!session.resumed) m_answers->Forget(*session.account);
  }
  return Answered(session, parts->command, context.reply.Str());
}

}  // namespace sixfold
