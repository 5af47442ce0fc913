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
  const bool resumed = std::exchange(session.resumed, false);
  if (line == "me") return true;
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

}  // namespace

// Exactly one line for each request. The handler runs inside one transaction, and its reply is built only
// after the commit, so that a reply never tells of a change that could still be lost.
//
// A request that changed something is remembered with its answer until the account's next request. The
// client sends a request again, unchanged, when the link broke before its answer came, right after its saved
// login on the new link: that request, when it is the remembered one, gets the remembered answer and is not
// done again. Anything else the new link sends first (the heartbeat included) shows that the client has gone
// on, so two genuine requests alike are both done.
std::string ServerCore::Dispatch(Session& session, std::string_view line, std::vector<Outgoing>& out,
                                 std::vector<std::string>& afterReply, bool resumed) {
  if (!IsValidUtf8(line)) return ErrorLine(ServerCode::EmptyPacket);
  const auto parts = SplitCheckedLine(line);
  if (!parts) return ErrorLine(ServerCode::EmptyPacket);
  if (!CheckMatches(*parts, session.key, m_content.serverChunk)) return ErrorLine(ServerCode::BadChunk);
  const auto handler = m_handlers.find(std::string(parts->command));
  if (handler == m_handlers.end()) return ResultLine(ServerCode::TypeNotFound);
  if (handler->second.needsLogin && !session.account) return ErrorLine(ServerCode::LoginFirst);

  // Requests made without a login (the logins among them) leave the account's memory alone.
  const std::optional<int64_t> account =
      handler->second.needsLogin && parts->command != "KILL_ME" ? session.account : std::nullopt;
  const std::string request = fmt::format("{}|{}", parts->command, parts->payload);
  if (account && resumed)
    if (const auto answered = m_answers->Find(*account, request)) {
      LogInfo("server: {} sent again after a reconnect: answered as before", parts->command);
      return Answered(session, parts->command, *answered);
    }

  RequestContext context{*this, m_db, m_content, m_settings, session, out, ReadArgs(parts->payload),
                         Now(), {},   {}};
  Answer answer;
  bool remembered = false;
  try {
    SQLite::Transaction transaction(m_db.Sql());
    StartWeekIfDue(context);
    const int before = m_db.Sql().getTotalChanges();
    answer = handler->second.handler(context);
    if (answer.kind == Answer::Kind::Ok) {
      if (account && m_db.Sql().getTotalChanges() != before) {
        m_answers->Remember(*account, request, context.reply.Str());
        remembered = true;
      }
      transaction.commit();
    }
  } catch (const std::exception& e) {
    LogError("server: {} failed: {}", parts->command, e.what());
    answer = Answer::Error(ServerCode::Fail);
    remembered = false;
  }
  if (account) {
    if (remembered)
      m_answers->Committed(*account);
    else
      m_answers->Forget(*account);
  }
  if (answer.kind != Answer::Kind::Ok) return AnswerLine(answer);
  for (auto& then : context.afterCommit) then();
  afterReply = std::move(context.afterReply);
  if (IsLogin(parts->command) && session.account)
    session.resumed = !context.args.empty() && context.args.back() == "q";
  return Answered(session, parts->command, context.reply.Str());
}

}  // namespace sixfold
