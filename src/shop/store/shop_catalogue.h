// What both shops read of the server's catalogue, inventory and packages: the price of a row, the count the
// player holds, the items of a package, the last day of its sale, and an item's row of the "item" table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sixfold {

// The rows of the "item" table that describe the currencies.
enum class TABLE_ITEM_Y { GOLD = 0, GEM = 1, HEART = 2, HINT = 3 };
enum class TABLE_ITEM_X { ID = 0, TYPE = 1, ATLAS = 2, ICON = 3, NAME_ID = 4, DESCRIPTION_ID = 6 };

struct ShopPrice {
  TABLE_ITEM_Y currency = TABLE_ITEM_Y::GEM;
  int32_t amount = 0;
};

// The first of gem, gold and heart whose "buy_" value is 1 or more; none when nothing is asked. A field of
// another type than an integer throws, as the catalogue's types are strict.
std::optional<ShopPrice> PriceOf(const nlohmann::json& record);

// The sum of the counts of the inventory's entries of an item; 0 for an inventory that cannot be read.
int32_t OwnedCount(std::string_view inventoryJson, int32_t uid);

// A package's "data": "id:count" entries joined by ",", commas at both ends and empty entries ignored; the
// first entry of an id wins. Entries without ":" are dropped.
std::vector<std::pair<std::string, std::string>> PackageContents(std::string_view data);

struct SaleEnd {
  int32_t year = 0, month = 0, day = 0, hour = 0;
};
// "yyyy-MM-dd[HH]" exactly; none for any other form or an impossible date.
std::optional<SaleEnd> ParseSaleEnd(std::string_view text);
// The row's label: "MM월 dd일 까지", a line break and "한정 판매 !!", in the player's language.
std::string SaleEndText(const SaleEnd& end);

// One row of the "item" table.
struct ItemInfo {
  std::string type, atlas, icon, name;
};
std::optional<ItemInfo> FindItem(int32_t id);
// The icon of a currency.
ItemInfo CurrencyItem(TABLE_ITEM_Y currency);

}  // namespace sixfold
