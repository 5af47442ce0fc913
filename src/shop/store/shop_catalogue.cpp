/*
 * Turns the server's JSON and text fields, and rows of the "item" table, into plain values for the
 * shops. The functions keep no state and differ in how they take bad input: PriceOf throws,
 * OwnedCount falls back to 0, PackageContents drops the entry, and ParseSaleEnd and FindItem
 * return none. Callers of PriceOf therefore need a try block around it.
 */
#include "shop/store/shop_catalogue.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "ui/hub/stm.h"

namespace sixfold {

namespace {

// A missing field counts as 0, but one that is present as null, text or a fraction throws.
int32_t BuyValue(const nlohmann::json& record, const char* name) {
  const auto found = record.find(name);
  if (found == record.end()) return 0;
  if (!found->is_number_integer()) throw std::runtime_error(fmt::format("\"{}\" is not an integer", name));
  return found->get<int32_t>();
}

// Accepts digits alone, so signs and blanks are refused. No more than four are read here, which
// cannot overflow. In "2030-03-09[18]", from 5 with count 2 gives 3.
std::optional<int32_t> Digits(std::string_view text, size_t from, size_t count) {
  if (from + count > text.size()) return std::nullopt;
  int32_t value = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// 2000 is a leap year through the last test; 1900 is not.
bool IsLeap(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must already be within 1 to 12, as it indexes the table.
int32_t DaysIn(int32_t year, int32_t month) {
  static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

// Stops at the first price found, so later fields are not even checked: "buy_gem" 5 beside a
// malformed "buy_gold" gives 5 gems. Zero and negative values fall through to the next currency.
std::optional<ShopPrice> PriceOf(const nlohmann::json& record) {
  if (const int32_t gem = BuyValue(record, "buy_gem"); gem >= 1) return ShopPrice{TABLE_ITEM_Y::GEM, gem};
  if (const int32_t gold = BuyValue(record, "buy_gold"); gold >= 1)
    return ShopPrice{TABLE_ITEM_Y::GOLD, gold};
  if (const int32_t heart = BuyValue(record, "buy_heart"); heart >= 1)
    return ShopPrice{TABLE_ITEM_Y::HEART, heart};
  return std::nullopt;
}

int32_t OwnedCount(std::string_view inventoryJson, int32_t uid) {
  // With exceptions switched off, unreadable text yields a discarded value, which is not an object
  // and so gives 0.
  const auto record = nlohmann::json::parse(inventoryJson, nullptr, false);
  if (!record.is_object()) return 0;
  const auto list = record.find("item_list");
  if (list == record.end() || !list->is_array()) return 0;
  int64_t sum = 0;
  for (const auto& entry : *list) {
    // A missing "id" is compared as null, which equals no number. Entries of the same item add up:
    // counts of 3 and 4 give 7.
    if (!entry.is_object() || entry.value("id", nlohmann::json()) != uid) continue;
    const auto count = entry.find("count");
    if (count != entry.end() && count->is_number_integer()) sum += count->get<int64_t>();
  }
  // Summed in 64 bits and then clamped, so large counts end at INT32_MAX instead of wrapping, and
  // a negative total becomes 0.
  return int32_t(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

std::vector<std::pair<std::string, std::string>> PackageContents(std::string_view data) {
  std::vector<std::pair<std::string, std::string>> contents;
  // Order is kept and counts stay text. ",1:100, 3:5,1:7," gives 1 with "100" and 3 with "5"; the
  // second entry for 1 is dropped.
  for (const std::string& part : Split(data, ',')) {
    const std::string entry(Trim(part));
    const size_t colon = entry.find(':');
    if (entry.empty() || colon == std::string::npos) continue;
    std::string id(Trim(entry.substr(0, colon)));
    std::string count(Trim(entry.substr(colon + 1)));
    const bool listed =
        std::any_of(contents.begin(), contents.end(), [&](const auto& c) { return c.first == id; });
    if (!listed) contents.emplace_back(std::move(id), std::move(count));
  }
  return contents;
}

std::optional<SaleEnd> ParseSaleEnd(std::string_view text) {
  // The length is tested first, which makes the fixed positions after it valid to read.
  if (text.size() != 14 || text[4] != '-' || text[7] != '-' || text[10] != '[' || text[13] != ']')
    return std::nullopt;
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2),
             hour = Digits(text, 11, 2);
  // Relies on short-circuiting: the values are read only once present, and DaysIn is reached only
  // with a valid month. "2030-02-29[10]" fails, as that February has 28 days.
  if (!year || !month || !day || !hour || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysIn(*year, *month) || *hour > 23)
    return std::nullopt;
  return SaleEnd{*year, *month, *day, *hour};
}

std::string SaleEndText(const SaleEnd& end) {
  STM& stm = STM::I();
  // The placeholders are filled in after translation, so a language may put day and month in its
  // own order. March 9 gives "03" and "09"; year and hour are not shown.
  std::string date = stm.Trans("{M}월 {D}일 까지");
  date = ReplaceAll(ReplaceAll(date, "{M}", fmt::format("{:02}", end.month)), "{D}",
                    fmt::format("{:02}", end.day));
  return date + "\r\n" + stm.Trans("한정 판매 !!");
}

std::optional<ItemInfo> FindItem(int32_t id) {
  STM& stm = STM::I();
  const int32_t row = stm.Table_FindRow("item", int(TABLE_ITEM_X::ID), std::to_string(id));
  if (row < 0) return std::nullopt;
  const auto cell = [&](TABLE_ITEM_X x) { return stm.Table_Text("item", int(x), row); };
  return ItemInfo{cell(TABLE_ITEM_X::TYPE), cell(TABLE_ITEM_X::ATLAS), cell(TABLE_ITEM_X::ICON),
                  cell(TABLE_ITEM_X::NAME_ID)};
}

ItemInfo CurrencyItem(TABLE_ITEM_Y currency) {
  if (auto item = FindItem(int32_t(currency))) return *item;
  // Used when the table has no row for the currency. The order must follow the values of
  // TABLE_ITEM_Y: GEM is 1 and gets "star-fill".
  static constexpr const char* kIcons[] = {"coin", "star-fill", "heart-fill", "lightbulb-fill"};
  return {"", "icons", kIcons[int(currency)], ""};
}

}  // namespace sixfold
