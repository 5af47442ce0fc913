#include "shop/store/purchase_price_setter.h"

#include <nlohmann/json.hpp>

#include "base/fresh_state.h"
#include "base/log.h"
#include "platform/files/file_io_manager.h"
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

std::optional<std::vector<PurchasePriceSetter::PriceBox>> PurchasePriceSetter::PriceList;

namespace {

// A member as the text it holds; a number as it is written.
std::string Member(const nlohmann::json& row, const char* name) {
  if (!row.is_object() || !row.contains(name)) return "";
  const auto& v = row.at(name);
  return v.is_string() ? v.get<std::string>() : v.is_null() ? "" : v.dump();
}

}  // namespace

void PurchasePriceSetter::LoadPriceInfo() {
  PriceList.emplace();
  const auto text = FileIOManager::ReadTextFile("InAppPrice", ".json");
  if (!text) {
    LogWarning("InAppPrice: no price file");
    return;
  }
  try {
    for (const auto& row : nlohmann::json::parse(*text))
      PriceList->push_back({Member(row, "Price_KRW"), Member(row, "Price_USD"), Member(row, "Price_TAX"),
                            Member(row, "Price_JPE")});
  } catch (const std::exception& e) {
    LogWarning("InAppPrice: {}", e.what());
  }
}

std::optional<std::string> PurchasePriceSetter::PriceText(int32_t id, int32_t languageColumn) {
  if (!PriceList) LoadPriceInfo();
  if (id < 0 || size_t(id) >= PriceList->size()) return std::nullopt;
  const PriceBox& box = (*PriceList)[size_t(id)];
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
