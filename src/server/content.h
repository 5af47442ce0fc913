// What the stand-in server serves besides the players' own data: public values, notices, the rules of the
// money and the sample accounts. It is data under assets/server/.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"

namespace sixfold {

// One kind of timed heart: a heart arrives every chargeSeconds while the count is below max.
struct HeartRule {
  int64_t max = 5;
  int64_t chargeSeconds = 540;
};

struct Notice {
  std::string version;
  // By language code; "en" serves a language without a text of its own.
  std::map<std::string, std::string> texts;
};

struct SampleAccount {
  std::string id;
  std::string nick;
  std::map<std::string, std::string> values;
};

// One row of the item catalogue: the item's prices and what selling it brings, and the row as the game reads
// it.
struct CatalogueRow {
  int32_t uid = 0;
  bool isSell = false;
  int64_t sellGem = 0, sellGold = 0, sellHeart = 0;
  std::string json;
};

// One prize of a gacha: "id:count" entries joined by ",", and its weight among the gacha's prizes.
struct GachaPrize {
  std::string items;
  int64_t weight = 0;
};

struct ServerContent {
  int32_t serverChunk = 4271;
  // Each public value is one or more fields.
  std::map<std::string, std::vector<std::string>, std::less<>> publicValues;
  std::map<std::string, Notice, std::less<>> notices;
  int64_t startGem = 0;
  int64_t startGold = 0;
  // What a new account holds: "id:count" entries joined by ",".
  std::string startItems;
  HeartRule heart;
  HeartRule heart2{3, 1800};
  std::vector<SampleAccount> samples;
  int64_t inventoryMax = 30;
  std::string catalogueVersion;
  std::vector<CatalogueRow> catalogue;
  std::map<std::string, std::vector<GachaPrize>, std::less<>> gachas;
  // Player values that read "0" again on each new day (UTC).
  std::vector<std::string> dailyValues;

  const CatalogueRow* FindCatalogue(int32_t uid) const;
};

// Reads the content file; none, with one line in error, when it is missing or malformed.
std::optional<ServerContent> LoadServerContent(const fs::path& file, std::string* error);
// The shipped content: assets/server/content.json.
fs::path DefaultContentFile();

}  // namespace sixfold
