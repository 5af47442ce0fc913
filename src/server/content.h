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

// The maker's other games that the game promotes: the list's version and, per game, its name, its product (a
// store id, a web address or "comingsoon"), its platform, its picture's address and a note.
struct OfferWallGame {
  std::string name, product, platform, picture, note;
};
struct OfferWall {
  std::string version;
  std::vector<OfferWallGame> games;
};

struct ServerContent {
  int32_t serverChunk = 4271;
  // Each public value is one or more fields.
  std::map<std::string, std::vector<std::string>, std::less<>> publicValues;
  std::map<std::string, Notice, std::less<>> notices;
  int64_t startGem = 0;
  int64_t startGold = 0;
  HeartRule heart;
  HeartRule heart2{3, 1800};
  std::vector<SampleAccount> samples;
  OfferWall offerWall;
};

// Reads the content file; none, with one line in error, when it is missing or malformed.
std::optional<ServerContent> LoadServerContent(const fs::path& file, std::string* error);
// The shipped content: assets/server/content.json.
fs::path DefaultContentFile();

}  // namespace sixfold
