// The game's platform catalogue: the in-app products with their store ids and prices, the achievement and
// leaderboard templates, and the keys of the payment services, with a look-up table by key for each list.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sixfold {

enum class ProductBuyType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct InAppProductTemplate {
  std::string Name, Key, GoogleSku, AppleSku;
  int32_t PriceKrw = 0;
  int32_t PriceUsd = 0;  // US cents
  std::string Description;
  ProductBuyType Type = ProductBuyType::Consumable;

  const std::string& PlatformSku() const { return GoogleSku; }
  std::string UnknownSku() const { return "Editor_" + GoogleSku; }
  std::string GetMolpayDescription(const std::string& referenceId) const {
    return Description + " (" + referenceId + ")";
  }
};

struct AchievementTemplate {
  std::string Key, GoogleId, GameCenterId;
  int32_t StepCount = 0;
};

struct LeaderboardTemplate {
  std::string Key, GoogleId, GameCenterId;
};

struct GameSettings {
  std::vector<AchievementTemplate> Achievements;
  std::map<std::string, const AchievementTemplate*> AchievementTable;
  std::vector<LeaderboardTemplate> Leaderboards;
  std::map<std::string, const LeaderboardTemplate*> LeaderboardTable;
  std::string OAuthKey;
  std::string Base64EncodedPublicKey;
  // Read by the MolPay store alone; never logged or shown.
  std::string MolPaySecretKey;
  std::string MolPayApplicationCode;
  std::vector<InAppProductTemplate> InAppProducts;
  std::map<std::string, const InAppProductTemplate*> InAppProductTable;

  // Builds the three tables; a key that occurs twice in one list throws. The table entries point into the
  // lists, so the record must not be copied afterwards.
  void Init();
  // A product of the catalogue by its key; throws for a key the catalogue lacks.
  const InAppProductTemplate& Product(const std::string& key) const;
};

}  // namespace sixfold
