// The server gacha: "gacha_msg" lists the prizes of a gacha type with their weights; "gacha" draws one by
// weight, grants it and answers the prize as text.
#include <fmt/format.h>

#include <random>

#include "server/handlers/handlers.h"
#include "server/inventory.h"

namespace sixfold {

namespace {

const std::vector<GachaPrize>* PrizesOf(RequestContext& ctx) {
  const auto found = ctx.content.gachas.find(ctx.Arg(0));
  return found == ctx.content.gachas.end() || found->second.empty() ? nullptr : &found->second;
}

// "gacha_msg", type: the number of prizes, then each prize's items and weight.
Answer List(RequestContext& ctx) {
  const auto* prizes = PrizesOf(ctx);
  if (!prizes) return Answer::Result(ServerCode::InvalidValue);
  ctx.reply.Int(int64_t(prizes->size()));
  for (const GachaPrize& prize : *prizes) ctx.reply.Text(prize.items).Int(prize.weight);
  return Answer::Ok();
}

// "gacha", type: one prize, granted; the answer names it as "id:count" entries.
Answer Draw(RequestContext& ctx) {
  const auto* prizes = PrizesOf(ctx);
  if (!prizes) return Answer::Result(ServerCode::InvalidValue);
  int64_t total = 0;
  for (const GachaPrize& prize : *prizes) total += std::max<int64_t>(prize.weight, 0);
  if (total <= 0) return Answer::Result(ServerCode::InvalidValue);
  static std::mt19937 draws{std::random_device{}()};
  int64_t pick = int64_t((uint64_t(draws()) * uint64_t(total)) >> 32);
  const GachaPrize* won = &prizes->back();
  for (const GachaPrize& prize : *prizes) {
    if (pick < prize.weight) {
      won = &prize;
      break;
    }
    pick -= std::max<int64_t>(prize.weight, 0);
  }
  if (!GrantItems(ctx, ctx.Account(), won->items)) return Answer::Result(ServerCode::Fail);
  ctx.reply.Text(won->items);
  return Answer::Ok();
}

}  // namespace

void AddGachaHandlers(HandlerTable& table) {
  table["gacha_msg"] = {List, true};
  table["gacha"] = {Draw, true};
}

}  // namespace sixfold
