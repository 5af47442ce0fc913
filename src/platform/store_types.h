// What every store of the game speaks: the records of a purchase, a restore and its end, and the operations
// of a store. The game reaches them through StoreManager (G::Store()), never a store directly.
#pragma once

#include <functional>
#include <string>

#include "engine/task.h"

namespace sixfold {

// The answer of one purchase.
struct PaymentResult {
  bool IsSuccess = false;           // paid and accepted by the server, or already owned
  bool IsAlreadyPurchased = false;  // owned before; no payment was made
  std::string InAppProductKey;
  std::string Message;
  bool IsPending = false;  // paid, with the server's verdict not in yet: it is credited once that comes
};

// One restored product.
struct RestoreProductParam {
  bool IsSuccess = false;
  std::string Message;
  std::string InAppProductKey;
};

// The end of one restore run.
struct StoreRestoreResult {
  bool IsSuccess = false;
};

using PaymentCallback = std::function<void(PaymentResult)>;
using RestoreCallback = std::function<void(StoreRestoreResult)>;
using RestoreProductCallback = std::function<void(RestoreProductParam)>;

class IStoreManager {
 public:
  virtual ~IStoreManager() = default;
  virtual bool IsInitialized() = 0;
  virtual bool IsLoaded() = 0;
  virtual bool IsPurchaseEnabled() = 0;
  virtual void Init() = 0;
  // Answers once through the callback, which may be absent.
  virtual void BuyItem(const std::string& productKey, PaymentCallback resultAction) = 0;
  virtual void Restore(RestoreCallback resultAction, RestoreProductCallback restoreAction) = 0;
  virtual Task ProcessCheckPurchased(std::string productKey, std::function<void(bool)> completeAction) = 0;
  virtual std::string GetLocalizedPrice(const std::string& productKey) = 0;
};

}  // namespace sixfold
