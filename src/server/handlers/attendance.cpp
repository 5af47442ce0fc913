// The daily login reward. "login_reward" names the calendar slot of the player's current day, counted from 0;
// the first login of a day later than the last one paid moves it on by one (back to 0 after the last slot)
// and grants that slot's goods. Days are UTC days of the server's clock, which the player may set back: a
// day at or before the last one paid grants nothing and leaves the calendar as it stands.
#include "base/log.h"
#include "base/text.h"
#include "server/handlers/handlers.h"
#include "server/handlers/player_values.h"

namespace sixfold {

namespace {

constexpr int64_t kDaySeconds = 86400;

// The goods of the slot: "gold:100" of the pair whose day token is "Lo" and the slot. "" when none.
std::string GoodsOfSlot(const std::vector<std::string>& loginGoods, int64_t slot) {
  const std::string token = "Lo" + std::to_string(slot);
  for (size_t i = 1; i + 1 < loginGoods.size(); i += 2)
    if (loginGoods[i] == token) return loginGoods[i + 1];
  return "";
}

void Grant(PlayerValues& values, const std::string& goods) {
  const std::vector<std::string> parts = Split(goods, ':');
  const auto count = parts.size() == 2 ? ParseInt64(parts[1]) : std::nullopt;
  if (!count || *count <= 0) return LogWarning("attendance: goods {} cannot be granted", goods);
  static const char* const kCounters[] = {"gold", "gem", "hint", "heart", "heart2"};
  for (const char* counter : kCounters) {
    if (parts[0] != counter) continue;
    int64_t ignored = 0;
    if (values.Add(counter, *count, &ignored)) LogWarning("attendance: {} refused", goods);
    return;
  }
  LogWarning("attendance: {} is no currency; the calendar grants currencies only", goods);
}

}  // namespace

void MarkAttendance(RequestContext& ctx, int64_t account) {
  const auto goods = ctx.content.publicValues.find("login_goods");
  if (goods == ctx.content.publicValues.end() || goods->second.empty()) return;
  const int64_t slots = ParseInt64(goods->second[0]).value_or(0);
  if (slots <= 0) return;
  const int64_t today = ctx.now / kDaySeconds;
  const auto lastDay = ParseInt64(ReadPlainValue(ctx, account, "login_day"));
  if (lastDay && today <= *lastDay) return;
  int64_t slot = std::max<int64_t>(0, ParseInt64(ReadPlainValue(ctx, account, "login_reward")).value_or(0));
  if (lastDay) ++slot;
  if (slot >= slots) slot = 0;
  PlayerValues values(ctx, account);
  Grant(values, GoodsOfSlot(goods->second, slot));
  values.Finish();
  WritePlainValue(ctx, account, "login_reward", std::to_string(slot));
  WritePlainValue(ctx, account, "login_day", std::to_string(today));
}

}  // namespace sixfold
