// The ONE store's adapter, as a stand-in: methods called by name with positional parameters, answered by
// messages that carry one JSON text, on the main thread and later than the call. A paid non-consumable stays
// in the purchase history (kept in the stored settings, as the store would keep it); a consumable leaves
// none. No money moves.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sixfold {

class OneStoreAdapter {
 public:
  struct Product {
    std::string id;
    std::string price;  // the price text the store shows, in won
    bool consumable = true;
  };
  // The message handler: the method of the receiving object and the one text argument.
  using Messages = std::function<void(const std::string& method, const std::string& text)>;

  // The adapter exists only where there is an activity to hold it.
  static inline bool hasActivity = true;
  // The products registered for the app at the store.
  static inline std::vector<Product> products;

  OneStoreAdapter(std::string objectName, Messages messages, bool debug);
  // "requestProductInfo", "requestPurchaseHistory", "requestPayment" and "exit"; unknown methods are
  // ignored.
  void Call(const std::string& method, const std::vector<std::string>& args);

 private:
  void Answer(const std::string& method, const std::string& text);
  std::string m_objectName;
  Messages m_messages;
};

}  // namespace sixfold
