/*
 * Reads an account's nickname and level from the database, and queues lines for connected players.
 * Both pushes only add a callback to afterCommit; the receiving sessions are looked up when it
 * runs, and the lines then join ctx.out.
 */
#include "server/handlers/social.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "server/handlers/player_values.h"

namespace sixfold {

std::string NickOf(RequestContext& ctx, int64_t account) {
  SQLite::Statement query(ctx.db.Sql(), "SELECT IFNULL(nick, '') FROM accounts WHERE number = ?");
  query.bind(1, account);
  return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

// The clears are the sum of the chapter counts of "chapter_info"; a text that cannot be read counts none.
int64_t LevelOf(RequestContext& ctx, int64_t account) {
  // With exceptions off, unreadable text gives a discarded value that fails is_object(), so the
  // level is 1.
  const auto info = nlohmann::json::parse(ReadPlainValue(ctx, account, "chapter_info"), nullptr, false);
  int64_t clears = 0;
  if (info.is_object() && info.contains("ChapterInfo") && info["ChapterInfo"].is_array()) {
    for (const auto& chapter : info["ChapterInfo"]) {
      if (!chapter.is_object() || !chapter.contains("Count")) continue;
      const auto& count = chapter["Count"];
      // A count may be text or an integer; negatives add nothing.
      if (count.is_string()) clears += std::max<int64_t>(0, ParseInt64(count.get<std::string>()).value_or(0));
      if (count.is_number_integer()) clears += std::max<int64_t>(0, count.get<int64_t>());
    }
  }
  // Whole tens only: 27 clears give 1 + 2 = 3.
  return 1 + clears / 10;
}

void PushToAccount(RequestContext& ctx, int64_t account, std::string line) {
  // The callback keeps a reference to ctx, so the context must outlive it.
  ctx.afterCommit.push_back([&ctx, account, line = std::move(line)] {
    if (const auto session = ctx.core.SessionOf(account)) ctx.out.push_back({*session, line});
  });
}

void PushToEveryone(RequestContext& ctx, std::string line) {
  ctx.afterCommit.push_back([&ctx, line = std::move(line)] {
    for (const uint64_t session : ctx.core.LoggedInSessions()) ctx.out.push_back({session, line});
  });
}

}  // namespace sixfold
