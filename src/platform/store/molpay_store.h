// The store of the MolPay edition: products paid through MolPay, and stars by a PIN payment in which MolPay
// settles the amount. Every payment is reported to the game server and counts only once it is accepted.
// Restores ask the server which payments it has recorded and confirm each with MolPay.
#pragma once

#include <functional>
#include <string>

#include "net/wire/msg_paser.h"
#include "platform/managers.h"
#include "platform/store/molpay_bridge.h"

namespace sixfold {

class MolPayStoreManager : public IStoreManager {
 public:
  explicit MolPayStoreManager(StoreManager& host) : m_host(host) {}

  bool IsInitialized() override { return _isInitialized; }
  bool IsLoaded() override { return _isInitialized; }
  bool IsPurchaseEnabled() override { return _isInitialized; }
  void Init() override;
  void BuyItem(const std::string& productKey, PaymentCallback resultAction) override;
  void Restore(RestoreCallback resultAction, RestoreProductCallback restoreAction) override;
  Task ProcessCheckPurchased(std::string productKey, std::function<void(bool)> completeAction) override;
  std::string GetLocalizedPrice(const std::string& productKey) override;

  void BuyMolPinPay(float currencyRate, std::string currencyName,
                    std::function<void(MolPay::MolPinPayResult)> resultAction);

  Task ProcessBuyItem(std::string productKey, PaymentCallback resultAction);
  Task ProcessBuyMolPinPay(float currencyRate, std::string currencyName,
                           std::function<void(MolPay::MolPinPayResult)> resultAction);
  Task ProcessRestore(RestoreCallback resultAction, RestoreProductCallback restoreAction);
  Task ProcessParseRestoreResult(std::shared_ptr<MSG_paser> parser, RestoreProductCallback restoreAction);
  Task ProcessRestoreItem(std::string productKey, std::string referenceId,
                          RestoreProductCallback restoreAction);

 private:
  StoreManager& m_host;
  bool _isInitialized = false;
};

}  // namespace sixfold
