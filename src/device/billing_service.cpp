#include "device/billing_service.h"

#include <fmt/format.h>
#include <utility>

#include "device/payment_sheet.h"

namespace sixfold {
namespace {

std::vector<BillingProduct>& Products() {
  static std::vector<BillingProduct> products;
  return products;
}
std::optional<BillingTransaction>& Verifying() {
  static std::optional<BillingTransaction> transaction;
  return transaction;
}
int& Counter() {
  static int counter = 0;
  return counter;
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
    BillingTransaction t;
    t.productId = productId;
    t.transactionId = fmt::format("SIM-BILL-{}", ++Counter());
    if (answer != SheetAnswer::Bought) {
      t.transactionState = BillingTransaction::Failed;
      t.error = answer == SheetAnswer::Cancelled ? "Cancelled by the player" : "Payment declined (simulated)";
      if (Handlers().transactionFinished) Handlers().transactionFinished(t);
      return;
    }
    t.receipt = "simulated-receipt-" + t.transactionId;
    t.purchaseData =
        fmt::format(R"({{"productId":"{}","orderId":"{}","simulated":true}})", productId, t.transactionId);
    Verifying() = t;
    if (Handlers().verificationRequested) Handlers().verificationRequested(t);
  });
}

void BillingService::SetVerificationResult(bool ok) {
  auto t = std::exchange(Verifying(), std::nullopt);
  if (!t) return;
  t->verificationState = ok ? BillingTransaction::Success : BillingTransaction::VerificationFailed;
  StandInLater([t] {
    if (Handlers().transactionFinished) Handlers().transactionFinished(*t);
  });
}

void BillingService::Restore() {
  // Only consumables are sold: there is never anything to restore.
  StandInLater([] {
    if (Handlers().restoreFinished) Handlers().restoreFinished({}, std::nullopt);
  });
}

}  // namespace sixfold
