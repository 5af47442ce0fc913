// Notices and public values: what every player may read, logged in or not.
#include <fmt/format.h>

#include <random>

#include "server/handlers/handlers.h"

namespace sixfold {

namespace {

// "pv": notice name, the version the client holds, language. The text is left empty when the client already
// holds this version, so that it keeps its copy.
Answer NoticeText(RequestContext& ctx) {
  const auto notice = ctx.content.notices.find(ctx.Arg(0));
  if (notice == ctx.content.notices.end()) return Answer::Result(ServerCode::NotFoundId);
  std::string text;
  if (ctx.Arg(1) != notice->second.version) {
    auto found = notice->second.texts.find(std::string(ctx.Arg(2)));
    if (found == notice->second.texts.end()) found = notice->second.texts.find("en");
    if (found != notice->second.texts.end()) text = found->second;
  }
  ctx.reply.Text(text).Text(notice->second.version);
  return Answer::Ok();
}

// An account id for a new guest that nobody has yet.
std::string FreshAccountId(RequestContext& ctx) {
  std::mt19937_64 random(std::random_device{}());
  for (;;) {
    std::string id = fmt::format("guest{:010}", random() % 10000000000ull);
    if (!ctx.db.AccountByLoginId(id)) return id;
  }
}

// "ge_pu": name. Answers the name, then the value's fields.
Answer PublicValue(RequestContext& ctx) {
  const std::string_view name = ctx.Arg(0);
  if (name == "my_name") {
    ctx.reply.Text(name).Text(FreshAccountId(ctx));
    return Answer::Ok();
  }
  const auto value = ctx.content.publicValues.find(name);
  if (value == ctx.content.publicValues.end()) return Answer::Result(ServerCode::NotFoundId);
  // A value with a sub-key ("event_urls|small") answers under its own name.
  ctx.reply.Text(name.substr(0, name.find('|')));
  for (const std::string& field : value->second) ctx.reply.Text(field);
  return Answer::Ok();
}

// "offerwall": "ver" answers the list's version; "list" and a store word answer the list: the count, then
// five fields a game.
Answer OfferWallRequest(RequestContext& ctx) {
  const OfferWall& wall = ctx.content.offerWall;
  const std::string_view what = ctx.Arg(0);
  if (what == "ver") {
    ctx.reply.Text("ver").Text(wall.version);
    return Answer::Ok();
  }
  if (what != "list") return Answer::Result(ServerCode::InvalidValue);
  ctx.reply.Text("list").Text(std::to_string(wall.games.size()));
  for (const OfferWallGame& g : wall.games)
    ctx.reply.Text(g.name).Text(g.product).Text(g.platform).Text(g.picture).Text(g.note);
  return Answer::Ok();
}

}  // namespace

void AddPublicValueHandlers(HandlerTable& table) {
  table["pv"] = {NoticeText, false};
  table["ge_pu"] = {PublicValue, false};
  table["offerwall"] = {OfferWallRequest, false};
}

}  // namespace sixfold
