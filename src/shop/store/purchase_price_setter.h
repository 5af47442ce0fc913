// The price of one in-app product on a shop label, in the currency of the player's language, from the price
// file "InAppPrice": shown before, and apart from, the store's own product information.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.h"

namespace sixfold {

class PurchasePriceSetter : public Component {
 public:
  SIXFOLD_CONTROLLER(PurchasePriceSetter)
  struct PriceBox {
    std::string KRW, USD, TAX, JPE;
  };

  int32_t Id = -1;  // index into the price list, set by the template

  void Start() override;

  // Reads the price file once per process; a missing or malformed file gives an empty list.
  static void LoadPriceInfo();
  // The text for one product in one language column; none for an index outside the list.
  static std::optional<std::string> PriceText(int32_t id, int32_t languageColumn);
  static std::optional<std::vector<PriceBox>> PriceList;
};

}  // namespace sixfold
