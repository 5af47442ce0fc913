/*
 * Sells the catalogue's products through the device's billing service and has the game server
 * confirm each payment before it is finished. Init connects the service's handlers and requests
 * the products, which fill two maps: product key to billing product, and product id to catalogue
 * template. A purchase runs from BuyItem through verification and the finished transaction to the
 * stored callback, and a restore walks the returned transactions one by one. Both paths share
 * m_verifying, which keeps a restore away from a purchase still being checked, and both deliver
 * only after Finish has succeeded.
 */
#include "platform/store/billing_store.h"

#include <fmt/format.h>
#include <utility>

#include "base/log.h"
#include "platform/g.h"
#include "platform/store/pay_log.h"

namespace sixfold {
namespace {

// Dereferenced without a check, so the game settings must be loaded before the store is
// initialized. The template map keeps pointers into InAppProducts, so that list must also stay in
// place while the store is in use.
const GameSettings& Settings() { return *G::GameSettings(); }

PaymentResult Answer(bool ok, std::string key, std::string message) {
  PaymentResult r;
  r.IsSuccess = ok;
  r.InAppProductKey = std::move(key);
  r.Message = std::move(message);
  return r;
}

std::string StateFailed(const BillingTransaction& t) { return t.error.value_or("NULL") + " : State Failed"; }

}  // namespace

BillingStoreManager::~BillingStoreManager() {
  // The service's handlers may outlive the store (they are static): they check that it is alive.
  *m_alive = false;
}

// The handlers and the product list are set up once. A later call only repeats the product
// request, and only as long as no request has succeeded, which makes Init usable as a retry.
void BillingStoreManager::Init() {
  if (!_isInitialized) {
    auto& h = BillingService::Handlers();
    // Each handler holds its own share of the flag, so the flag can still be read after the store
    // is gone. It has to be tested before anything is called through this.
    auto alive = m_alive;
    h.productsReceived = [this, alive](std::vector<BillingProduct> p, std::optional<std::string> e) {
      if (*alive) OnDidFinishProductsRequest(std::move(p), std::move(e));
    };
    h.verificationRequested = [this, alive](BillingTransaction t) {
      if (*alive) OnDidRequestPurchaseVerification(std::move(t));
    };
    h.transactionFinished = [this, alive](std::optional<BillingTransaction> t) {
      if (*alive) OnDidFinishTransaction(std::move(t));
    };
    h.restoreFinished = [this, alive](std::vector<BillingTransaction> t, std::optional<std::string> e) {
      if (*alive) OnDidFinishRestoringPurchases(std::move(t), std::move(e));
    };
    // The plug-in's own billing settings list the products of the catalogue.
    std::vector<BillingProduct> products;
    // A PriceUsd of 499 becomes "$ 4.99"; dividing by 100.0 keeps the cents that an integer
    // division would drop.
    for (const auto& t : Settings().InAppProducts)
      products.push_back(
          {t.GoogleSku, fmt::format("$ {:.2f}", t.PriceUsd / 100.0), t.Type == ProductBuyType::Consumable});
    BillingService::Configure(std::move(products));
    _isInitialized = true;
  }
  if (_isLoaded) return;
  RequestBillingProducts();
}

void BillingStoreManager::RequestBillingProducts() {
  // Set before the request, so that an answer arriving during the call is not overwritten.
  // OnDidFinishProductsRequest clears it on success and on failure.
  _isLoading = true;
  BillingService::RequestProducts();
}

void BillingStoreManager::OnDidFinishProductsRequest(std::vector<BillingProduct> products,
                                                     std::optional<std::string> error) {
  if (error) {
    LogInfo("Plinthar: Billing Init Failed: {}", *error);
  } else {
    _isLoaded = true;
    _keyProductMap.clear();
    _billingProductTemplateMap.clear();
    std::map<std::string, const InAppProductTemplate*> bySku;
    // emplace keeps the first entry when two templates share a GoogleSku.
    for (const auto& t : Settings().InAppProducts) bySku.emplace(t.GoogleSku, &t);
    for (const BillingProduct& p : products) {
      const auto it = bySku.find(p.productId);
      // A product the catalogue does not list cannot be sold: it is left out.
      if (it == bySku.end()) continue;
      _keyProductMap[it->second->Key] = p;
      _billingProductTemplateMap[p.productId] = it->second;
      LogInfo("Plinthar: Product: {}", p.productId);
    }
    LogInfo("Plinthar: Billing Init Succeeded Available products count: {}", products.size());
  }
  _isLoading = false;
}

// Only a known product that is not yet owned starts a purchase, and its answer comes later through
// the stored callback. The other cases are answered before this returns: an owned product as a
// success with IsAlreadyPurchased set, an unknown key as a failure.
void BillingStoreManager::BuyItem(const std::string& productKey, PaymentCallback resultAction) {
  const auto it = _keyProductMap.find(productKey);
  PaymentResult answer;
  if (it != _keyProductMap.end() && !BillingService::IsPurchased(it->second.productId)) {
    // Stored before Buy, so that the callback is in place even if the service answers during the
    // call.
    _paymentResultAction = std::move(resultAction);
    BillingService::Buy(it->second.productId);
    return;
  }
  if (it != _keyProductMap.end()) {
    LogInfo("Plinthar: Already Purchased");
    answer = Answer(true, "", "Already Purchased");
    answer.IsAlreadyPurchased = true;
  } else {
    // Starts loading for a later attempt; this one is still answered with "Store Not Available".
    if (!_isLoading && !_isLoaded) Init();
    answer = Answer(false, "", "Store Not Available");
  }
  if (resultAction) resultAction(answer);
}

void BillingStoreManager::OnDidRequestPurchaseVerification(BillingTransaction transaction) {
  m_host.StartTask(ProcessPurchaseVerification(std::move(transaction)));
}

PayLogRequest BillingStoreManager::LogOf(const BillingTransaction& t,
                                         const InAppProductTemplate& product) const {
  return {t.productId, product.PriceKrw, t.receipt, t.purchaseData, t.transactionId, "google"};
}

// The purchase events are logged only when the service accepts the finish, so a transaction that
// was finished before is not counted as a second sale.
bool BillingStoreManager::Finish(const BillingTransaction& t, const InAppProductTemplate& product) {
  if (!BillingService::Finish(t.transactionId)) return false;
  LogPurchaseEvents(product.PlatformSku(), t.transactionId, product.PriceUsd / 100.0);
  return true;
}

Task BillingStoreManager::ProcessPurchaseVerification(BillingTransaction transaction) {
  const auto it = _billingProductTemplateMap.find(transaction.productId);
  // A transaction of a product without a template is not reported: it fails.
  if (it == _billingProductTemplateMap.end()) {
    // The service is answered on this path too, so that its request for a verdict is not left
    // open.
    BillingService::SetVerificationResult(false);
    co_return;
  }
  const InAppProductTemplate* product = it->second;
  // Starts as NoAnswer, so that silence from the server can be told from a refusal. It is shared
  // with SendPayLog and, if that brings no verdict, with the longer wait further down.
  auto verdict = std::make_shared<PayLogVerdict>(PayLogVerdict::NoAnswer);
  auto unanswered = std::make_shared<Net_ST::Record>();
  // Entered before the first wait, because a restore may run while this coroutine is suspended and
  // would otherwise log the same purchase again.
  m_verifying.insert(transaction.transactionId);
  co_await SendPayLog(LogOf(transaction, *product), verdict, unanswered);
  if (*verdict != PayLogVerdict::NoAnswer) {
    // Accepted, it stays in the wait until its finished transaction is answered.
    if (*verdict == PayLogVerdict::Refused) m_verifying.erase(transaction.transactionId);
    BillingService::SetVerificationResult(*verdict == PayLogVerdict::Accepted);
    co_return;
  }
  // The server may well have recorded the payment: it is neither refused nor finished, and the buyer hears
  // that it is not confirmed yet.
  BillingService::LeaveUnverified();
  // Taking the callback out of its slot before calling it means that it runs only once and may
  // itself start a new purchase. A verdict that arrives later therefore goes through
  // StoreHooks::delivered.
  if (auto action = std::exchange(_paymentResultAction, nullptr)) {
    PaymentResult answer = Answer(false, product->Key, "Not Confirmed");
    answer.IsPending = true;
    action(answer);
  }
  co_await AwaitLateVerdict(*unanswered, verdict, kLateVerdictSeconds);
  // Removed however the wait ended. If there is still no verdict, the purchase is neither refunded
  // nor finished, and a later restore may take it up.
  m_verifying.erase(transaction.transactionId);
  if (*verdict == PayLogVerdict::Refused) BillingService::Refund(transaction.transactionId);
  // Accepted late: delivered now when the game takes such purchases, else at the next restore.
  if (*verdict != PayLogVerdict::Accepted || !StoreHooks::delivered) co_return;
  // Finish is false if a restore completed the purchase in the meantime, and then nothing is
  // delivered a second time.
  if (Finish(transaction, *product)) StoreHooks::delivered(Answer(true, product->Key, "Success"));
}

void BillingStoreManager::OnDidFinishTransaction(std::optional<BillingTransaction> transaction) {
  // The test for a missing transaction comes first because the others dereference it. A failed or
  // unpurchased transaction is answered without asking the server.
  if (!transaction || transaction->verificationState == BillingTransaction::VerificationFailed ||
      transaction->transactionState != BillingTransaction::Purchased) {
    if (transaction) m_verifying.erase(transaction->transactionId);
    InvokePaymentResultAction(transaction, false);
    return;
  }
  LogInfo("Plinthar: OnDidFinishTransaction: {}", transaction->productId);
  auto alive = m_alive;
  // The transaction is captured by value, since the lambda runs after this function has returned.
  // Its id leaves m_verifying just before the answer, which ends the wait that
  // ProcessPurchaseVerification began.
  m_host.StartTask(ProcessVerification(*transaction, [this, alive, transaction](bool ok) {
    if (!*alive) return;
    m_verifying.erase(transaction->transactionId);
    InvokePaymentResultAction(transaction, ok);
  }));
}

Task BillingStoreManager::ProcessVerification(BillingTransaction transaction,
                                              std::function<void(bool)> resultAction) {
  const auto it = _billingProductTemplateMap.find(transaction.productId);
  // A transaction of a product without a template is not reported: it fails.
  if (it == _billingProductTemplateMap.end()) {
    if (resultAction) resultAction(false);
    co_return;
  }
  auto verdict = std::make_shared<PayLogVerdict>(PayLogVerdict::NoAnswer);
  co_await SendPayLog(LogOf(transaction, *it->second), verdict);
  // A verified transaction was accepted by the server at its verification: a second log without an answer
  // leaves that verdict standing.
  const bool verified = transaction.verificationState == BillingTransaction::Success;
  // Accepted passes and Refused fails, whatever was decided before. NoAnswer passes only for a
  // transaction already verified, so a lost connection at this second log does not undo a
  // confirmed payment.
  if (resultAction)
    resultAction(*verdict == PayLogVerdict::Accepted || (verified && *verdict == PayLogVerdict::NoAnswer));
}

void BillingStoreManager::InvokePaymentResultAction(const std::optional<BillingTransaction>& transaction,
                                                    bool isVerificationSuccess) {
  // Without a waiting callback the purchase is not finished either: it stays open with the service
  // instead of being completed with nobody to deliver it to.
  if (!_paymentResultAction) return;
  PaymentResult answer;
  if (!transaction) {
    answer = Answer(false, "", "Unknown Error");
  } else {
    const auto it = _billingProductTemplateMap.find(transaction->productId);
    const std::string key = it != _billingProductTemplateMap.end() ? it->second->Key : "";
    // The order of these tests matters: Finish changes the state at the service, so it comes last
    // and is reached only when the product is known, the states are right and the server has
    // agreed.
    if (it == _billingProductTemplateMap.end())
      answer = Answer(false, "", "Unknown Error");
    else if (transaction->verificationState != BillingTransaction::Success ||
             transaction->transactionState != BillingTransaction::Purchased)
      answer = Answer(false, key, StateFailed(*transaction));
    else if (!isVerificationSuccess)
      answer = Answer(false, key, "Verification Failed");
    else if (!Finish(*transaction, *it->second))
      answer = Answer(false, key, "Already Delivered");  // a restore credited it first
    else
      answer = Answer(true, key, "Success");
  }
  auto action = std::exchange(_paymentResultAction, nullptr);
  action(answer);
}

void BillingStoreManager::Restore(RestoreCallback resultAction, RestoreProductCallback restoreAction) {
  _restoreResultAction = std::move(resultAction);
  _restoreAction = std::move(restoreAction);
  BillingService::Restore();
}

void BillingStoreManager::OnDidFinishRestoringPurchases(std::vector<BillingTransaction> transactions,
                                                        std::optional<std::string> error) {
  LogInfo("Received restore purchases response. Error = {}.", error.value_or("NULL"));
  if (error) {
    // Only the closing callback hears of the error; no product is reported.
    if (auto action = std::exchange(_restoreResultAction, nullptr)) action({false});
    return;
  }
  m_host.StartTask(ProcessRestore(std::move(transactions)));
}

// Handles the transactions strictly one after another, so the product callbacks come before the
// closing one. The final true says that the pass was completed, not that something was restored:
// an empty list gives it as well.
Task BillingStoreManager::ProcessRestore(std::vector<BillingTransaction> transactions) {
  if (!transactions.empty()) LogInfo("Count of transaction information received = {}.", transactions.size());
  for (const BillingTransaction& t : transactions) {
    const auto it = _billingProductTemplateMap.find(t.productId);
    // Products without a template are passed over in silence, since there is no key to report them
    // under.
    if (it == _billingProductTemplateMap.end()) continue;
    if (t.transactionState == BillingTransaction::Purchased) {
      // Paid and not finished: a purchase whose verdict this store still awaits is left to that wait.
      if (!m_verifying.contains(t.transactionId)) co_await ProcessUnfinished(t, it->second);
      continue;
    }
    // The outer pointer is the place shared with RunPayLogFind for its reply, the inner one the
    // reply itself. An inner pointer that is still null afterwards counts as not recorded by the
    // server.
    auto reply = std::make_shared<std::shared_ptr<Net_ST::QueueObj>>();
    co_await RunPayLogFind(it->second->Key, reply);
    InvokeRestoreAction(t, *reply != nullptr);
  }
  if (auto action = std::exchange(_restoreResultAction, nullptr)) action({true});
  _restoreAction = nullptr;
}

Task BillingStoreManager::ProcessUnfinished(BillingTransaction t, const InAppProductTemplate* product) {
  // Marks the purchase for the length of the server call, so that a second restore started
  // meanwhile skips it.
  m_verifying.insert(t.transactionId);
  auto verdict = std::make_shared<PayLogVerdict>(PayLogVerdict::NoAnswer);
  co_await SendPayLog(LogOf(t, *product), verdict);
  m_verifying.erase(t.transactionId);
  // The starting value covers a missing verdict: the buyer hears "Not Confirmed", and the purchase
  // stays unfinished for another restore.
  RestoreProductParam p{false, "Not Confirmed", product->Key};
  if (*verdict == PayLogVerdict::Refused) {
    BillingService::Refund(t.transactionId);
    p.Message = "Verification Failed";
  } else if (*verdict == PayLogVerdict::Accepted && _restoreAction) {
    // Finished only when someone takes it, so that it is never finished without being delivered.
    if (!Finish(t, *product)) co_return;
    p = {true, "Success", product->Key};
  }
  if (_restoreAction) _restoreAction(p);
}

void BillingStoreManager::InvokeRestoreAction(const std::optional<BillingTransaction>& transaction,
                                              bool isVerificationSuccess) {
  if (!_restoreAction) return;
  if (!transaction) {
    _restoreAction({false, "Unknown Error", ""});
    return;
  }
  const auto it = _billingProductTemplateMap.find(transaction->productId);
  if (it == _billingProductTemplateMap.end()) return;
  RestoreProductParam p;
  // Success needs both states from the service as well as the server's record. Transactions in the
  // Purchased state do not come here from ProcessRestore, which sends them to ProcessUnfinished or
  // leaves them to their wait.
  if (transaction->verificationState == BillingTransaction::Success &&
      transaction->transactionState == BillingTransaction::Restored) {
    p.IsSuccess = isVerificationSuccess;
    p.Message = isVerificationSuccess ? "Success" : "Verification Failed";
  } else {
    p.Message = StateFailed(*transaction);
  }
  p.InAppProductKey = it->second->Key;
  _restoreAction(p);
}

Task BillingStoreManager::ProcessCheckPurchased(std::string productKey,
                                                std::function<void(bool)> completeAction) {
  const bool owned = CheckPurchased(productKey);
  if (completeAction) completeAction(owned);
  // Nothing is awaited here, so this statement is what makes the function a coroutine that returns
  // a Task.
  co_return;
}

// Also false while the products are not loaded, because the key is then not in the map; false does
// not prove that the product is not owned.
bool BillingStoreManager::CheckPurchased(const std::string& productKey) {
  const auto it = _keyProductMap.find(productKey);
  return it != _keyProductMap.end() && BillingService::IsPurchased(it->second.productId);
}

std::string BillingStoreManager::GetLocalizedPrice(const std::string& productKey) {
  const auto it = _keyProductMap.find(productKey);
  // The placeholder is shown for unknown keys and until the product request has succeeded.
  return it == _keyProductMap.end() ? "???" : it->second.localizedPrice;
}

}  // namespace sixfold
