// The money state: "inven" with "now" or "money" answers the money layout. The shop's sub-commands come with
// the shop.
#include "server/money.h"
#include "server/handlers/handlers.h"

namespace sixfold {

namespace {

Answer Inventory(RequestContext& ctx) {
  const std::string_view sub = ctx.Arg(0);
  if (sub != "now" && sub != "money") return Answer::Result(ServerCode::TypeNotFound);
  const Wallet wallet = LoadWallet(ctx.db.Sql(), ctx.Account(), ctx.now, ctx.content);
  ctx.reply.Text(sub);
  AddMoneyLayout(ctx.reply, wallet, ctx.now);
  return Answer::Ok();
}

}  // namespace

void AddMoneyHandlers(HandlerTable& table) { table["inven"] = {Inventory, true}; }

}  // namespace sixfold
