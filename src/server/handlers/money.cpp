// The money and the inventory: "inven" with "now" or "money" answers the money layout with the items held,
// "db" the item catalogue when the game's copy is older, "sell" sells held items for what the catalogue
// pays. The purchases come with the shop.
#include <fmt/format.h>

#include <limits>

#include "base/text.h"
#include "server/handlers/handlers.h"
#include "server/inventory.h"
#include "server/money.h"

namespace sixfold {

namespace {

constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

void AddState(RequestContext& ctx, const Wallet& wallet) {
  AddMoneyLayout(ctx.reply, wallet, ctx.now, InventoryJson(ctx, ctx.Account()));
}

// "db", the game's catalogue version: the catalogue and its version, the catalogue empty when unchanged.
Answer Catalogue(RequestContext& ctx) {
  ctx.reply.Text("db");
  if (ctx.Arg(1) == ctx.content.catalogueVersion) {
    ctx.reply.Text("").Text(ctx.content.catalogueVersion);
    return Answer::Ok();
  }
  std::string rows = "[";
  for (const CatalogueRow& row : ctx.content.catalogue) rows += (rows.size() > 1 ? "," : "") + row.json;
  ctx.reply.Text(rows + "]").Text(ctx.content.catalogueVersion);
  return Answer::Ok();
}

// "sell", "id:count": the proceeds of each unit in each currency. A refusal ("fail") changes nothing.
Answer Sell(RequestContext& ctx) {
  const std::vector<std::string> pair = Split(ctx.Arg(1), ':');
  const auto id = pair.size() == 2 ? ParseInt(pair[0]) : std::nullopt;
  const auto count = pair.size() == 2 ? ParseInt64(pair[1]) : std::nullopt;
  const CatalogueRow* row = id ? ctx.content.FindCatalogue(*id) : nullptr;
  const auto refuse = [&] {
    ctx.reply.Text("sell").Text("fail");
    return Answer::Ok();
  };
  if (!row || !row->isSell || !count || *count <= 0 || *count > kMaxCount) return refuse();
  Wallet wallet = LoadWallet(ctx.db.Sql(), ctx.Account(), ctx.now, ctx.content);
  int64_t gem = 0, gold = 0, heart = 0;
  if (__builtin_mul_overflow(row->sellGem, *count, &gem) ||
      __builtin_mul_overflow(row->sellGold, *count, &gold) ||
      __builtin_mul_overflow(row->sellHeart, *count, &heart) || wallet.gem + gem > kMaxCount ||
      wallet.gold + gold > kMaxCount || wallet.heart.count + heart > kMaxCount)
    return refuse();
  if (!TakeItem(ctx, ctx.Account(), *id, *count)) return refuse();
  wallet.gem += gem;
  wallet.gold += gold;
  if (heart > 0) wallet.heart.SetCount(wallet.heart.count + heart, ctx.now, ctx.content.heart);
  SaveWallet(ctx.db.Sql(), ctx.Account(), wallet);
  ctx.reply.Text("sell").Text("ok");
  AddState(ctx, wallet);
  return Answer::Ok();
}

Answer Inventory(RequestContext& ctx) {
  const std::string_view sub = ctx.Arg(0);
  if (sub == "db") return Catalogue(ctx);
  if (sub == "sell") return Sell(ctx);
  if (sub == "buy") return InventoryBuy(ctx);
  if (sub != "now" && sub != "money") return Answer::Result(ServerCode::TypeNotFound);
  const Wallet wallet = LoadWallet(ctx.db.Sql(), ctx.Account(), ctx.now, ctx.content);
  ctx.reply.Text(sub);
  AddState(ctx, wallet);
  return Answer::Ok();
}

}  // namespace

void AddMoneyHandlers(HandlerTable& table) { table["inven"] = {Inventory, true}; }

}  // namespace sixfold
