// Statistics logs: counters, means, maxima, patterns and the ad log. They belong to no account.
#include <fmt/format.h>

#include "base/text.h"
#include "server/handlers/handlers.h"

namespace sixfold {

namespace {

// Adds one sample to the log row of kind and name: the count, the running total and the maximum.
Answer Record(RequestContext& ctx, std::string_view kind, std::string_view name,
              std::string_view amountText) {
  const auto amount = ParseInt(amountText);
  if (name.empty() || !amount) return Answer::Result(ServerCode::InvalidValue);
  SQLite::Statement query(ctx.db.Sql(), "SELECT total FROM logs WHERE kind = ? AND name = ?");
  query.bind(1, std::string(kind));
  query.bind(2, std::string(name));
  int64_t total = query.executeStep() ? query.getColumn(0).getInt64() : 0;
  if (__builtin_add_overflow(total, int64_t(*amount), &total))
    return Answer::Result(ServerCode::InvalidValue);
  SQLite::Statement upsert(ctx.db.Sql(),
                           "INSERT INTO logs(kind, name, count, total, maximum) VALUES(?1, ?2, 1, ?3, ?4) "
                           "ON CONFLICT(kind, name) DO UPDATE SET count = count + 1, total = ?3, "
                           "maximum = MAX(IFNULL(maximum, ?4), ?4)");
  upsert.bind(1, std::string(kind));
  upsert.bind(2, std::string(name));
  upsert.bind(3, total);
  upsert.bind(4, int64_t(*amount));
  upsert.exec();
  ctx.reply.Text("ok");
  return Answer::Ok();
}

Answer LogAdd(RequestContext& ctx) { return Record(ctx, "add", ctx.Arg(0), ctx.Arg(1)); }
Answer LogMid(RequestContext& ctx) { return Record(ctx, "mid", ctx.Arg(0), ctx.Arg(1)); }
Answer LogMax(RequestContext& ctx) { return Record(ctx, "max", ctx.Arg(0), ctx.Arg(1)); }
// "log_pattern": pattern name, order: how often each order of a pattern came.
Answer LogPattern(RequestContext& ctx) {
  return Record(ctx, "pattern", fmt::format("{}:{}", ctx.Arg(0), ctx.Arg(1)), "1");
}
// "pay_ad": ad kind, placement, count.
Answer AdLog(RequestContext& ctx) {
  if (ctx.Arg(0).empty()) return Answer::Result(ServerCode::InvalidValue);
  return Record(ctx, "ad", fmt::format("{}:{}", ctx.Arg(0), ctx.Arg(1)), ctx.Arg(2));
}

}  // namespace

void AddLogHandlers(HandlerTable& table) {
  table["log_add"] = {LogAdd, false};
  table["log_mid"] = {LogMid, false};
  table["log_max"] = {LogMax, false};
  table["log_pattern"] = {LogPattern, false};
  table["pay_ad"] = {AdLog, false};
}

}  // namespace sixfold
