/*
 * Keeps each account's item counts in the inventory table and grants goods written as
 * "id:count,id:count". A grant is parsed whole before anything is written; ids 0 to 3 then go to
 * the player's values, higher ids to inventory rows. Taking and granting both read the held count
 * and write back the new one.
 */
#include "server/inventory.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "server/handlers/player_values.h"

namespace sixfold {

namespace {

// Being 64-bit, a sum of two counts up to this limit cannot wrap before it is compared.
constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

struct Entry {
  int32_t id;
  int64_t count;
};

// One malformed entry refuses the whole text, while blank entries are skipped, so an empty text
// gives an empty list.
std::optional<std::vector<Entry>> ParseEntries(std::string_view text) {
  std::vector<Entry> entries;
  for (const std::string& part : Split(text, ',')) {
    if (Trim(part).empty()) continue;
    const std::vector<std::string> pair = Split(part, ':');
    if (pair.size() != 2) return std::nullopt;
    const auto id = ParseInt(pair[0]);
    const auto count = ParseInt64(pair[1]);
    if (!id || !count || *id < 0 || *count <= 0 || *count > kMaxCount) return std::nullopt;
    entries.push_back({*id, *count});
  }
  return entries;
}

int64_t HeldCount(RequestContext& ctx, int64_t account, int32_t id) {
  SQLite::Statement query(ctx.db.Sql(), "SELECT count FROM inventory WHERE account = ? AND id = ?");
  query.bind(1, account);
  query.bind(2, id);
  return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

void SetHeldCount(RequestContext& ctx, int64_t account, int32_t id, int64_t count) {
  // An item that runs out loses its row, so listings show no zero counts.
  if (count <= 0) {
    SQLite::Statement drop(ctx.db.Sql(), "DELETE FROM inventory WHERE account = ? AND id = ?");
    drop.bind(1, account);
    drop.bind(2, id);
    drop.exec();
    return;
  }
  SQLite::Statement set(ctx.db.Sql(), "INSERT OR REPLACE INTO inventory(account, id, count) VALUES(?, ?, ?)");
  set.bind(1, account);
  set.bind(2, id);
  set.bind(3, count);
  set.exec();
}

}  // namespace

std::vector<HeldItem> LoadItems(RequestContext& ctx, int64_t account) {
  SQLite::Statement query(ctx.db.Sql(), "SELECT id, count FROM inventory WHERE account = ? ORDER BY id");
  query.bind(1, account);
  std::vector<HeldItem> items;
  while (query.executeStep()) items.push_back({query.getColumn(0).getInt(), query.getColumn(1).getInt64()});
  return items;
}

std::string InventoryJson(RequestContext& ctx, int64_t account) {
  nlohmann::json list = nlohmann::json::array();
  for (const HeldItem& item : LoadItems(ctx, account))
    list.push_back({{"id", item.id}, {"count", item.count}});
  return nlohmann::json{{"max", ctx.content.inventoryMax}, {"item_list", list}}.dump();
}

// A count of zero or less is refused, since a negative one would add items.
bool TakeItem(RequestContext& ctx, int64_t account, int32_t id, int64_t count) {
  const int64_t held = HeldCount(ctx, account, id);
  if (count <= 0 || held < count) return false;
  SetHeldCount(ctx, account, id, held - count);
  return true;
}

// A refusal partway leaves earlier rows written, so the caller needs a savepoint to roll back to,
// as Purchase has.
bool GrantItems(RequestContext& ctx, int64_t account, std::string_view text) {
  const auto entries = ParseEntries(text);
  if (!entries) return false;
  PlayerValues values(ctx, account);
  for (const Entry& entry : *entries) {
    if (entry.id <= 3) {
      // The id is the index, so "1:50" adds 50 gem; ParseEntries has already refused negative ids.
      static constexpr const char* kCurrency[] = {"gold", "gem", "heart", "hint"};
      int64_t result = 0;
      // Add returns a value only when it refuses.
      if (values.Add(kCurrency[entry.id], entry.count, &result)) return false;
      continue;
    }
    // Read anew for each entry, so "7:2,7:3" adds 5.
    const int64_t held = HeldCount(ctx, account, entry.id);
    if (held + entry.count > kMaxCount) return false;
    SetHeldCount(ctx, account, entry.id, held + entry.count);
  }
  values.Finish();
  return true;
}

}  // namespace sixfold
