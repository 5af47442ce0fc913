/*
 * Puts a product's price on the label it is attached to. Start asks PriceText for the text in the
 * player's language, and the first such call loads the price table into the shared PriceList,
 * which later calls reuse.
 */
#include "shop/store/purchase_price_setter.h"

#include "base/fresh_state.h"
#include "base/log.h"
#include "platform/files/table_reader.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(PurchasePriceSetter::PriceList);
  return true;
}();
}  // namespace

// Starts without a value, which is what tells PriceText to load. An empty optional is
// constant-initialized, so it is ready when kFreshValues above registers it.
std::optional<std::vector<PurchasePriceSetter::PriceBox>> PurchasePriceSetter::PriceList;

std::optional<std::vector<PurchasePriceSetter::PriceBox>> PurchasePriceSetter::ParseTable(
    std::string_view text, TableProblem& problem) {
  auto table = ReadEachRow<PriceBox>(text, problem, [&](const TableRow& row, PriceBox& box, const auto&) {
    box = {row.Text("Price_KRW", problem), row.Text("Price_USD", problem), row.Text("Price_TAX", problem),
           row.Text("Price_JPE", problem)};
  });
  // Without this, an empty table would count as loaded and each product would silently keep its
  // template text.
  if (table && table->empty()) {
    problem = {0, "there is no row"};
    return std::nullopt;
  }
  return table;
}

void PurchasePriceSetter::LoadPriceInfo() {
  PriceList = LoadGameTable<std::vector<PriceBox>>("InAppPrice", &PurchasePriceSetter::ParseTable);
}

std::optional<std::string> PurchasePriceSetter::PriceText(int32_t id, int32_t languageColumn) {
  if (!PriceList) LoadPriceInfo();
  if (id < 0 || size_t(id) >= PriceList->size()) return std::nullopt;
  const PriceBox& box = (*PriceList)[size_t(id)];
  // Korean and Japanese have their own columns; any other language gets dollars. A KRW of "1000"
  // becomes "1000원".
  if (languageColumn == int32_t(TABLE_LANG_X::KO)) return box.KRW + "원";
  if (languageColumn == int32_t(TABLE_LANG_X::JA)) return box.JPE + "円";
  return "$ " + box.USD;
}

void PurchasePriceSetter::Start() {
  const auto text = PriceText(Id, STM::I().Lang_X());
  if (!text) return;  // the template's text stays
  if (auto* label = gameObject()->GetComponent<Label>()) label->SetText(*text);
}

}  // namespace sixfold
