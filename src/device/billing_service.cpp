/*
 * Carries a purchase from the payment sheet to the game's handlers and keeps its progress in two
 * lists in the settings store. A paid purchase enters the unfinished list before the game is asked
 * to verify it, and a verdict ends that wait. Finishing then takes it off the list and, for a
 * non-consumable, adds it to the owned list. A restore reads both lists back. The products, the
 * waiting transaction and the handlers live in memory, so the products must be configured before a
 * purchase is finished.
 */
#include "device/billing_service.h"

#include <fmt/format.h>

#include <algorithm>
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

// A function-local static is built at its first use, so the initialization order of other files
// does not matter.
std::vector<BillingProduct>& Products() {
  static std::vector<BillingProduct> products;
  return products;
}
// There is one slot for a purchase awaiting its verdict. A later paid purchase replaces the one in
// it, whose entry still stays in the unfinished list.
std::optional<BillingTransaction>& Verifying() {
  static std::optional<BillingTransaction> transaction;
  return transaction;
}

// The owned non-consumables and the paid purchases the game has not finished: "product~transaction"
// entries joined by "^".
constexpr const char* kOwnedKey = "Phone.Billing.Owned";
constexpr const char* kUnfinishedKey = "Phone.Billing.Unfinished";

using Entries = std::vector<std::pair<std::string, std::string>>;

// Skips an entry that does not have exactly two parts or has no product: "gems~T1^broken^~T2"
// gives just gems with T1.
Entries Read(const char* key) {
  Entries entries;
  for (const std::string& entry : Split(SettingsStore::Current().GetString(key, ""), '^')) {
    const auto parts = Split(entry, '~');
    if (parts.size() == 2 && !parts[0].empty()) entries.emplace_back(parts[0], parts[1]);
  }
  return entries;
}

// Rewrites the whole list. Nothing is escaped, so ids must contain neither "~" nor "^".
void Write(const char* key, const Entries& entries) {
  std::string text;
  for (const auto& [product, transaction] : entries)
    text += (text.empty() ? "" : "^") + product + "~" + transaction;
  SettingsStore::Current().Set(key, text);
}

Entries Owned() { return Read(kOwnedKey); }

// Takes the unfinished purchase out of the list; its product, or nothing when it is not there.
std::optional<std::string> TakeUnfinished(const std::string& transactionId) {
  // The search goes by transaction, since the same consumable can have several unfinished
  // purchases.
  Entries entries = Read(kUnfinishedKey);
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const auto& entry) { return entry.second == transactionId; });
  if (it == entries.end()) return std::nullopt;
  // Copied before the erase, which invalidates the iterator.
  std::string product = it->first;
  entries.erase(it);
  Write(kUnfinishedKey, entries);
  return product;
}

// An unconfigured product counts as consumable, so Own does not record it.
bool IsConsumable(const std::string& productId) {
  for (const auto& p : Products())
    if (p.productId == productId) return p.consumable;
  return true;
}

// The check for an earlier purchase keeps one owned entry per product, with its first transaction
// id.
void Own(const std::string& productId, const std::string& transactionId) {
  if (IsConsumable(productId) || BillingService::IsPurchased(productId)) return;
  Entries owned = Owned();
  owned.emplace_back(productId, transactionId);
  Write(kOwnedKey, owned);
}

// The states keep their defaults, Purchased and NotChecked, until a caller changes them.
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

// Handlers may be empty, so each call tests its own first.
BillingService::Events& BillingService::Handlers() {
  static Events events;
  return events;
}

void BillingService::Configure(std::vector<BillingProduct> products) { Products() = std::move(products); }

void BillingService::RequestProducts() {
  // Taken and cleared at the call, so a set failure hits one request; the product list is read
  // later, when the answer runs.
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
      // A failed purchase keeps its order id but has no receipt, never enters the unfinished list
      // and asks for no verification.
      t.receipt.clear(), t.purchaseData.clear();
      t.transactionState = BillingTransaction::Failed;
      t.error = answer == SheetAnswer::Cancelled ? "Cancelled by the player" : "Payment declined (simulated)";
      if (Handlers().transactionFinished) Handlers().transactionFinished(t);
      return;
    }
    // Paid: the phone's store keeps the purchase until the game finishes or refuses it.
    Entries unfinished = Read(kUnfinishedKey);
    unfinished.emplace_back(t.productId, t.transactionId);
    // Saved before the handler runs, because the handler may call Finish or SetVerificationResult
    // at once and both need the state set here.
    Write(kUnfinishedKey, unfinished);
    Verifying() = t;
    if (Handlers().verificationRequested) Handlers().verificationRequested(t);
  });
}

void BillingService::SetVerificationResult(bool ok) {
  // Emptying the slot makes a second verdict do nothing.
  auto t = std::exchange(Verifying(), std::nullopt);
  if (!t) return;
  t->verificationState = ok ? BillingTransaction::Success : BillingTransaction::VerificationFailed;
  // The refund comes before the event, so a handler that calls Finish for a refused purchase gets
  // false.
  if (!ok) Refund(t->transactionId);
  StandInLater([t] {
    if (Handlers().transactionFinished) Handlers().transactionFinished(*t);
  });
}

// Sends no event; Restore can still hand the purchase back.
void BillingService::LeaveUnverified() { Verifying().reset(); }

bool BillingService::Finish(const std::string& transactionId) {
  const auto product = TakeUnfinished(transactionId);
  if (product) Own(*product, transactionId);
  return product.has_value();
}

void BillingService::Refund(const std::string& transactionId) { TakeUnfinished(transactionId); }

bool BillingService::IsPurchased(const std::string& productId) {
  for (const auto& [product, transaction] : Owned())
    if (product == productId) return true;
  return false;
}

// Both lists are read at the call, so later changes do not alter this answer.
void BillingService::Restore() {
  std::vector<BillingTransaction> restored;
  for (const auto& [product, transaction] : Owned()) {
    BillingTransaction t = Transaction(product, transaction);
    t.transactionState = BillingTransaction::Restored;
    t.verificationState = BillingTransaction::Success;
    restored.push_back(std::move(t));
  }
  // An unfinished purchase comes back as it was bought, not yet verified, until the game finishes it.
  for (const auto& [product, transaction] : Read(kUnfinishedKey))
    restored.push_back(Transaction(product, transaction));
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
