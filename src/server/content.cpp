/*
 * Turns the server's JSON content file into a ServerContent in one pass. LoadServerContent reads
 * the text and gives the parsed document to Parse, which fills the sections in turn and leaves the
 * shop to ParseShop. Optional keys that are absent fall back to empty values or to the struct's
 * own defaults, whereas keys read with at() are required. A missing required key or a value of the
 * wrong type throws, and LoadServerContent turns that into an error line and no content, so a
 * half-filled result does not reach the caller.
 */
#include "server/content.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace sixfold {

namespace {

using nlohmann::json;

// Accepts both spellings of a value: "a" gives the one field {"a"}, and ["a","b"] gives two. A
// number is not converted to text but throws.
std::vector<std::string> FieldsOf(const json& value) {
  if (value.is_array()) return value.get<std::vector<std::string>>();
  return {value.get<std::string>()};
}

// Each key falls back on its own: {"max": 7} over the default heart2 rule gives 7 hearts and still
// 1800 seconds.
HeartRule HeartOf(const json& rule, HeartRule fallback) {
  return {rule.value("max", fallback.max), rule.value("charge_seconds", fallback.chargeSeconds)};
}

void ParseShop(const json& doc, ServerContent& content) {
  const json inventory = doc.value("inventory", json::object());
  content.inventoryMax = inventory.value("max", content.inventoryMax);
  const json catalogue = doc.value("catalogue", json::object());
  content.catalogueVersion = catalogue.value("version", "");
  const json rows = catalogue.value("items", json::array());
  // The row's whole JSON is kept beside the parsed fields, so keys that CatalogueRow has no member
  // for are not lost.
  for (const json& row : rows)
    content.catalogue.push_back({row.at("uid").get<int32_t>(), row.value("is_sell", false),
                                 row.value("sell_gem", int64_t(0)), row.value("sell_gold", int64_t(0)),
                                 row.value("sell_heart", int64_t(0)), row.dump()});
  // Named before the loop because items() merely refers to its object; a temporary would be gone
  // before the first step. The same holds for the objects that Parse walks with items().
  const json gachas = doc.value("gachas", json::object());
  // The entry is created by its first prize, so a gacha with an empty list leaves none in the map.
  for (const auto& [type, prizes] : gachas.items())
    for (const json& prize : prizes)
      content.gachas[type].push_back(
          {prize.at("items").get<std::string>(), prize.at("weight").get<int64_t>()});
  content.dailyValues = doc.value("daily_values", std::vector<std::string>{});
  for (const json& package : doc.value("packages", json::array())) content.packages.push_back(package.dump());
}

ServerContent Parse(const json& doc) {
  ServerContent content;
  content.serverChunk = doc.value("server_chunk", content.serverChunk);
  const json publicValues = doc.value("public_values", json::object());
  for (const auto& [name, value] : publicValues.items()) content.publicValues[name] = FieldsOf(value);
  const json notices = doc.value("notices", json::object());
  for (const auto& [name, notice] : notices.items())
    content.notices[name] = {notice.at("version").get<std::string>(),
                             notice.at("text").get<std::map<std::string, std::string>>()};
  const json start = doc.value("new_account", json::object());
  content.startGem = start.value("gem", int64_t(0));
  content.startGold = start.value("gold", int64_t(0));
  content.startItems = start.value("items", "");
  const json hearts = doc.value("hearts", json::object());
  content.heart = HeartOf(hearts.value("heart", json::object()), content.heart);
  content.heart2 = HeartOf(hearts.value("heart2", json::object()), content.heart2);
  const json pvp = doc.value("pvp", json::object());
  // A single room may be written as a plain string instead of an array.
  content.pvpRooms = FieldsOf(pvp.value("rooms", json::array()));
  content.pvpStartScore = pvp.value("start_score", content.pvpStartScore);
  const json samples = doc.value("sample_accounts", json::array());
  for (const json& sample : samples)
    content.samples.push_back({sample.at("id").get<std::string>(), sample.value("nick", ""),
                               sample.value("values", std::map<std::string, std::string>{})});
  for (const json& coupon : doc.value("coupons", json::array()))
    content.coupons.push_back({coupon.at("serial").get<std::string>(), coupon.value("title", ""),
                               coupon.value("reward", ""), coupon.value("expires", ""),
                               coupon.value("group", ""), coupon.value("pre_registration", false),
                               coupon.value("shared", false)});
  const json boards = doc.value("rank_boards", json::object());
  for (const auto& [name, board] : boards.items()) {
    // The board is created here even if it lists no tiers. Tiers keep the file's order, which
    // matters because the first one that holds gives the reward: a 50% tier listed before a 10%
    // tier would hide it.
    RankBoard& b = content.rankBoards[name];
    b.weekly = board.value("weekly", false);
    b.rewardMail = board.value("reward_mail", false);
    for (const json& tier : board.value("tiers", json::array()))
      b.tiers.push_back({tier.at("condition").get<std::string>(), tier.at("a").get<int64_t>(),
                         tier.at("reward").get<std::string>()});
  }
  content.rankMailText = doc.value("rank_mail_text", "");
  for (const json& mail : doc.value("welcome_mails", json::array()))
    content.welcomeMails.push_back({mail.value("sender", ""), mail.at("title").get<std::string>(),
                                    mail.value("text", ""), mail.value("attach", "")});
  ParseShop(doc, content);
  const json wall = doc.value("offer_wall", json::object());
  content.offerWall.version = wall.value("version", "");
  for (const json& g : wall.value("games", json::array()))
    content.offerWall.games.push_back({g.value("name", ""), g.value("product", ""), g.value("platform", ""),
                                       g.value("picture", ""), g.value("note", "")});
  return content;
}

}  // namespace

std::optional<ServerContent> LoadServerContent(const fs::path& file, std::string* error) {
  const auto text = ReadFile(file);
  if (!text) {
    if (error) *error = fmt::format("cannot read the server content {}", file.string());
    return std::nullopt;
  }
  try {
    return Parse(json::parse(*text));
  } catch (const std::exception& e) {
    if (error) *error = fmt::format("bad server content {}: {}", file.string(), e.what());
    return std::nullopt;
  }
}

// Searches from the front, so the first of two rows with the same uid wins. The pointer leads into
// the catalogue vector and holds while that vector is unchanged; an unknown uid gives null.
const CatalogueRow* ServerContent::FindCatalogue(int32_t uid) const {
  for (const CatalogueRow& row : catalogue)
    if (row.uid == uid) return &row;
  return nullptr;
}

fs::path DefaultContentFile() { return AssetFolder() / "server" / "content.json"; }

}  // namespace sixfold
