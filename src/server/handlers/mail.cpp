// The mailbox: lists, reading, receiving the attachments once, deleting, and mail between players.
#include <fmt/format.h>

#include <set>

#include "base/dates.h"
#include "base/text.h"
#include "server/handlers/handlers.h"
#include "server/handlers/player_values.h"

namespace sixfold {

namespace {

constexpr int64_t kMaxListCount = 100;
constexpr size_t kMaxMailText = 4000;

// "yyyy-MM-dd-HH-mm" in UTC.
std::string SentText(int64_t seconds) {
  const DateTime t = DateTime::FromParts(1970, 1, 1).AddSeconds(double(seconds));
  return fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute());
}

// The ids of a request, each a number; others are skipped.
std::vector<int64_t> MailIds(const RequestContext& ctx) {
  std::vector<int64_t> ids;
  for (const std::string& arg : ctx.args)
    if (const auto id = ParseInt64(arg)) ids.push_back(*id);
  return ids;
}

// The attachment entries that are rewards, first of each key, as the game reads them.
std::vector<std::pair<std::string, int64_t>> Rewards(std::string_view attach) {
  std::vector<std::pair<std::string, int64_t>> rewards;
  std::set<std::string> seen;
  for (const std::string& raw : Split(attach, ',')) {
    const std::string entry(Trim(raw));
    const std::vector<std::string> parts = Split(entry, ':');
    if (parts.size() < 2) continue;
    const std::string key(Trim(parts[0]));
    if (!seen.insert(key).second) continue;
    const auto count = ParseInt64(Trim(parts[1]));
    if (!count || *count <= 0) continue;
    if (key == "gold" || key == "gem" || key == "heart" || ParseInt64(key)) rewards.push_back({key, *count});
  }
  return rewards;
}

// "m_l": first, count. The total, then for each mail: id, sent, new flag, sender id, sender nickname, title
// field, attachments; newest first.
Answer List(RequestContext& ctx) {
  const int64_t first = std::max<int64_t>(0, ParseInt64(ctx.Arg(0)).value_or(0));
  const int64_t count = std::clamp<int64_t>(ParseInt64(ctx.Arg(1)).value_or(20), 0, kMaxListCount);
  SQLite::Statement total(ctx.db.Sql(), "SELECT COUNT(*) FROM mails WHERE account = ?");
  total.bind(1, ctx.Account());
  total.executeStep();
  ctx.reply.Int(total.getColumn(0).getInt64());
  SQLite::Statement rows(ctx.db.Sql(),
                         "SELECT id, sent, is_new, sender_id, sender_nick, title, attach FROM mails "
                         "WHERE account = ? ORDER BY sent DESC, id DESC LIMIT ? OFFSET ?");
  rows.bind(1, ctx.Account());
  rows.bind(2, count);
  rows.bind(3, first);
  while (rows.executeStep()) {
    ctx.reply.Int(rows.getColumn(0).getInt64()).Text(SentText(rows.getColumn(1).getInt64()));
    ctx.reply.Text(rows.getColumn(2).getInt() ? "True" : "False");
    for (int c = 3; c <= 6; ++c) ctx.reply.Text(rows.getColumn(c).getString());
  }
  return Answer::Ok();
}

// "m_g": id. Sent, sender id, sender nickname, title field, text, attachments. Reading grants nothing; a mail
// with goods not yet received stays new, so that deleting the read mails cannot take them.
Answer Get(RequestContext& ctx) {
  const auto id = ParseInt64(ctx.Arg(0));
  SQLite::Statement mail(ctx.db.Sql(),
                         "SELECT sent, sender_id, sender_nick, title, body, attach FROM mails "
                         "WHERE id = ? AND account = ?");
  mail.bind(1, id.value_or(-1));
  mail.bind(2, ctx.Account());
  if (!id || !mail.executeStep()) return Answer::Result(ServerCode::NotFoundId);
  ctx.reply.Text(SentText(mail.getColumn(0).getInt64()));
  for (int c = 1; c <= 5; ++c) ctx.reply.Text(mail.getColumn(c).getString());
  SQLite::Statement seen(ctx.db.Sql(), "UPDATE mails SET is_new = 0 WHERE id = ? AND (claimed = 1 OR ?)");
  seen.bind(1, *id);
  seen.bind(2, Rewards(mail.getColumn(5).getString()).empty() ? 1 : 0);
  seen.exec();
  return Answer::Ok();
}

// "m_r": ids. Grants the attachments of each mail not received yet, exactly once, and marks it read.
Answer Read(RequestContext& ctx) {
  PlayerValues values(ctx, ctx.Account());
  for (const int64_t id : MailIds(ctx)) {
    SQLite::Statement mail(ctx.db.Sql(), "SELECT claimed, attach FROM mails WHERE id = ? AND account = ?");
    mail.bind(1, id);
    mail.bind(2, ctx.Account());
    if (!mail.executeStep()) continue;
    const bool claimed = mail.getColumn(0).getInt() != 0;
    const std::string attach = mail.getColumn(1).getString();
    if (!claimed)
      for (const auto& [key, count] : Rewards(attach)) {
        int64_t result = 0;
        const std::string name = ParseInt64(key) ? "item_" + key : key;
        if (auto refused = values.Add(name, count, &result)) return *refused;
      }
    SQLite::Statement mark(ctx.db.Sql(), "UPDATE mails SET claimed = 1, is_new = 0 WHERE id = ?");
    mark.bind(1, id);
    mark.exec();
  }
  values.Finish();
  ctx.reply.Text("ok");
  return Answer::Ok();
}

// "m_d": ids, the player's own; others are skipped.
Answer Delete(RequestContext& ctx) {
  for (const int64_t id : MailIds(ctx)) {
    SQLite::Statement erase(ctx.db.Sql(), "DELETE FROM mails WHERE id = ? AND account = ?");
    erase.bind(1, id);
    erase.bind(2, ctx.Account());
    erase.exec();
  }
  ctx.reply.Text("ok");
  return Answer::Ok();
}

// "m_s_nick": receiver's nickname, sender's name, title field, text, attachments. A player's mail carries the
// sender's own nickname and nothing attached, whatever the request says, and never the reward mail's title.
Answer SendByNick(RequestContext& ctx) {
  const auto receiver = ctx.db.AccountByNick(ctx.Arg(0));
  if (!receiver || ctx.Arg(0).empty()) return Answer::Result(ServerCode::NotFoundId);
  const std::string_view title = ctx.Arg(2), text = ctx.Arg(3);
  if (title.find(kRankMailTitle) != std::string_view::npos || title.size() > kMaxMailText ||
      text.size() > kMaxMailText)
    return Answer::Result(ServerCode::InvalidValue);
  SQLite::Statement me(ctx.db.Sql(), "SELECT login_id, IFNULL(nick, '') FROM accounts WHERE number = ?");
  me.bind(1, ctx.Account());
  me.executeStep();
  PutMail(ctx, *receiver, me.getColumn(0).getString(), me.getColumn(1).getString(), title, text, "");
  ctx.reply.Text("ok");
  return Answer::Ok();
}

}  // namespace

