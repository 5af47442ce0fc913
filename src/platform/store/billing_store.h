// The store of most editions: the phone's in-app billing, with every payment checked by the game server
// through the pay log. Restores ask the server, product by product, whether it has recorded them.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "device/billing_service.h"
#include "platform/game_settings.h"
#include "platform/managers.h"
#include "platform/store/pay_log.h"

namespace sixfold {

class BillingStoreManager : public IStoreManager {
 public:
  explicit BillingStoreManager(StoreManager& host) : m_host(host) {}
  ~BillingStoreManager() override;

  bool IsInitialized() override { return _isInitialized; }
  bool IsLoaded() override { return _isLoaded; }
  bool IsPurchaseEnabled() override { return BillingService::IsAvailable(); }
  void Init() override;
  void BuyItem(const std::string& productKey, PaymentCallback resultAction) override;
  void Restore(RestoreCallback resultAction, RestoreProductCallback restoreAction) override;
  Task ProcessCheckPurchased(std::string productKey, std::function<void(bool)> completeAction) override;
  std::string GetLocalizedPrice(const std::string& productKey) override;

  void RequestBillingProducts();
  bool CheckPurchased(const std::string& productKey);
  void OnDidFinishProductsRequest(std::vector<BillingProduct> products, std::optional<std::string> error);
  void OnDidRequestPurchaseVerification(BillingTransaction transaction);
  void OnDidFinishTransaction(std::optional<BillingTransaction> transaction);
  void OnDidFinishRestoringPurchases(std::vector<BillingTransaction> transactions,
                                     std::optional<std::string> error);

 private:
  Task ProcessVerification(BillingTransaction transaction, std::function<void(bool)> resultAction);
  // The check of a purchase the service asks to verify; without a verdict in time, the buyer is told that
  // it is not confirmed yet and the verdict is awaited longer.
  Task ProcessPurchaseVerification(BillingTransaction transaction);
  Task ProcessRestore(std::vector<BillingTransaction> transactions);
  // An unfinished purchase that a restore handed back: logged again (the server answers a log it holds as
  // before) and finished once accepted.
  Task ProcessUnfinished(BillingTransaction transaction, const InAppProductTemplate* product);
  PayLogRequest LogOf(const BillingTransaction& transaction, const InAppProductTemplate& product) const;
  // Finishes an accepted purchase with the service; false when it was finished before (delivered once).
  bool Finish(const BillingTransaction& transaction, const InAppProductTemplate& product);
  void InvokePaymentResultAction(const std::optional<BillingTransaction>& transaction,
                                 bool isVerificationSuccess);
  void InvokeRestoreAction(const std::optional<BillingTransaction>& transaction, bool isVerificationSuccess);

  StoreManager& m_host;
  PaymentCallback _paymentResultAction;
  RestoreCallback _restoreResultAction;
  RestoreProductCallback _restoreAction;
  std::map<std::string, BillingProduct> _keyProductMap;
  std::map<std::string, const InAppProductTemplate*> _billingProductTemplateMap;
  bool _isInitialized = false;
  bool _isLoaded = false;
  bool _isLoading = false;
  // The purchases whose verdict this store is waiting for: a restore leaves them to that wait.
  std::set<std::string> m_verifying;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace sixfold
