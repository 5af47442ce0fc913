// The price of one in-app product on a shop label, in the currency of the player's language, from the price
// file "InAppPrice": shown before, and apart from, the store's own product information.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "platform/files/game_table.h"

namespace sixfold {

class PurchasePriceSetter : public Component {
 public:
  SIXFOLD_CONTROLLER(PurchasePriceSetter)
  struct PriceBox {
    std::string KRW, USD, TAX, JPE;
  };

  int32_t Id = -1;  // index into the price list, set by the template

  void Start() override;

  // Reads the price file once per process, one box per row in product order.
  static void LoadPriceInfo();
  // Refuses a table with no row or with a price that is neither a text nor a number.
  static std::optional<std::vector<PriceBox>> ParseTable(std::string_view text, TableProblem& problem);
  // The text for one product in one language column; none for an index outside the list.
  static std::optional<std::string> PriceText(int32_t id, int32_t languageColumn);
  static std::optional<std::vector<PriceBox>> PriceList;
};

}  // namespace sixfold