void PutMail(RequestContext& ctx, int64_t account, std::string_view senderId, std::string_view senderNick,
             std::string_view title, std::string_view body, std::string_view attach) {
  SQLite::Statement insert(ctx.db.Sql(),
                           "INSERT INTO mails(account, sent, sender_id, sender_nick, title, body, attach) "
                           "VALUES(?, ?, ?, ?, ?, ?, ?)");
  insert.bind(1, account);
  insert.bind(2, ctx.now);
  insert.bind(3, std::string(senderId));
  insert.bind(4, std::string(senderNick));
  insert.bind(5, std::string(title));
  insert.bind(6, std::string(body));
  insert.bind(7, std::string(attach));
  insert.exec();
}

void SendWelcomeMails(RequestContext& ctx, int64_t account) {
  for (const WelcomeMail& mail : ctx.content.welcomeMails)
    PutMail(ctx, account, "", mail.sender, mail.title, mail.text, mail.attach);
}

int64_t NewMailCount(RequestContext& ctx, int64_t account) {
  SQLite::Statement count(ctx.db.Sql(), "SELECT COUNT(*) FROM mails WHERE account = ? AND is_new = 1");
  count.bind(1, account);
  count.executeStep();
  return count.getColumn(0).getInt64();
}

void AddMailHandlers(HandlerTable& table) {
  table["m_l"] = {List, true};
  table["m_g"] = {Get, true};
  table["m_r"] = {Read, true};
  table["m_d"] = {Delete, true};
  table["m_s_nick"] = {SendByNick, true};
}

}  // namespace sixfold
