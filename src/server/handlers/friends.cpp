// Friends: the list with who is online, requests sent, accepted, refused and withdrawn, deletion and the
// challenge message a friend receives as an alert.
#include <fmt/format.h>

#include "base/text.h"
#include "net/wire/msg_paser.h"
#include "server/handlers/handlers.h"
#include "server/handlers/social.h"

namespace sixfold {

namespace {

constexpr int64_t kFriendLimit = 20;
constexpr size_t kMaxMessageBytes = 300;

// The answer word of a sub-command.
Answer Say(RequestContext& ctx, const char* word) {
  ctx.reply.Text(word);
  return Answer::Ok();
}

int64_t CountOf(RequestContext& ctx, const char* sql, int64_t account) {
  SQLite::Statement query(ctx.db.Sql(), sql);
  query.bind(1, account);
  query.executeStep();
  return query.getColumn(0).getInt64();
}

int64_t FriendCount(RequestContext& ctx, int64_t account) {
  return CountOf(ctx, "SELECT COUNT(*) FROM friends WHERE account = ?", account);
}

bool Exists(RequestContext& ctx, const char* sql, int64_t a, int64_t b) {
  SQLite::Statement query(ctx.db.Sql(), sql);
  query.bind(1, a);
  query.bind(2, b);
  return query.executeStep();
}

bool AreFriends(RequestContext& ctx, int64_t a, int64_t b) {
  return Exists(ctx, "SELECT 1 FROM friends WHERE account = ? AND friend = ?", a, b);
}

void Run(RequestContext& ctx, const char* sql, int64_t a, int64_t b) {
  SQLite::Statement statement(ctx.db.Sql(), sql);
  statement.bind(1, a);
  statement.bind(2, b);
  statement.exec();
}

// Minutes since the last login, as a number with one decimal; "" while the player is connected.
std::string MinutesAway(RequestContext& ctx, int64_t account, int64_t lastLogin) {
  if (ctx.core.SessionOf(account)) return "";
  return fmt::format("{:.1f}", double(std::max<int64_t>(0, ctx.now - lastLogin)) / 60.0);
}

// One entry of a list: nickname, minutes away, language, level.
void Entry(RequestContext& ctx, SQLite::Statement& row, bool onlineEmpty) {
  const int64_t account = row.getColumn(0).getInt64();
  std::string away = MinutesAway(ctx, account, row.getColumn(3).getInt64());
  if (away.empty() && !onlineEmpty) away = "0";
  ctx.reply.Text(row.getColumn(1).getString()).Text(away).Text(row.getColumn(2).getString());
  ctx.reply.Int(LevelOf(ctx, account));
}

Answer MyList(RequestContext& ctx) {
  ctx.reply.Text("my_list").Int(kFriendLimit).Int(FriendCount(ctx, ctx.Account()));
  SQLite::Statement rows(ctx.db.Sql(),
                         "SELECT a.number, IFNULL(a.nick, ''), a.language, a.last_login FROM friends f "
                         "JOIN accounts a ON a.number = f.friend WHERE f.account = ? ORDER BY a.nick");
  rows.bind(1, ctx.Account());
  while (rows.executeStep()) Entry(ctx, rows, true);
  return Answer::Ok();
}

Answer RequestList(RequestContext& ctx) {
  ctx.reply.Text("req_list")
      .Int(CountOf(ctx, "SELECT COUNT(*) FROM friend_requests WHERE receiver = ?", ctx.Account()));
  SQLite::Statement rows(
      ctx.db.Sql(),
      "SELECT a.number, IFNULL(a.nick, ''), a.language, a.last_login FROM friend_requests r "
      "JOIN accounts a ON a.number = r.sender WHERE r.receiver = ? ORDER BY r.sent");
  rows.bind(1, ctx.Account());
  while (rows.executeStep()) Entry(ctx, rows, false);
  return Answer::Ok();
}

// A request to oneself or to nobody fails; one to a friend, or one sent before, is simply ok again.
Answer Send(RequestContext& ctx) {
  ctx.reply.Text("send");
  const auto other = ctx.db.AccountByNick(ctx.Arg(1));
  // A player without a nickname could never be answered: requests are answered by nickname.
  if (!other || *other == ctx.Account() || ctx.Arg(1).empty() || NickOf(ctx, ctx.Account()).empty())
    return Say(ctx, "fail");
  if (FriendCount(ctx, ctx.Account()) >= kFriendLimit) return Say(ctx, "over");
  if (!AreFriends(ctx, ctx.Account(), *other)) {
    SQLite::Statement insert(ctx.db.Sql(),
                             "INSERT OR IGNORE INTO friend_requests(sender, receiver, sent) VALUES(?, ?, ?)");
    insert.bind(1, ctx.Account());
    insert.bind(2, *other);
    insert.bind(3, ctx.now);
    insert.exec();
  }
  return Say(ctx, "ok");
}

Answer Accept(RequestContext& ctx) {
  ctx.reply.Text("accept");
  const auto other = ctx.db.AccountByNick(ctx.Arg(1));
  if (!other ||
      !Exists(ctx, "SELECT 1 FROM friend_requests WHERE sender = ? AND receiver = ?", *other, ctx.Account()))
    return Say(ctx, "fail");
  if (FriendCount(ctx, ctx.Account()) >= kFriendLimit) return Say(ctx, "full_me");
  if (FriendCount(ctx, *other) >= kFriendLimit) return Say(ctx, "full_friend");
  Run(ctx, "INSERT OR IGNORE INTO friends(account, friend) VALUES(?, ?)", ctx.Account(), *other);
  Run(ctx, "INSERT OR IGNORE INTO friends(account, friend) VALUES(?, ?)", *other, ctx.Account());
  // Requests either way are answered by the friendship.
  Run(ctx, "DELETE FROM friend_requests WHERE sender = ? AND receiver = ?", *other, ctx.Account());
  Run(ctx, "DELETE FROM friend_requests WHERE sender = ? AND receiver = ?", ctx.Account(), *other);
  return Say(ctx, "ok");
}

Answer Denied(RequestContext& ctx) {
  if (const auto other = ctx.db.AccountByNick(ctx.Arg(1)))
    Run(ctx, "DELETE FROM friend_requests WHERE sender = ? AND receiver = ?", *other, ctx.Account());
  ctx.reply.Text("denied").Text("ok");
  return Answer::Ok();
}

Answer Delete(RequestContext& ctx) {
  if (const auto other = ctx.db.AccountByNick(ctx.Arg(1))) {
    Run(ctx, "DELETE FROM friends WHERE account = ? AND friend = ?", ctx.Account(), *other);
    Run(ctx, "DELETE FROM friends WHERE account = ? AND friend = ?", *other, ctx.Account());
  }
  ctx.reply.Text("delete").Text("ok");
  return Answer::Ok();
}

// A message reaches only a friend, as an alert that names the sender as the server knows them.
Answer Message(RequestContext& ctx) {
  ctx.reply.Text("msg");
  const auto other = ctx.db.AccountByNick(ctx.Arg(1));
  if (!other || !AreFriends(ctx, ctx.Account(), *other) || ctx.Arg(2).size() > kMaxMessageBytes)
    return Say(ctx, "fail");
  PushToAccount(ctx, *other, "ALERT|" + CPC(NickOf(ctx, ctx.Account()) + " : " + std::string(ctx.Arg(2))));
  return Say(ctx, "ok");
}

// "friend": the sub-command first. The lists may carry a hint of what to show, which this server ignores.
Answer Friend(RequestContext& ctx) {
  const std::string_view sub = ctx.Arg(0);
  if (sub == "my_list") return MyList(ctx);
  if (sub == "req_list") return RequestList(ctx);
  if (sub == "send") return Send(ctx);
  if (sub == "accept") return Accept(ctx);
  if (sub == "denied") return Denied(ctx);
  if (sub == "delete") return Delete(ctx);
  if (sub == "msg") return Message(ctx);
  return Answer::Result(ServerCode::InvalidValue);
}

}  // namespace

void AddFriendHandlers(HandlerTable& table) { table["friend"] = {Friend, true}; }

}  // namespace sixfold
