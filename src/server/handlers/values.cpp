// The player's values kept on the server: reads, writes, adds, appends, arrays and look-ups.
#include "base/text.h"
#include "server/handlers/handlers.h"
#include "server/handlers/player_values.h"

namespace sixfold {

namespace {

constexpr int64_t kWeekSeconds = 7 * 24 * 3600;
// 1970-01-01 was a Thursday; weeks here start on Monday 00:00 UTC.
constexpr int64_t kFirstMonday = 4 * 24 * 3600;

// "ge": one value for each name, in the order asked.
Answer Get(RequestContext& ctx) {
  PlayerValues values(ctx, ctx.Account());
  for (const std::string& name : ctx.args) ctx.reply.Text(values.Get(name));
  values.Finish();
  return Answer::Ok();
}

// Values that only their owner may read: how to reach the player outside the game.
bool OwnerOnly(std::string_view name) {
  return name == "e_mail" || name == "pre_e_mail" || name == "push_id";
}

// "ge_n": nickname, name: a value of another player (never one only its owner may read).
Answer GetByNick(RequestContext& ctx) {
  if (OwnerOnly(ctx.Arg(1))) return Answer::Result(ServerCode::InvalidValue);
  const auto other = ctx.db.AccountByNick(ctx.Arg(0));
  if (!other) return Answer::Result(ServerCode::NotFoundId);
  PlayerValues values(ctx, *other);
  ctx.reply.Text(values.Get(ctx.Arg(1)));
  values.Finish();
  return Answer::Ok();
}

// "se" and "se_hush": name and value pairs, all of them or none.
Answer Set(RequestContext& ctx) {
  if (ctx.args.empty() || ctx.args.size() % 2 != 0) return Answer::Result(ServerCode::InvalidValue);
  PlayerValues values(ctx, ctx.Account());
  for (size_t i = 0; i < ctx.args.size(); i += 2)
    if (auto refused = values.Set(ctx.args[i], ctx.args[i + 1])) return *refused;
  values.Finish();
  ctx.reply.Text("ok");
  return Answer::Ok();
}

// "ad": name, amount. Answers the name and the new value.
Answer Add(RequestContext& ctx) {
  const auto amount = ParseInt(ctx.Arg(1));
  if (!amount || ctx.args.size() != 2) return Answer::Result(ServerCode::InvalidValue);
  PlayerValues values(ctx, ctx.Account());
  int64_t result = 0;
  if (auto refused = values.Add(ctx.Arg(0), *amount, &result)) return *refused;
  values.Finish();
  ctx.reply.Text(ctx.Arg(0)).Int(result);
  return Answer::Ok();
}

// "ap": name, text to append.
Answer Append(RequestContext& ctx) {
  const std::string_view name = ctx.Arg(0);
  if (name.empty() || name == "nick" || name == "gem" || name == "gold" || name == "heart" ||
      name == "heart2")
    return Answer::Result(ServerCode::InvalidValue);
  const std::string value = ReadPlainValue(ctx, ctx.Account(), name) + std::string(ctx.Arg(1));
  if (value.size() > kMaxValueBytes) return Answer::Result(ServerCode::InvalidValue);
  WritePlainValue(ctx, ctx.Account(), name, value);
  ctx.reply.Text("ok");
  return Answer::Ok();
}

// "ag": array name, value name.
Answer ArrayGet(RequestContext& ctx) {
  SQLite::Statement query(ctx.db.Sql(),
                          "SELECT value FROM array_values WHERE account = ? AND array_name = ? AND name = ?");
  query.bind(1, ctx.Account());
  query.bind(2, std::string(ctx.Arg(0)));
  query.bind(3, std::string(ctx.Arg(1)));
  ctx.reply.Text(query.executeStep() ? query.getColumn(0).getString() : std::string());
  return Answer::Ok();
}

// "as": array name, value name, value.
Answer ArraySet(RequestContext& ctx) {
  if (ctx.Arg(0).empty() || ctx.Arg(1).empty() || ctx.Arg(2).size() > kMaxValueBytes)
    return Answer::Result(ServerCode::InvalidValue);
  SQLite::Statement set(
      ctx.db.Sql(),
      "INSERT OR REPLACE INTO array_values(account, array_name, name, value) VALUES(?, ?, ?, ?)");
  set.bind(1, ctx.Account());
  set.bind(2, std::string(ctx.Arg(0)));
  set.bind(3, std::string(ctx.Arg(1)));
  set.bind(4, std::string(ctx.Arg(2)));
  set.exec();
  ctx.reply.Text("ok");
  return Answer::Ok();
}

// "r_time": name. The seconds until the weekly values start again, with the name.
Answer ResetTime(RequestContext& ctx) {
  const int64_t sinceMonday = ((ctx.now - kFirstMonday) % kWeekSeconds + kWeekSeconds) % kWeekSeconds;
  ctx.reply.Text(ctx.Arg(0)).Int(kWeekSeconds - sinceMonday);
  return Answer::Ok();
}

// "exist": name, value. "1" when some player holds the value under the name, else "0".
Answer Exist(RequestContext& ctx) {
  const bool nick = ctx.Arg(0) == "nick";
  SQLite::Statement query(ctx.db.Sql(),
                          nick ? "SELECT 1 FROM accounts WHERE nick = ?"
                               : "SELECT 1 FROM player_values WHERE name = ? AND value = ? LIMIT 1");
  if (nick) {
    query.bind(1, std::string(ctx.Arg(1)));
  } else {
    query.bind(1, std::string(ctx.Arg(0)));
    query.bind(2, std::string(ctx.Arg(1)));
  }
  ctx.reply.Text(query.executeStep() ? "1" : "0");
  return Answer::Ok();
}

}  // namespace

void AddValueHandlers(HandlerTable& table) {
  table["ge"] = {Get, true};
  table["ge_n"] = {GetByNick, true};
  // The social read names one value of the player's own; it answers like a read of that name.
  table["ge_s"] = {Get, true};
  table["se"] = {Set, true};
  table["se_hush"] = {Set, true};
  table["ad"] = {Add, true};
  table["ap"] = {Append, true};
  table["ag"] = {ArrayGet, true};
  table["as"] = {ArraySet, true};
  table["r_time"] = {ResetTime, true};
  table["exist"] = {Exist, true};
}

}  // namespace sixfold
