// The store of the MolPay edition: products paid through MolPay, and stars by a PIN payment in which MolPay
// settles the amount. Every payment is reported to the game server and counts only once it is accepted.
// A paid payment is kept on the device until the server has given its verdict: one whose verdict never came
// is reported again by the next restore. Restores then ask the server which payments it has recorded and
// confirm each with MolPay.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "net/wire/msg_paser.h"
#include "platform/managers.h"
#include "platform/store/molpay_bridge.h"
#include "platform/store/pay_log.h"

namespace sixfold {

class MolPayStoreManager : public IStoreManager {
 public:
  // The product name under which a PIN payment is logged and kept.
  static constexpr const char* kPinPayItem = "MolPinPayItem";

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
  // Reports a paid payment, kept on the device first. Without a verdict within the short wait, `pending`
  // runs (the buyer hears that it is not confirmed yet) and the verdict is awaited a while longer; still
  // none, the payment stays kept for the next restore. `verdict` ends as what the server made of it.
  Task ProcessReport(std::string productKey, PayLogRequest log, std::shared_ptr<PayLogVerdict> verdict,
                     std::function<void()> pending);
  // Reports again each kept payment that no report is waiting for; an accepted or refused one is handed to
  // restoreAction and forgotten.
  Task ProcessReportKept(RestoreProductCallback restoreAction);
  Task ProcessParseRestoreResult(std::shared_ptr<MSG_paser> parser, RestoreProductCallback restoreAction);
  Task ProcessRestoreItem(std::string productKey, std::string referenceId,
                          RestoreProductCallback restoreAction);

 private:
  StoreManager& m_host;
  bool _isInitialized = false;
  std::set<std::string> m_reporting;  // order ids of the payments whose report is under way
};

}  // namespace sixfold
