// Accounts: join, the three logins, social links, logout, deletion and nickname suggestions.
#include <fmt/format.h>

#include "net/wire/platform_token.h"
#include "server/handlers/handlers.h"
#include "server/handlers/player_values.h"
#include "server/inventory.h"
#include "server/money.h"
#include "server/password.h"
#include "server/pvp_rooms.h"

namespace sixfold {

namespace {

constexpr size_t kMaxIdBytes = 64;

bool UsableId(std::string_view id) { return !id.empty() && id.size() <= kMaxIdBytes; }

int64_t InsertAccount(RequestContext& ctx, std::string_view loginId, std::string_view password,
                      std::string_view question, std::string_view answer) {
  SQLite::Statement insert(ctx.db.Sql(),
                           "INSERT INTO accounts(login_id, password, recovery_question, recovery_answer, "
                           "store_type, referrer, created) VALUES(?, ?, ?, ?, ?, ?, ?)");
  insert.bind(1, std::string(loginId));
  insert.bind(2, password.empty() ? std::string() : HashPassword(password, ctx.settings.passwordIterations));
  insert.bind(3, std::string(question));
  insert.bind(4, answer.empty() ? std::string() : HashPassword(answer, ctx.settings.passwordIterations));
  insert.bind(5, std::string(ctx.Arg(7)));
  insert.bind(6, std::string(ctx.Arg(8)));
  insert.bind(7, ctx.now);
  insert.exec();
  const int64_t account = ctx.db.Sql().getLastInsertRowid();
  SaveWallet(ctx.db.Sql(), account, StartWallet(ctx.content));
  SendWelcomeMails(ctx, account);
  if (!ctx.content.startItems.empty()) GrantItems(ctx, account, ctx.content.startItems);
  return account;
}

void Link(RequestContext& ctx, int64_t account, std::string_view type, std::string_view socialId) {
  SQLite::Statement link(ctx.db.Sql(),
                         "INSERT OR REPLACE INTO social_links(type, social_id, account) VALUES(?, ?, ?)");
  link.bind(1, std::string(type));
  link.bind(2, std::string(socialId));
  link.bind(3, account);
  link.exec();
}

// "jo": id, password, "", "", social type, social id for a social account, question, answer, time, store
// type, referrer. A guest account needs a password; a social one is entered by its link instead.
Answer Join(RequestContext& ctx) {
  const std::string_view id = ctx.Arg(0), password = ctx.Arg(1), socialType = ctx.Arg(2),
                         socialId = ctx.Arg(3);
  const bool social = !socialType.empty() || !socialId.empty();
  if (!UsableId(id)) return Answer::Result(ServerCode::InvalidValue);
  if (social ? socialType.empty() || socialId.empty() : password.empty())
    return Answer::Result(ServerCode::InvalidValue);
  if (ctx.db.AccountByLoginId(id)) return Answer::Result(ServerCode::AlreadyUsed);
  if (social && ctx.db.AccountBySocial(socialType, socialId)) return Answer::Result(ServerCode::AlreadyUsed);
  const int64_t account = InsertAccount(ctx, id, password, ctx.Arg(4), ctx.Arg(5));
  if (social) Link(ctx, account, socialType, socialId);
  ctx.reply.Text(id);
  return Answer::Ok();
}

// The login reply: 1 login id, 2 account number, 3 social type, 4 social id, 5 nickname, 6 hints, 7 gems,
// 8 gold, 9 heart field, 10 inventory, 11 language, 12 new mails.
void LoginReply(RequestContext& ctx, int64_t account) {
  SQLite::Statement query(ctx.db.Sql(),
                          "SELECT login_id, IFNULL(nick, ''), language, "
                          "IFNULL((SELECT type FROM social_links WHERE account = number LIMIT 1), ''), "
                          "IFNULL((SELECT social_id FROM social_links WHERE account = number LIMIT 1), '') "
                          "FROM accounts WHERE number = ?");
  query.bind(1, account);
  query.executeStep();
  const Wallet wallet = LoadWallet(ctx.db.Sql(), account, ctx.now, ctx.content);
  ctx.reply.Text(query.getColumn(0).getString()).Int(account);
  ctx.reply.Text(query.getColumn(3).getString()).Text(query.getColumn(4).getString());
  ctx.reply.Text(query.getColumn(1).getString()).Text(ReadPlainValue(ctx, account, "hint"));
  ctx.reply.Int(wallet.gem).Int(wallet.gold).Raw(HeartField(wallet, ctx.now)).Raw("");
  ctx.reply.Text(query.getColumn(2).getString()).Int(NewMailCount(ctx, account));
}

// Common to the three logins: the language and push type of args 2 and 3, then the session change.
Answer LogIn(RequestContext& ctx, int64_t account) {
  SQLite::Statement update(
      ctx.db.Sql(), "UPDATE accounts SET language = ?, push_type = ?, last_login = ? WHERE number = ?");
  update.bind(1, std::string(ctx.Arg(2)));
  update.bind(2, std::string(ctx.Arg(3)));
  update.bind(3, ctx.now);
  update.bind(4, account);
  update.exec();
  MarkAttendance(ctx, account);
  LoginReply(ctx, account);
  ctx.afterCommit.push_back([&ctx, account] { ctx.core.BindAccount(ctx.session, account, ctx.out); });
  return Answer::Ok();
}

std::string StoredSecret(RequestContext& ctx, int64_t account, const char* column) {
  SQLite::Statement query(ctx.db.Sql(), fmt::format("SELECT {} FROM accounts WHERE number = ?", column));
  query.bind(1, account);
  return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

// "login": id, password, language, push type, then "ver_and:"/"ver_ios:" and the version, or "q" for the
// login that the client sends again after a reconnect.
Answer Login(RequestContext& ctx) {
  const auto account = ctx.db.AccountByLoginId(ctx.Arg(0));
  if (!account) return Answer::Result(ServerCode::NotFoundId);
  if (!VerifyPassword(ctx.Arg(1), StoredSecret(ctx, *account, "password")))
    return Answer::Result(ServerCode::PasswordWrong);
  // LogIn reads the language and push type from args 2 and 3, where all three logins keep them.
  return LogIn(ctx, *account);
}

// "login_s": social type, social id, token, language, push type, suffix. The token proves the platform's
// sign-in: an id alone logs nobody in.
Answer SocialLogin(RequestContext& ctx) {
  const auto account = ctx.db.AccountBySocial(ctx.Arg(0), ctx.Arg(1));
  if (!account) return Answer::Result(ServerCode::NotFoundId);
  if (!PlatformTokenMatches(ctx.Arg(1), ctx.Arg(2))) return Answer::Result(ServerCode::PasswordWrong);
  ctx.args.erase(ctx.args.begin());  // language and push type now stand at 2 and 3
  return LogIn(ctx, *account);
}

// "login_p": id, recovery answer, language, push type, suffix.
Answer LostPassLogin(RequestContext& ctx) {
  const auto account = ctx.db.AccountByLoginId(ctx.Arg(0));
  if (!account) return Answer::Result(ServerCode::NotFoundId);
  if (!VerifyPassword(ctx.Arg(1), StoredSecret(ctx, *account, "recovery_answer")))
    return Answer::Result(ServerCode::PasswordWrong);
  return LogIn(ctx, *account);
}

// "li": social type, social id, and "del" to remove the link.
Answer SocialLink(RequestContext& ctx) {
  const std::string_view type = ctx.Arg(0), socialId = ctx.Arg(1);
  if (type.empty() || socialId.empty()) return Answer::Result(ServerCode::InvalidValue);
  const auto linked = ctx.db.AccountBySocial(type, socialId);
  if (ctx.Arg(2) == "del") {
    if (linked == ctx.Account()) {
      SQLite::Statement unlink(ctx.db.Sql(), "DELETE FROM social_links WHERE type = ? AND social_id = ?");
      unlink.bind(1, std::string(type));
      unlink.bind(2, std::string(socialId));
      unlink.exec();
    }
  } else {
    if (linked && *linked != ctx.Account()) return Answer::Result(ServerCode::AlreadyUsed);
    Link(ctx, ctx.Account(), type, socialId);
  }
  ctx.reply.Text("ok");
  return Answer::Ok();
}

Answer Logout(RequestContext& ctx) {
  ctx.afterCommit.push_back([&ctx] { ctx.core.UnbindAccount(ctx.session); });
  ctx.reply.Text("ok");
  return Answer::Ok();
}

// "KILL_ME": the farewell text. Everything of the account goes.
Answer DeleteAccount(RequestContext& ctx) {
  for (const char* sql :
       {"DELETE FROM player_values WHERE account = ?", "DELETE FROM array_values WHERE account = ?",
        "DELETE FROM social_links WHERE account = ?", "DELETE FROM friends WHERE account = ?1 OR friend = ?1",
        "DELETE FROM friend_requests WHERE sender = ?1 OR receiver = ?1",
        "DELETE FROM chat_lines WHERE account = ?", "DELETE FROM chat_locks WHERE account = ?",
        "DELETE FROM coupon_uses WHERE account = ?", "DELETE FROM admin_mails WHERE account = ?",
        "DELETE FROM mails WHERE account = ?", "DELETE FROM payments WHERE account = ?",
        "DELETE FROM inventory WHERE account = ?", "DELETE FROM daily_values WHERE account = ?",
        "DELETE FROM last_answers WHERE account = ?", "DELETE FROM accounts WHERE number = ?"}) {
    SQLite::Statement erase(ctx.db.Sql(), sql);
    erase.bind(1, ctx.Account());
    erase.exec();
  }
  ctx.afterCommit.push_back([&ctx] {
    ctx.core.Pvp().Leave(ctx.session.id, ctx.out);
    ctx.core.UnbindAccount(ctx.session);
  });
  ctx.reply.Text("ok");
  return Answer::Ok();
}

// "rand": a nickname that nobody has yet.
Answer RandomNick(RequestContext& ctx) {
  std::mt19937 random(uint32_t(ctx.now) ^ uint32_t(ctx.session.id * 2654435761u));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string nick = fmt::format("Player{}", 1000 + random() % 900000);
    if (!ctx.db.AccountByNick(nick)) {
      ctx.reply.Text(nick);
      return Answer::Ok();
    }
  }
  return Answer::Result(ServerCode::Fail);
}

}  // namespace

void AddAccountHandlers(HandlerTable& table) {
  table["jo"] = {Join, false};
  table["login"] = {Login, false};
  table["login_s"] = {SocialLogin, false};
  table["login_p"] = {LostPassLogin, false};
  table["li"] = {SocialLink, true};
  table["logout"] = {Logout, false};
  table["KILL_ME"] = {DeleteAccount, true};
  table["rand"] = {RandomNick, false};
}

}  // namespace sixfold
