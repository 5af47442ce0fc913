// The phone's in-app billing, as a stand-in: products, purchases with the server's verification, restores.
// Its events come on the main thread, later than the call. Every purchase asks for verification. A paid
// purchase stays unfinished (kept in the stored settings, as the phone's store keeps it) until the game
// finishes it, and every restore hands it back until then; one the game refuses is refunded. A finished
// consumable is gone, while a finished non-consumable is owned from then on and comes back in every restore.
// No money moves.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sixfold {

struct BillingProduct {
  std::string productId;
  std::string localizedPrice;
  bool consumable = true;
};

struct BillingTransaction {
  enum State { Purchased = 0, Failed = 1, Restored = 2, Refunded = 3 };
  enum Verification { NotChecked = 0, Success = 1, VerificationFailed = 2 };
  std::string productId;
  State transactionState = Purchased;
  Verification verificationState = NotChecked;
  std::string transactionId, receipt, purchaseData;
  std::optional<std::string> error;
};

class BillingService {
 public:
  struct Events {
    std::function<void(std::vector<BillingProduct>, std::optional<std::string> error)> productsReceived;
    std::function<void(BillingTransaction)> verificationRequested;
    std::function<void(std::optional<BillingTransaction>)> transactionFinished;
    std::function<void(std::vector<BillingTransaction>, std::optional<std::string> error)> restoreFinished;
  };
  static Events& Handlers();
  // The plug-in's own billing settings: the products it asks the store for.
  static void Configure(std::vector<BillingProduct> products);
  static bool IsAvailable() { return true; }
  static void RequestProducts();
  static bool IsPurchased(const std::string& productId);
  static void Buy(const std::string& productId);
  static void Restore();
  // The game's verdict on the transaction that asked for verification: refused, the purchase is refunded.
  static void SetVerificationResult(bool ok);
  // The game has no verdict yet: the transaction ends without one and its purchase stays unfinished.
  static void LeaveUnverified();
  // The game has delivered the purchase: a consumable is consumed, a non-consumable owned. False when the
  // purchase was not unfinished (finished before, refunded, or never paid).
  static bool Finish(const std::string& transactionId);
  // The game refuses an unfinished purchase for good: it is refunded.
  static void Refund(const std::string& transactionId);

  // For tests: the products request fails once with this text.
  static inline std::optional<std::string> failNextProducts;
};

}  // namespace sixfold
