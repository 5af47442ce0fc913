#include "device/billing_service.h"

#include <fmt/format.h>
#include <utility>

#include "base/fresh_state.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "device/payment_sheet.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(BillingService::failNextProducts);
  return true;
}();
}  // namespace

namespace {

std::vector<BillingProduct>& Products() {
  static std::vector<BillingProduct> products;
  return products;
}
std::optional<BillingTransaction>& Verifying() {
  static std::optional<BillingTransaction> transaction;
  return transaction;
}

// The owned non-consumables: "product~transaction" entries joined by "^".
constexpr const char* kOwnedKey = "Phone.Billing.Owned";

std::vector<std::pair<std::string, std::string>> Owned() {
  std::vector<std::pair<std::string, std::string>> owned;
  for (const std::string& entry : Split(SettingsStore::Current().GetString(kOwnedKey, ""), '^')) {
    const auto parts = Split(entry, '~');
    if (parts.size() == 2 && !parts[0].empty()) owned.emplace_back(parts[0], parts[1]);
  }
  return owned;
}

bool IsConsumable(const std::string& productId) {
  for (const auto& p : Products())
    if (p.productId == productId) return p.consumable;
  return true;
}

void Own(const BillingTransaction& t) {
  if (IsConsumable(t.productId) || BillingService::IsPurchased(t.productId)) return;
  std::string text = SettingsStore::Current().GetString(kOwnedKey, "");
  text += (text.empty() ? "" : "^") + t.productId + "~" + t.transactionId;
  SettingsStore::Current().Set(kOwnedKey, text);
}

BillingTransaction Transaction(const std::string& productId, const std::string& transactionId) {
  BillingTransaction t;
  t.productId = productId;
  t.transactionId = transactionId;
  t.receipt = "simulated-receipt-" + transactionId;
  t.purchaseData =
      fmt::format(R"({{"productId":"{}","orderId":"{}","simulated":true}})", productId, transactionId);
  return t;
}

}  // namespace

BillingService::Events& BillingService::Handlers() {
  static Events events;
  return events;
}

void BillingService::Configure(std::vector<BillingProduct> products) { Products() = std::move(products); }

void BillingService::RequestProducts() {
  auto error = std::exchange(failNextProducts, std::nullopt);
  StandInLater([error] {
    if (Handlers().productsReceived)
      Handlers().productsReceived(error ? std::vector<BillingProduct>{} : Products(), error);
  });
}

void BillingService::Buy(const std::string& productId) {
  std::string price = "?";
  for (const auto& p : Products())
    if (p.productId == productId) price = p.localizedPrice;
  PaymentSheet::Ask("Phone billing", productId, price, [productId](SheetAnswer answer) {
    BillingTransaction t = Transaction(productId, PaymentSheet::NewOrderId("SIM-BILL"));
    if (answer != SheetAnswer::Bought) {
      t.receipt.clear(), t.purchaseData.clear();
      t.transactionState = BillingTransaction::Failed;
      t.error = answer == SheetAnswer::Cancelled ? "Cancelled by the player" : "Payment declined (simulated)";
      if (Handlers().transactionFinished) Handlers().transactionFinished(t);
      return;
    }
    Verifying() = t;
    if (Handlers().verificationRequested) Handlers().verificationRequested(t);
  });
}

void BillingService::SetVerificationResult(bool ok) {
  auto t = std::exchange(Verifying(), std::nullopt);
  if (!t) return;
  t->verificationState = ok ? BillingTransaction::Success : BillingTransaction::VerificationFailed;
  if (ok) Own(*t);
  StandInLater([t] {
    if (Handlers().transactionFinished) Handlers().transactionFinished(*t);
  });
}

bool BillingService::IsPurchased(const std::string& productId) {
  for (const auto& [product, transaction] : Owned())
    if (product == productId) return true;
  return false;
}

void BillingService::Restore() {
  std::vector<BillingTransaction> restored;
  for (const auto& [product, transaction] : Owned()) {
    BillingTransaction t = Transaction(product, transaction);
    t.transactionState = BillingTransaction::Restored;
    t.verificationState = BillingTransaction::Success;
    restored.push_back(std::move(t));
  }
  StandInLater([restored] {
    if (Handlers().restoreFinished) Handlers().restoreFinished(restored, std::nullopt);
  });
}

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshKept = [] {
  KeepInitialValues(Products(), Verifying(), BillingService::Handlers());
  return true;
}();
}  // namespace

}  // namespace sixfold
