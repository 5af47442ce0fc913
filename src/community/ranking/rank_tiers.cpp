/*
 * Turns the server's texts about a ranking board into tiers, and tiers and times into what the
 * screens show. ReadRankInfo reads the reply token by token, using ReadRewards for the reward and
 * RewardTypeOf for the kind of condition; PickTier then searches the resulting list with
 * TierHolds. The helpers throw on bad numbers and ReadRankInfo catches, so a broken reply ends in
 * a shorter list marked incomplete. TimeToReset yields the seconds that ResetCountdownText words.
 */
#include "community/ranking/rank_tiers.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/log.h"
#include "base/text.h"
#include "net/wire/msg_paser.h"
#include "ui/hub/stm.h"
#include "widgets/theme.h"

namespace sixfold {
namespace {

int32_t IntOrThrow(std::string_view text, const char* what) {
  const auto value = ParseInt(Trim(text));
  if (!value) throw std::invalid_argument(fmt::format("{} is no integer: \"{}\"", what, text));
  return *value;
}

}  // namespace

// Only the ending decides; a number in the text is not read, as the threshold comes in a field of
// its own.
REWARD_TYPE RewardTypeOf(std::string_view condition) {
  const std::string_view c = Trim(condition);
  if (EndsWith(c, "점 이상")) return REWARD_TYPE::POINT_UP;
  if (EndsWith(c, "위 이내")) return REWARD_TYPE::RANK_UP;
  if (EndsWith(c, "위 이외")) return REWARD_TYPE::RANK_DOWN;
  return REWARD_TYPE::PER_UP;
}

bool TierHolds(const reward_obj& tier, int64_t r, int64_t p, int64_t u) {
  switch (tier.type) {
    case REWARD_TYPE::POINT_UP: return p >= tier.a_val;
    case REWARD_TYPE::RANK_UP: return r <= tier.a_val;
    case REWARD_TYPE::RANK_DOWN: return r > tier.a_val;
    // Whole percent, rounded down: rank 15 of 200 gives 1500 / 200 = 7 and still holds for a tier
    // of 7. With no ranked players the share counts as 0, which also avoids a division by zero.
    case REWARD_TYPE::PER_UP: return (u == 0 ? 0 : r * 100 / u) <= tier.a_val;
  }
  return false;
}

// Since the first match wins, a narrow tier must stand before a wider one to be reached. The
// pointer leads into `tiers` and is valid only while that vector lives unchanged.
const reward_obj* PickTier(const std::vector<reward_obj>& tiers, int64_t r, int64_t p, int64_t u) {
  for (const reward_obj& tier : tiers)
    if (TierHolds(tier, r, p, u)) return &tier;
  return nullptr;
}

// With "999:3,gem:2" and no item 999 in the table, the walk logs 999 and returns row 1 with count
// 2. Blank entries are skipped, and a text with no known item leaves row at -1 but keeps the last
// count.
RewardEntry ReadRewards(std::string_view rewards, bool unknownIsError) {
  RewardEntry found;
  for (const std::string& entry : Split(rewards, ',')) {
    if (Trim(entry).empty()) continue;
    const std::vector<std::string> parts = Split(entry, ':');
    if (parts.size() < 2) throw std::invalid_argument(fmt::format("a reward without a count: \"{}\"", entry));
    const std::string key(Trim(parts[0]));
    const int32_t count = IntOrThrow(parts[1], "a reward's count");
    found.lastCount = count;
    int32_t row = -1;
    // Ties the three words to the first three rows of the "item" table, whose order must stay as
    // it is.
    if (key == "gold") row = 0;
    if (key == "gem") row = 1;
    if (key == "heart") row = 2;
    if (row < 0 && ParseInt(key)) {
      row = STM::I().Table_FindRow("item", 0, std::to_string(*ParseInt(key)));
      if (row < 0) {
        if (unknownIsError)
          LogError("랭킹 보상: item 테이블에 없는 아이템 {}", key);
        else
          LogWarning("랭킹 보상: item 테이블에 없는 아이템 {}", key);
      }
    }
    // The first entry that names a known reward ends the walk; what follows it is not read.
    if (row >= 0) {
      found.row = row, found.count = count;
      break;
    }
  }
  return found;
}

RankInfo ReadRankInfo(MSG_paser& reply, bool unknownIsError) {
  RankInfo info;
  int32_t n = 0;
  try {
    n = IntOrThrow(reply.NextToken(), "the number of tiers");
  } catch (const std::exception& e) {
    LogWarning("RANK_INFO: {}", e.what());
    info.complete = false;
    return info;
  }
  // Tokens are read by position. A tier that fails may leave some of its own tokens unread, so the
  // next tier could not be found reliably and reading stops there.
  for (int32_t i = 0; i < n; ++i) {
    try {
      if (reply.AtEnd()) throw std::invalid_argument("the reply ends early");
      const std::string condition = reply.NextToken();
      const int32_t a = IntOrThrow(reply.NextToken(), "a tier's number");
      const RewardEntry entry = ReadRewards(reply.NextToken(), unknownIsError);
      reward_obj tier;
      tier.a_val = a;
      if (entry.row >= 0) {
        tier.type = RewardTypeOf(condition);
        tier.item_row = entry.row;
        tier.item_count = entry.count;
      } else {
        tier.type = REWARD_TYPE::PER_UP;
        tier.item_row = 0;
        tier.item_count = entry.lastCount;
      }
      info.tiers.push_back(tier);
    } catch (const std::exception& e) {
      LogWarning("RANK_INFO [{}]: {}", i, e.what());
      info.complete = false;
      return info;
    }
  }
  // Reached only when all tiers were read; the field itself may still be empty.
  info.hasReset = true;
  info.reset = reply.NextToken();
  return info;
}

std::string ResetCountdownText(std::chrono::seconds left) {
  // Each part in the player's language ("{0}d" in English), followed by a blank.
  const auto part = [](const char* unit, int64_t n) {
    return ReplaceAll(STM::I().Trans(unit), "{0}", std::to_string(n)) + " ";
  };
  const int64_t s = left.count();
  // Division rounds toward zero: 150 seconds past gives -2 minutes.
  if (s < 0) return part("{0}분", s / 60);
  // For 192600 seconds: 2 days, 53 % 24 = 5 hours, 3210 % 60 = 30 minutes.
  const int64_t days = s / 86400, hours = s / 3600 % 24, minutes = s / 60 % 60;
  std::string text;
  if (days > 0) text += part("{0}일", days);
  if (hours > 0) text += part("{0}시간", hours);
  return text + part("{0}분", minutes);
}

std::optional<std::chrono::seconds> TimeToReset(std::string_view field, DateTime utcNow) {
  const std::vector<std::string> parts = Split(field, '-');
  std::vector<int> numbers;
  for (const std::string& p : parts)
    if (const auto v = ParseInt(p)) numbers.push_back(*v);
  // Comparing both sizes catches a wrong number of parts as well as a part that is no number. An
  // empty field ends here too.
  if (parts.size() != 4 || numbers.size() != 4 || numbers[1] < 1 || numbers[1] > 12 || numbers[2] < 1 ||
      numbers[2] > 31 || numbers[3] < 0 || numbers[3] > 23) {
    LogWarning("랭킹 초기화가 없는 영구테이블:{}", field);
    return std::nullopt;
  }
  const DateTime reset = DateTime::FromParts(numbers[0], numbers[1], numbers[2], numbers[3]);
  // Negative once the reset has passed.
  return std::chrono::seconds(int64_t(reset.SecondsSince(utcNow)));
}

std::string TierConditionText(std::string_view condition, int32_t a) {
  switch (RewardTypeOf(condition)) {
    case REWARD_TYPE::POINT_UP: return fmt::format("{} Score Higher", a);
    case REWARD_TYPE::RANK_UP: return fmt::format("{} Rank Higher", a);
    case REWARD_TYPE::RANK_DOWN: return fmt::format("{} Rank Lower", a);
    case REWARD_TYPE::PER_UP: break;
  }
  return fmt::format("In the {}% Rank", a);
}

ItemLook LookOfItemRow(int32_t row) {
  STM& hub = STM::I();
  ItemLook look;
  const std::string atlas = hub.Table_Text("item", 2, row), sprite = hub.Table_Text("item", 3, row);
  // Taken only as a pair, so a row lacking either keeps the default gift from "icons" instead of a
  // sprite looked up in the wrong atlas.
  if (!atlas.empty() && !sprite.empty()) look.atlas = atlas, look.sprite = sprite;
  look.name = hub.Trans(hub.Table_Text("item", 4, row));
  static const Color kTints[] = {theme::kPieces[3], theme::kPieces[1], theme::kPieces[0], theme::kPieces[2]};
  look.tint = row >= 0 && row < 4 ? kTints[row] : theme::kPieces[5];
  return look;
}

}  // namespace sixfold
