/*
 * Takes the store's requests by name and answers through the message handler with JSON text.
 * Product and history requests are answered later from the product list and the stored ids, while
 * a payment waits for the sheet. A confirmed payment for a non-consumable is added to the stored
 * ids, which is what later history requests report.
 */
#include "device/one_store_adapter.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "device/payment_sheet.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(OneStoreAdapter::hasActivity, OneStoreAdapter::products);
  return true;
}();
}  // namespace

namespace {

// The paid non-consumables, by product id, joined by ",".
constexpr const char* kOwnedKey = "Phone.OneStore.Owned";

// Keeps the order of purchase. Empty pieces are skipped, so an empty store gives an empty list.
std::vector<std::string> Owned() {
  std::vector<std::string> owned;
  for (const std::string& id : Split(SettingsStore::Current().GetString(kOwnedKey, ""), ','))
    if (!id.empty()) owned.push_back(id);
  return owned;
}

// Consumables are left out, so they can be bought again and never show in the history. An id that
// is not in the product list is recorded like a non-consumable, and one already owned is not added
// twice.
void Own(const std::string& id) {
  for (const auto& p : OneStoreAdapter::products)
    if (p.id == id && p.consumable) return;
  std::vector<std::string> owned = Owned();
  if (std::find(owned.begin(), owned.end(), id) != owned.end()) return;
  owned.push_back(id);
  SettingsStore::Current().Set(kOwnedKey, Join(owned, ","));
}

}  // namespace

OneStoreAdapter::OneStoreAdapter(std::string objectName, Messages messages, bool debug)
    : m_objectName(std::move(objectName)), m_messages(std::move(messages)) {
  LogInfo("ONE store stand-in made for {}", m_objectName);
}

void OneStoreAdapter::Answer(const std::string& method, const std::string& text) {
  // The answer runs after this call, so it takes a copy of the handler and does not depend on the
  // adapter still being there.
  auto messages = m_messages;
  StandInLater([messages, method, text] {
    if (messages) messages(method, text);
  });
}

// The position of the arguments depends on the method: the product ids of a history request start
// at index 2, while a payment has its product at index 1. Other method names do nothing and send
// no answer.
void OneStoreAdapter::Call(const std::string& method, const std::vector<std::string>& args) {
  if (method == "requestProductInfo") {
    nlohmann::json list = nlohmann::json::array();
    for (const Product& p : products)
      list.push_back(
          {{"id", p.id}, {"price", p.price}, {"kind", p.consumable ? "consumable" : "non-consumable"}});
    nlohmann::json answer = {
        {"method", "request_product_info"},
        {"result", {{"code", "0000"}, {"message", "ok"}, {"count", list.size()}, {"product", list}}}};
    Answer("CommandResponse", answer.dump());
  } else if (method == "requestPurchaseHistory") {
    // The asked-for products that are owned: a consumed product leaves no history.
    nlohmann::json list = nlohmann::json::array();
    // Read once before the loop, so all ids are checked against the same state.
    const std::vector<std::string> owned = Owned();
    for (size_t i = 2; i < args.size(); ++i)
      if (std::find(owned.begin(), owned.end(), args[i]) != owned.end())
        list.push_back({{"id", args[i]}, {"kind", "non-consumable"}, {"status", {{"code", "PH00"}}}});
    nlohmann::json answer = {
        {"method", "request_purchase_history"},
        {"result", {{"code", "0000"}, {"message", "ok"}, {"count", list.size()}, {"product", list}}}};
    Answer("CommandResponse", answer.dump());
  } else if (method == "requestPayment") {
    const std::string sku = args.size() > 1 ? args[1] : "";
    // Stays empty for an unknown product; the sheet then shows "?" and the result carries price 0.
    std::string price;
    for (const Product& p : products)
      if (p.id == sku) price = p.price;
    // Made before the sheet opens; a confirmed payment carries it both as txid and inside the
    // receipt.
    const std::string txid = PaymentSheet::NewOrderId("SIM-ONE");
    PaymentSheet::Ask(
        "ONE store", sku, price.empty() ? "?" : "\uFFE6 " + price,
        [messages = m_messages, sku, price, txid](SheetAnswer answer) {
          if (!messages) return;
          // Any answer other than Bought ends here with nothing recorded. Only Cancelled is
          // reported as "cancelled"; the rest count as "declined".
          if (answer != SheetAnswer::Bought) {
            messages("PaymentError", answer == SheetAnswer::Cancelled ? "cancelled" : "declined");
            return;
          }
          // Recorded before the response is sent, so a handler that asks for the history at once
          // finds the purchase.
          Own(sku);
          // The list holds the price as display text but the response needs a number, so only the
          // digits are kept: "1,200" gives 1200.
          std::string digits;
          for (char c : price)
            if (c >= '0' && c <= '9') digits += c;
          nlohmann::json result = {
              {"result",
               {{"code", "0000"},
                {"message", "ok"},
                {"receipt", "simulated-receipt-" + txid},
                {"txid", txid},
                {"product", {{{"id", sku}, {"price", digits.empty() ? 0 : std::stoi(digits)}}}}}}};
          messages("PaymentResponse", result.dump());
        });
  }
}

}  // namespace sixfold
