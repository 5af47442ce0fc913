// The pay log and its look-up. A payment is recorded once by its store and order id: the second log of one
// purchase (a store reports it at verification and again when it completes, or reports it again after a lost
// answer) is answered alike and counts once; any other log with a recorded order id is refused. A PIN
// payment credits the stars that the payment service settled.
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "server/handlers/handlers.h"
#include "server/money.h"

namespace sixfold {

namespace {

constexpr const char* kPinItem = "MolPinPayItem";

// The stars of a PIN payment's record; 0 when the record is not a paid one.
int64_t PinStars(std::string_view itemJson) {
  try {
    const auto record = nlohmann::json::parse(itemJson);
    if (!record.value("IsSuccess", false)) return 0;
    const auto stars = record.value("VirtualCurrencyAmount", int64_t(0));
    return stars > 0 && stars <= 1'000'000 ? stars : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// "pay": product, money, signature, purchase data, order id, store.
Answer PayLog(RequestContext& ctx) {
  const std::string name(ctx.Arg(0)), orderId(ctx.Arg(4)), store(ctx.Arg(5));
  const auto money = ParseInt(ctx.Arg(1));
  if (name.empty() || orderId.empty() || store.empty() || !money || *money < 0)
    return Answer::Result(ServerCode::InvalidValue);
  SQLite::Statement known(ctx.db.Sql(),
                          "SELECT account, name, money, signature, item_json FROM payments "
                          "WHERE store = ? AND order_id = ?");
  known.bind(1, store);
  known.bind(2, orderId);
  if (known.executeStep()) {
    // The same log again from the same player is the payment already recorded. Anything else with a recorded
    // order id (another player's, or another payment that reuses it) is refused: "ok" would promise a record
    // that is not there.
    const bool same = known.getColumn(0).getInt64() == ctx.Account() &&
                      known.getColumn(1).getString() == name && known.getColumn(2).getInt64() == *money &&
                      known.getColumn(3).getString() == ctx.Arg(2) &&
                      known.getColumn(4).getString() == ctx.Arg(3);
    if (!same) return Answer::Result(ServerCode::AlreadyUsed);
    ctx.reply.Text("ok");
    return Answer::Ok();
  }
  SQLite::Statement insert(
      ctx.db.Sql(),
      "INSERT INTO payments(account, name, money, signature, item_json, order_id, store, time) "
      "VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
  insert.bind(1, ctx.Account());
  insert.bind(2, name);
  insert.bind(3, int64_t(*money));
  insert.bind(4, std::string(ctx.Arg(2)));
  insert.bind(5, std::string(ctx.Arg(3)));
  insert.bind(6, orderId);
  insert.bind(7, store);
  insert.bind(8, ctx.now);
  insert.exec();
  if (name == kPinItem) {
    if (const int64_t stars = PinStars(ctx.Arg(3)); stars > 0) {
      Wallet wallet = LoadWallet(ctx.db.Sql(), ctx.Account(), ctx.now, ctx.content);
      wallet.gem += stars;
      SaveWallet(ctx.db.Sql(), ctx.Account(), wallet);
    }
  }
  ctx.reply.Text("ok");
  return Answer::Ok();
}

// "pay_find": product names; answers "name:order id" for each of the player's recorded payments of them,
// oldest first.
Answer PayLogFind(RequestContext& ctx) {
  SQLite::Statement query(
      ctx.db.Sql(), "SELECT name, order_id FROM payments WHERE account = ? AND name = ? ORDER BY number");
  for (const std::string& name : ctx.args) {
    if (name.empty()) continue;
    query.reset();
    query.bind(1, ctx.Account());
    query.bind(2, name);
    while (query.executeStep())
      ctx.reply.Text(query.getColumn(0).getString() + ":" + query.getColumn(1).getString());
  }
  return Answer::Ok();
}

}  // namespace

void AddPaymentHandlers(HandlerTable& table) {
  table["pay"] = {PayLog, true};
  table["pay_find"] = {PayLogFind, true};
}

}  // namespace sixfold
