#include "server/content.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace sixfold {

namespace {

using nlohmann::json;

std::vector<std::string> FieldsOf(const json& value) {
  if (value.is_array()) return value.get<std::vector<std::string>>();
  return {value.get<std::string>()};
}

HeartRule HeartOf(const json& rule, HeartRule fallback) {
  return {rule.value("max", fallback.max), rule.value("charge_seconds", fallback.chargeSeconds)};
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
  const json hearts = doc.value("hearts", json::object());
  content.heart = HeartOf(hearts.value("heart", json::object()), content.heart);
  content.heart2 = HeartOf(hearts.value("heart2", json::object()), content.heart2);
  const json samples = doc.value("sample_accounts", json::array());
  for (const json& sample : samples)
    content.samples.push_back({sample.at("id").get<std::string>(), sample.value("nick", ""),
                               sample.value("values", std::map<std::string, std::string>{})});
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

fs::path DefaultContentFile() { return AssetFolder() / "server" / "content.json"; }

}  // namespace sixfold
