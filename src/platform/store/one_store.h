// The store of the ONE store edition: payments through the ONE store's adapter. Each payment answer is kept
// on the device until the game server has accepted it, so that a payment whose report failed is reported
// again, without a new payment, at the next purchase of that product. Ownership and restores read the ONE
// store's purchase history.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "device/one_store_adapter.h"
#include "platform/managers.h"

namespace sixfold {

enum class PurchaseHistoryStatus { PH00 = 0, PH01 = 1, PH02 = 2, PH03 = 3 };

class OneStoreIapManager : public Component, public IStoreManager {
 public:
  SIXFOLD_CONTROLLER(OneStoreIapManager)
  static constexpr const char* Key_prefs = "verificationOne";
  // The live instance, made on first use on its own persistent object.
  static OneStoreIapManager* Instance();

  void Awake() override;

  bool IsInitialized() override { return _isInitialized; }
  bool IsLoaded() override { return _isInitialized; }
  bool IsPurchaseEnabled() override { return _isInitialized; }
  void Init() override {}
  void BuyItem(const std::string& productKey, PaymentCallback resultAction) override;
  void Restore(RestoreCallback resultAction, RestoreProductCallback restoreAction) override;
  Task ProcessCheckPurchased(std::string productKey, std::function<void(bool)> completeAction) override;
  std::string GetLocalizedPrice(const std::string& productKey) override;

  // The adapter's messages.
  void PaymentResponse(const std::string& text);
  void PaymentError(const std::string& text);
  void CommandResponse(const std::string& text);
  void CommandError(const std::string& text);
  void Destroy();

 private:
  Task ProcessVerification(std::string text);
  // Reads the history of one product: owned, not owned, or nothing when the history failed.
  void AskOwned(const std::string& sku, std::function<void(std::optional<bool>)> answer);
  void resetPaymentCallBack();
  void resetCallBackObj(bool restoreActionFailCall);

  std::unique_ptr<OneStoreAdapter> iapRequestAdapter;
  bool _isInitialized = false;
  PaymentCallback _resultAction;
  RestoreCallback _resultRestoreAction;
  RestoreProductCallback _restoreAction;
  std::map<std::string, std::string> localLizePrice;
  static inline Weak<OneStoreIapManager> s_instance;
};

}  // namespace sixfold
