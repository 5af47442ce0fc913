// The one chat all players share: its recent history, new lines pushed to everyone connected, and reports,
// which lock the reported player's chat while the operators look at it.
#include "base/dates.h"
#include "net/wire/msg_paser.h"
#include "server/handlers/handlers.h"
#include "server/handlers/social.h"

namespace sixfold {

namespace {

constexpr int64_t kHistoryLines = 30;
constexpr size_t kMaxLineBytes = 300;
constexpr int64_t kLockMinutes = 30;
// A player's next report waits this long after the last one.
constexpr int64_t kReportCoolSeconds = 60;

Answer Say(RequestContext& ctx, const char* word) {
  ctx.reply.Text(word);
  return Answer::Ok();
}

std::string UtcCompact(int64_t seconds) {
  return DateTime::FromParts(1970, 1, 1).AddSeconds(double(seconds)).Compact();
}

// The minutes left of the account's lock, rounded up; 0 when it may chat.
int64_t LockMinutesLeft(RequestContext& ctx, int64_t account) {
  SQLite::Statement query(ctx.db.Sql(), "SELECT until FROM chat_locks WHERE account = ?");
  query.bind(1, account);
  if (!query.executeStep()) return 0;
  const int64_t left = query.getColumn(0).getInt64() - ctx.now;
  return left > 0 ? (left + 59) / 60 : 0;
}

// Nickname, text and UTC time of the newest lines, oldest first, then the empty nickname that ends them.
Answer History(RequestContext& ctx) {
  ctx.reply.Text("history");
  SQLite::Statement rows(ctx.db.Sql(),
                         "SELECT nick, text, sent FROM (SELECT id, nick, text, sent FROM chat_lines "
                         "ORDER BY id DESC LIMIT ?) ORDER BY id");
  rows.bind(1, kHistoryLines);
  while (rows.executeStep())
    ctx.reply.Text(rows.getColumn(0).getString())
        .Text(rows.getColumn(1).getString())
        .Text(UtcCompact(rows.getColumn(2).getInt64()));
  ctx.reply.Text("");
  return Answer::Ok();
}

// The line goes out under the nickname of the login, whatever the request holds.
Answer SendLine(RequestContext& ctx) {
  ctx.reply.Text("send");
  const std::string text(ctx.Arg(1));
  if (const int64_t minutes = LockMinutesLeft(ctx, ctx.Account())) {
    ctx.reply.Text("block").Int(minutes);
    return Answer::Ok();
  }
  const std::string nick = NickOf(ctx, ctx.Account());
  if (nick.empty()) return Say(ctx, "nonick");
  if (text.empty() || text.size() > kMaxLineBytes) return Say(ctx, "fail");
  SQLite::Statement insert(ctx.db.Sql(),
                           "INSERT INTO chat_lines(account, nick, text, sent) VALUES(?, ?, ?, ?)");
  insert.bind(1, ctx.Account());
  insert.bind(2, nick);
  insert.bind(3, text);
  insert.bind(4, ctx.now);
  insert.exec();
  // Each part quoted, so that a line holding "|" or a push marker stays one text.
  PushToEveryone(ctx, "CHAT|" + CPC(nick) + "|" + CPC(text));
  ctx.reply.Text("ok");
  return Answer::Ok();
}

// Nickname and the reported text. The reporter is the login.
Answer Report(RequestContext& ctx) {
  ctx.reply.Text("block");
  const auto reported = ctx.db.AccountByNick(ctx.Arg(1));
  if (!reported) return Say(ctx, "fail");
  if (*reported == ctx.Account()) return Say(ctx, "me");
  SQLite::Statement last(ctx.db.Sql(), "SELECT MAX(sent) FROM chat_reports WHERE reporter = ?");
  last.bind(1, ctx.Account());
  if (last.executeStep() && !last.getColumn(0).isNull() &&
      ctx.now - last.getColumn(0).getInt64() < kReportCoolSeconds)
    return Say(ctx, "cooltime");
  if (LockMinutesLeft(ctx, *reported) > 0) return Say(ctx, "already");
  SQLite::Statement insert(ctx.db.Sql(),
                           "INSERT INTO chat_reports(reporter, reported, text, sent) VALUES(?, ?, ?, ?)");
  insert.bind(1, ctx.Account());
  insert.bind(2, *reported);
  insert.bind(3, std::string(ctx.Arg(2)).substr(0, kMaxLineBytes));
  insert.bind(4, ctx.now);
  insert.exec();
  SQLite::Statement lock(ctx.db.Sql(), "INSERT OR REPLACE INTO chat_locks(account, until) VALUES(?, ?)");
  lock.bind(1, *reported);
  lock.bind(2, ctx.now + kLockMinutes * 60);
  lock.exec();
  ctx.reply.Text("ok");
  return Answer::Ok();
}

Answer Chat(RequestContext& ctx) {
  const std::string_view sub = ctx.Arg(0);
  if (sub == "history") return History(ctx);
  if (sub == "send") return SendLine(ctx);
  if (sub == "block") return Report(ctx);
  return Answer::Result(ServerCode::InvalidValue);
}

}  // namespace

void AddChatHandlers(HandlerTable& table) { table["chat"] = {Chat, true}; }

}  // namespace sixfold
