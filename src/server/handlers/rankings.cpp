// The ranking boards: their reward tiers, a page of a board with the player's own line, and the weekly start
// that sends last week's rewards by mail and clears the weekly scores.
#include <fmt/format.h>

#include "base/dates.h"
#include "base/text.h"
#include "server/handlers/handlers.h"
#include "server/handlers/player_values.h"

namespace sixfold {

namespace {

constexpr int64_t kDay = 24 * 3600;
constexpr int64_t kWeekSeconds = 7 * kDay;
// 1970-01-01 was a Thursday; weeks start on Monday 00:00 UTC.
constexpr int64_t kFirstMonday = 4 * kDay;
constexpr int64_t kMaxPage = 100;

int64_t WeekIndex(int64_t now) {
  const int64_t since = now - kFirstMonday;
  return since >= 0 ? since / kWeekSeconds : (since - kWeekSeconds + 1) / kWeekSeconds;
}

// "yyyy-MM-dd-HH" in UTC of the next weekly start.
std::string NextWeekText(int64_t now) {
  const int64_t start = kFirstMonday + (WeekIndex(now) + 1) * kWeekSeconds;
  const DateTime t = DateTime::FromParts(1970, 1, 1).AddSeconds(double(start));
  return fmt::format("{:04}-{:02}-{:02}-{:02}", t.Year(), t.Month(), t.Day(), t.Hour());
}

struct Ranked {
  int64_t account = 0;
  int64_t score = 0;
  std::string nick;
};

// Every player with a score above 0 on the board, best first; equal scores by the older account.
std::vector<Ranked> Standings(RequestContext& ctx, std::string_view board, int64_t first, int64_t count) {
  SQLite::Statement query(ctx.db.Sql(),
                          "SELECT v.account, CAST(v.value AS INTEGER) AS s, IFNULL(a.nick, '') "
                          "FROM player_values v JOIN accounts a ON a.number = v.account "
                          "WHERE v.name = ? AND CAST(v.value AS INTEGER) > 0 "
                          "ORDER BY s DESC, v.account ASC LIMIT ? OFFSET ?");
  query.bind(1, std::string(board));
  query.bind(2, count);
  query.bind(3, first);
  std::vector<Ranked> rows;
  while (query.executeStep())
    rows.push_back(
        {query.getColumn(0).getInt64(), query.getColumn(1).getInt64(), query.getColumn(2).getString()});
  return rows;
}

int64_t RankedCount(RequestContext& ctx, std::string_view board) {
  SQLite::Statement query(ctx.db.Sql(),
                          "SELECT COUNT(*) FROM player_values WHERE name = ? AND CAST(value AS INTEGER) > 0");
  query.bind(1, std::string(board));
  query.executeStep();
  return query.getColumn(0).getInt64();
}

int64_t ScoreOf(RequestContext& ctx, int64_t account, std::string_view board) {
  return ParseInt64(ReadPlainValue(ctx, account, board)).value_or(0);
}

// A player's rank: the place among the ranked players, or one past them for a player without points.
int64_t RankOf(RequestContext& ctx, int64_t account, std::string_view board, int64_t score, int64_t users) {
  if (score <= 0) return users + 1;
  SQLite::Statement query(ctx.db.Sql(),
                          "SELECT COUNT(*) FROM player_values WHERE name = ? AND "
                          "(CAST(value AS INTEGER) > ? OR (CAST(value AS INTEGER) = ? AND account < ?))");
  query.bind(1, std::string(board));
  query.bind(2, score);
  query.bind(3, score);
  query.bind(4, account);
  query.executeStep();
  return 1 + query.getColumn(0).getInt64();
}

// Whether a tier holds for rank r and score p on a board of u ranked players; the game reads the tiers the
// same way.
bool Holds(const RankTier& tier, int64_t r, int64_t p, int64_t u) {
  const std::string& c = tier.condition;
  if (c.find("점 이상") != std::string::npos) return p >= tier.a;
  if (c.find("위 이내") != std::string::npos) return r <= tier.a;
  if (c.find("위 이외") != std::string::npos) return r > tier.a;
  return (u == 0 ? 0 : r * 100 / u) <= tier.a;
}

// The gems of a reward text, else the count of its last entry.
int64_t RewardGems(std::string_view reward) {
  int64_t last = 0;
  for (const std::string& entry : Split(reward, ',')) {
    const std::vector<std::string> parts = Split(entry, ':');
    if (parts.size() < 2) continue;
    const int64_t count = ParseInt64(Trim(parts[1])).value_or(0);
    if (Trim(parts[0]) == "gem") return count;
    last = count;
  }
  return last;
}

const RankBoard* BoardOf(const RequestContext& ctx, std::string_view name) {
  const auto it = ctx.content.rankBoards.find(name);
  return it == ctx.content.rankBoards.end() ? nullptr : &it->second;
}

// "rank_msg": board. The number of tiers, each tier's condition, number and rewards, then the next weekly
// start, or nothing for a board that never starts again.
Answer Info(RequestContext& ctx) {
  const RankBoard* board = BoardOf(ctx, ctx.Arg(0));
  if (!board) return Answer::Result(ServerCode::InvalidValue);
  ctx.reply.Int(int64_t(board->tiers.size()));
  for (const RankTier& tier : board->tiers) ctx.reply.Text(tier.condition).Int(tier.a).Text(tier.reward);
  ctx.reply.Text(board->weekly ? NextWeekText(ctx.now) : "");
  return Answer::Ok();
}

// "rank_my": board, first, count. "rank:score" of the player, the number of ranked players, the number of
// rows, then each row's nickname and score.
Answer My(RequestContext& ctx) {
  const std::string_view name = ctx.Arg(0);
  if (!BoardOf(ctx, name)) return Answer::Result(ServerCode::InvalidValue);
  const int64_t first = std::max<int64_t>(0, ParseInt64(ctx.Arg(1)).value_or(0));
  const int64_t count = std::clamp<int64_t>(ParseInt64(ctx.Arg(2)).value_or(20), 0, kMaxPage);
  const int64_t users = RankedCount(ctx, name);
  const int64_t score = std::max<int64_t>(0, ScoreOf(ctx, ctx.Account(), name));
  ctx.reply.Text(fmt::format("{}:{}", RankOf(ctx, ctx.Account(), name, score, users), score)).Int(users);
  const std::vector<Ranked> rows = Standings(ctx, name, first, count);
  ctx.reply.Int(int64_t(rows.size()));
  for (const Ranked& row : rows) ctx.reply.Text(row.nick).Int(row.score);
  return Answer::Ok();
}

// The reward mails of one weekly board, from the standings of the week that ended.
void SendRewards(RequestContext& ctx, std::string_view name, const RankBoard& board) {
  const std::vector<Ranked> all = Standings(ctx, name, 0, -1);
  const int64_t users = int64_t(all.size());
  for (int64_t i = 0; i < users; ++i) {
    const Ranked& player = all[size_t(i)];
    for (const RankTier& tier : board.tiers) {
      if (!Holds(tier, i + 1, player.score, users)) continue;
      // The game reads the reward as the value of the last entry; the key is none the mailbox grants, so
      // that the reward is received once, on the ranking page.
      const std::string attach = fmt::format("rank:{},week_gem:{}", i + 1, RewardGems(tier.reward));
      PutMail(ctx, player.account, "", "Sixfold", kRankMailTitle, ctx.content.rankMailText, attach);
      break;
    }
  }
}

}  // namespace

void StartWeekIfDue(RequestContext& ctx) {
  const int64_t week = WeekIndex(ctx.now);
  SQLite::Statement stored(ctx.db.Sql(), "SELECT value FROM server_state WHERE name = 'week'");
  const bool known = stored.executeStep();
  const int64_t last = known ? stored.getColumn(0).getInt64() : week;
  if (known && last >= week) return;
  if (known)
    for (const auto& [name, board] : ctx.content.rankBoards) {
      if (!board.weekly) continue;
      if (board.rewardMail) SendRewards(ctx, name, board);
      SQLite::Statement clear(ctx.db.Sql(), "DELETE FROM player_values WHERE name = ?");
      clear.bind(1, name);
      clear.exec();
    }
  SQLite::Statement set(ctx.db.Sql(), "INSERT OR REPLACE INTO server_state(name, value) VALUES('week', ?)");
  set.bind(1, week);
  set.exec();
}

void AddRankHandlers(HandlerTable& table) {
  table["rank_msg"] = {Info, true};
  table["rank_my"] = {My, true};
}

}  // namespace sixfold
