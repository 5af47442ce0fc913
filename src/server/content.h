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

// A coupon serial and what it gives. A shared serial serves every player once; any other serves one player.
// A pre-registration coupon serves only players who used no other; within a group, one coupon per player.
struct Coupon {
  std::string serial;
  std::string title;
  std::string reward;   // the mail's attachments, as "gem:30,gold:300"
  std::string expires;  // the last day it may be used, "yyyy-MM-dd" (UTC); "" for never
  std::string group;
  bool preRegistration = false;
  bool shared = false;
};

// One reward tier of a ranking board: a condition ("A위 이내", "A위 이외", "A% 이내", "A점 이상"), its
// number and the rewards ("gem:5,gold:100").
struct RankTier {
  std::string condition;
  int64_t a = 0;
  std::string reward;
};

struct RankBoard {
  // A weekly board starts again every Monday at 00:00 UTC; the others never do.
  bool weekly = false;
  // At the weekly start every ranked player gets the reward of the first tier that holds, by mail.
  bool rewardMail = false;
  std::vector<RankTier> tiers;
};

// A mail that every new account finds in its mailbox.
struct WelcomeMail {
  std::string sender;
  std::string title;  // with its kind letter, as "i:Welcome"
  std::string text;
  std::string attach;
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
  // What a new account holds: "id:count" entries joined by ",".
  std::string startItems;
  HeartRule heart;
  HeartRule heart2{3, 1800};
  std::vector<SampleAccount> samples;
  std::vector<Coupon> coupons;
  // The PVP rooms players may enter, and the score a player starts from.
  std::vector<std::string> pvpRooms;
  int64_t pvpStartScore = 1000;
  // By board name, which is also the name of the player value that holds the score.
  std::map<std::string, RankBoard, std::less<>> rankBoards;
  std::string rankMailText;
  std::vector<WelcomeMail> welcomeMails;
  int64_t inventoryMax = 30;
  std::string catalogueVersion;
  std::vector<CatalogueRow> catalogue;
  std::map<std::string, std::vector<GachaPrize>, std::less<>> gachas;
  // The packages on sale, each the JSON object that the game reads.
  std::vector<std::string> packages;
  // Player values that read "0" again on each new day (UTC).
  std::vector<std::string> dailyValues;

  const CatalogueRow* FindCatalogue(int32_t uid) const;
  OfferWall offerWall;
};

// Reads the content file; none, with one line in error, when it is missing or malformed.
std::optional<ServerContent> LoadServerContent(const fs::path& file, std::string* error);
// The shipped content: assets/server/content.json.
fs::path DefaultContentFile();

}  // namespace sixfold
