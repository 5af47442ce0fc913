// The items a player holds on the server, one entry for each item id, and what the shop and the gacha
// grant: money, hints or items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/server_core.h"

namespace sixfold {

struct HeldItem {
  int32_t id = 0;
  int64_t count = 0;
};

std::vector<HeldItem> LoadItems(RequestContext& ctx, int64_t account);
// The inventory record: {"max": capacity, "item_list": [{"id", "count"}, ...]}.
std::string InventoryJson(RequestContext& ctx, int64_t account);
// Takes count of an item; false (and nothing taken) when fewer are held.
bool TakeItem(RequestContext& ctx, int64_t account, int32_t id, int64_t count);

// One grant of "id:count" entries joined by ",": the currency rows of the item table (0 gold, 1 gem, 2 heart,
// 3 hint) go to the wallet and the hint value, every other id to the inventory. False, with nothing
// granted, when an entry is malformed or a counter would pass its limit.
bool GrantItems(RequestContext& ctx, int64_t account, std::string_view entries);

}  // namespace sixfold
