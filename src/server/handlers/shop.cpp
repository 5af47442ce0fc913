// The shop's purchases: "inven" "buy" buys items of the catalogue, "pakage" lists the packages on sale and
// buys one. A purchase is whole or absent: the price is taken and the goods are granted in one step, and a
// refusal ("fail", or the reason) leaves the wallet and the inventory as they were.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "server/handlers/handlers.h"
#include "server/inventory.h"
#include "server/money.h"

namespace sixfold {

namespace {

using nlohmann::json;

constexpr int64_t kMaxUnits = 99;

struct Price {
  enum class Currency { None, Gem, Gold, Heart } currency = Currency::None;
  int64_t amount = 0;
};

int64_t Member(const json& record, const char* name) {
  const auto found = record.find(name);
  return found != record.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

// The first of gem, gold and heart that has a price of 1 or more.
Price PriceOf(const json& record) {
  if (const int64_t gem = Member(record, "buy_gem"); gem >= 1) return {Price::Currency::Gem, gem};
  if (const int64_t gold = Member(record, "buy_gold"); gold >= 1) return {Price::Currency::Gold, gold};
  if (const int64_t heart = Member(record, "buy_heart"); heart >= 1) return {Price::Currency::Heart, heart};
  return {};
}

// Takes the price from the wallet; false, with the wallet untouched, when it holds too little.
bool Pay(Wallet& wallet, const Price& price, int64_t units, int64_t now, const HeartRule& rule) {
  int64_t total = 0;
  if (price.currency == Price::Currency::None || units <= 0 ||
      __builtin_mul_overflow(price.amount, units, &total))
    return false;
  switch (price.currency) {
    case Price::Currency::Gem:
      if (wallet.gem < total) return false;
      wallet.gem -= total;
      return true;
    case Price::Currency::Gold:
      if (wallet.gold < total) return false;
      wallet.gold -= total;
      return true;
    case Price::Currency::Heart:
      if (wallet.heart.count < total) return false;
      wallet.heart.SetCount(wallet.heart.count - total, now, rule);
      return true;
    case Price::Currency::None: break;
  }
  return false;
}

// Pays and grants inside a savepoint, so that a grant refused halfway takes nothing back from the player.
bool Purchase(RequestContext& ctx, const Price& price, int64_t units, const std::string& goods) {
  SQLite::Database& db = ctx.db.Sql();
  db.exec("SAVEPOINT purchase");
  Wallet wallet = LoadWallet(db, ctx.Account(), ctx.now, ctx.content);
  bool done = Pay(wallet, price, units, ctx.now, ctx.content.heart);
  if (done) {
    SaveWallet(db, ctx.Account(), wallet);
    done = GrantItems(ctx, ctx.Account(), goods);
  }
  db.exec(done ? "RELEASE purchase" : "ROLLBACK TO purchase");
  if (!done) db.exec("RELEASE purchase");
  return done;
}

void AddState(RequestContext& ctx) {
  const Wallet wallet = LoadWallet(ctx.db.Sql(), ctx.Account(), ctx.now, ctx.content);
  AddMoneyLayout(ctx.reply, wallet, ctx.now, InventoryJson(ctx, ctx.Account()));
}

std::optional<json> FindPackage(const ServerContent& content, std::string_view pid) {
  for (const std::string& text : content.packages) {
    json package = json::parse(text);
    const auto found = package.find("pid");
    if (found != package.end() && found->is_string() && found->get<std::string>() == pid) return package;
  }
  return std::nullopt;
}

// "db": the packages on sale, as one JSON array.
Answer PackageList(RequestContext& ctx) {
  json list = json::array();
  for (const std::string& package : ctx.content.packages) list.push_back(json::parse(package));
  ctx.reply.Text("db").Text(list.dump());
  return Answer::Ok();
}

// "buy", the package id.
Answer PackageBuy(RequestContext& ctx) {
  ctx.reply.Text("buy");
  const std::optional<json> package = FindPackage(ctx.content, ctx.Arg(1));
  const auto data = package ? package->find("data") : json::const_iterator();
  if (!package || data == package->end() || !data->is_string() ||
      !Purchase(ctx, PriceOf(*package), 1, data->get<std::string>())) {
    ctx.reply.Text("fail");
    return Answer::Ok();
  }
  ctx.reply.Text("ok");
  AddState(ctx);
  return Answer::Ok();
}

Answer Package(RequestContext& ctx) {
  const std::string_view sub = ctx.Arg(0);
  if (sub == "db") return PackageList(ctx);
  if (sub == "buy") return PackageBuy(ctx);
  return Answer::Result(ServerCode::TypeNotFound);
}

}  // namespace

// "buy", "id:count": units of a catalogue item that may be bought, at its price.
Answer InventoryBuy(RequestContext& ctx) {
  ctx.reply.Text("buy");
  const std::vector<std::string> pair = Split(ctx.Arg(1), ':');
  const auto id = pair.size() == 2 ? ParseInt(pair[0]) : std::nullopt;
  const auto units = pair.size() == 2 ? ParseInt64(pair[1]) : std::nullopt;
  const CatalogueRow* row = id ? ctx.content.FindCatalogue(*id) : nullptr;
  if (!row || !units || *units <= 0 || *units > kMaxUnits) {
    ctx.reply.Text("fail");
    return Answer::Ok();
  }
  const json record = json::parse(row->json);
  const Price price = PriceOf(record);
  if (price.currency == Price::Currency::None || !record.value("is_buy", false)) {
    ctx.reply.Text("fail");
    return Answer::Ok();
  }
  if (!Purchase(ctx, price, *units, std::to_string(*id) + ":" + std::to_string(*units))) {
    ctx.reply.Text("fail");
    return Answer::Ok();
  }
  ctx.reply.Text("ok");
  AddState(ctx);
  return Answer::Ok();
}

void AddShopHandlers(HandlerTable& table) { table["pakage"] = {Package, true}; }

}  // namespace sixfold
