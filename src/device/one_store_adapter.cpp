#include "device/one_store_adapter.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "device/payment_sheet.h"

namespace sixfold {

OneStoreAdapter::OneStoreAdapter(std::string objectName, Messages messages, bool debug)
    : m_objectName(std::move(objectName)), m_messages(std::move(messages)) {
  LogInfo("ONE store stand-in made for {}", m_objectName);
}

void OneStoreAdapter::Answer(const std::string& method, const std::string& text) {
  auto messages = m_messages;
  StandInLater([messages, method, text] {
    if (messages) messages(method, text);
  });
}

void OneStoreAdapter::Call(const std::string& method, const std::vector<std::string>& args) {
  if (method == "requestProductInfo") {
    nlohmann::json list = nlohmann::json::array();
    for (const Product& p : products)
      list.push_back({{"id", p.id}, {"price", p.price}, {"kind", "consumable"}});
    nlohmann::json answer = {
        {"method", "request_product_info"},
        {"result", {{"code", "0000"}, {"message", "ok"}, {"count", list.size()}, {"product", list}}}};
    Answer("CommandResponse", answer.dump());
  } else if (method == "requestPurchaseHistory") {
    // Only consumables are sold, and a consumed product leaves no history.
    nlohmann::json answer = {
        {"method", "request_purchase_history"},
        {"result",
         {{"code", "0000"}, {"message", "ok"}, {"count", 0}, {"product", nlohmann::json::array()}}}};
    Answer("CommandResponse", answer.dump());
  } else if (method == "requestPayment") {
    const std::string sku = args.size() > 1 ? args[1] : "";
    std::string price;
    for (const Product& p : products)
      if (p.id == sku) price = p.price;
    static int counter = 0;
    const std::string txid = fmt::format("SIM-ONE-{}", ++counter);
    PaymentSheet::Ask(
        "ONE store", sku, price.empty() ? "?" : "\uFFE6 " + price,
        [messages = m_messages, sku, price, txid](SheetAnswer answer) {
          if (!messages) return;
          if (answer != SheetAnswer::Bought) {
            messages("PaymentError", answer == SheetAnswer::Cancelled ? "cancelled" : "declined");
            return;
          }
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
