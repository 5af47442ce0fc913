// What the ranking screens share: the reward tiers of a board as the server lists them (RANK_INFO), the
// test that makes a tier hold for a rank, the countdown to a board's weekly start, and the look of a
// reward's item.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/dates.h"
#include "engine/math.h"

namespace sixfold {

class MSG_paser;
class GameObject;

enum class REWARD_TYPE : int32_t { PER_UP = 0, POINT_UP = 1, RANK_UP = 2, RANK_DOWN = 3 };

struct reward_obj {
  REWARD_TYPE type = REWARD_TYPE::PER_UP;
  int32_t a_val = 0;
  int32_t item_row = 0;  // the row of the "item" table
  int32_t item_count = 0;
};

// "A% 이내" PER_UP, "A점 이상" POINT_UP, "A위 이내" RANK_UP, "A위 이외" RANK_DOWN; anything else PER_UP.
REWARD_TYPE RewardTypeOf(std::string_view condition);
// Whether the tier holds for rank r and score p on a board of u ranked players.
bool TierHolds(const reward_obj& tier, int64_t r, int64_t p, int64_t u);
// The first tier that holds, in the list's order; none when none does.
const reward_obj* PickTier(const std::vector<reward_obj>& tiers, int64_t r, int64_t p, int64_t u);

// The first reward entry of a tier's text that names a known item: "gold", "gem", "heart" or an id of the
// "item" table. An id the table lacks is logged (as an error when `unknownIsError`) and stepped over.
struct RewardEntry {
  int32_t row = -1;  // -1: no entry named a known item
  int32_t count = 0;
  int32_t lastCount = 0;  // the count of the last entry
};
// The first entry that names a known reward; throws std::invalid_argument on an entry before it whose count
// is no integer.
RewardEntry ReadRewards(std::string_view rewards, bool unknownIsError);

// A RANK_INFO reply: the tiers read before the first one that could not be read, and the reset field.
struct RankInfo {
  std::vector<reward_obj> tiers;
  bool complete = true;
  std::string reset;  // "yyyy-MM-dd-HH" in UTC, or empty
  bool hasReset = false;
};
RankInfo ReadRankInfo(MSG_paser& reply, bool unknownIsError);

// "2d 5h 30m " in English, the units in the player's language: days and hours only when above 0, the minutes
// always; a time passed reads in minutes alone.
std::string ResetCountdownText(std::chrono::seconds left);
// The time left to a reset field; none (logged) when it does not parse.
std::optional<std::chrono::seconds> TimeToReset(std::string_view field, DateTime utcNow);

// The condition of a tier as the tier list shows it.
std::string TierConditionText(std::string_view condition, int32_t a);

// The item of a row of the "item" table: its atlas, sprite, tint and name.
struct ItemLook {
  std::string atlas = "icons", sprite = "gift-fill", name;
  Color tint = Color::White();
};
ItemLook LookOfItemRow(int32_t row);

}  // namespace sixfold
