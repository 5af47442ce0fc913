/*
 * Sells products and PIN payments through MolPay and has the game server confirm each one. A
 * purchase makes a reference id, awaits the bridge's answer and passes a successful one to
 * ProcessReport, which saves it on the device before sending it. The saved list and m_reporting
 * work together: the list survives a restart, while the set tells a restore which entries a
 * running report still handles. A restore first sends the saved entries again, then looks up the
 * payments the server knows and queries MolPay about them. Public calls start these steps as tasks
 * on the host.
 */
#include "platform/store/molpay_store.h"

#include <fmt/format.h>
#include <utility>

#include <nlohmann/json.hpp>
#include <set>

#include "base/log.h"
#include "base/text.h"
#include "platform/g.h"
#include "platform/store/pay_log.h"

namespace sixfold {
namespace {

// Null for a key that the catalogue lacks; both callers check for it.
const InAppProductTemplate* Template(const std::string& key) {
  const auto& table = G::GameSettings()->InAppProductTable;
  const auto it = table.find(key);
  return it == table.end() ? nullptr : it->second;
}

// The payments MolPay settled whose pay log has no verdict yet, kept on the device until the server accepts
// or refuses them: a JSON array of the logs, each with the product key it delivers.
constexpr const char* kUnreportedKey = "MolPay_Unreported";
constexpr const char* kPinItem = MolPayStoreManager::kPinPayItem;

struct Unreported {
  std::string productKey;
  PayLogRequest log;
};

std::vector<Unreported> ReadUnreported() {
  std::vector<Unreported> kept;
  // With exceptions switched off, damaged text parses to a discarded value, which is no array and
  // so reads as an empty list.
  const auto list = nlohmann::json::parse(Net_ST::LOADTEXT(kUnreportedKey, "[]"), nullptr, false);
  if (!list.is_array()) return kept;
  for (const auto& entry : list) {
    if (!entry.is_object()) continue;
    Unreported u;
    u.productKey = entry.value("key", "");
    u.log.payName = entry.value("name", "");
    u.log.money = entry.value("money", 0);
    u.log.itemJson = entry.value("item_json", "");
    u.log.orderId = entry.value("order_id", "");
    // The pay type is not stored because it is the same for every entry here.
    u.log.payType = "mol";
    // Without a product key there is nothing to deliver, and without an order id Forget could not
    // find the entry. Such an entry is left out and disappears from the device at the next write.
    if (!u.productKey.empty() && !u.log.orderId.empty()) kept.push_back(std::move(u));
  }
  return kept;
}

void WriteUnreported(const std::vector<Unreported>& kept) {
  auto list = nlohmann::json::array();
  for (const Unreported& u : kept)
    list.push_back({{"key", u.productKey},
                    {"name", u.log.payName},
                    {"money", u.log.money},
                    {"item_json", u.log.itemJson},
                    {"order_id", u.log.orderId}});
  Net_ST::SAVETEXT(kUnreportedKey, list.dump());
}

void Keep(const std::string& productKey, const PayLogRequest& log) {
  // The list is read from the device for each change, not held in memory, so changes made by tasks
  // that run side by side build on one another.
  std::vector<Unreported> kept = ReadUnreported();
  kept.push_back({productKey, log});
  WriteUnreported(kept);
}

void Forget(const std::string& orderId) {
  std::vector<Unreported> kept = ReadUnreported();
  // Removes every entry with this order id; an id that is not in the list changes nothing.
  std::erase_if(kept, [&](const Unreported& u) { return u.log.orderId == orderId; });
  WriteUnreported(kept);
}

}  // namespace

void MolPayStoreManager::Init() {
  const GameSettings& settings = *G::GameSettings();
  MolPayAndroid::Instance()->Init(settings.MolPaySecretKey, settings.MolPayApplicationCode);
  // Set as soon as the call is handed over, without waiting for word from the plug-in.
  _isInitialized = true;
}

void MolPayStoreManager::BuyItem(const std::string& productKey, PaymentCallback resultAction) {
  m_host.StartTask(ProcessBuyItem(productKey, std::move(resultAction)));
}

void MolPayStoreManager::Restore(RestoreCallback resultAction, RestoreProductCallback restoreAction) {
  m_host.StartTask(ProcessRestore(std::move(resultAction), std::move(restoreAction)));
}

void MolPayStoreManager::BuyMolPinPay(float currencyRate, std::string currencyName,
                                      std::function<void(MolPay::MolPinPayResult)> resultAction) {
  m_host.StartTask(ProcessBuyMolPinPay(currencyRate, std::move(currencyName), std::move(resultAction)));
}

Task MolPayStoreManager::ProcessBuyItem(std::string productKey, PaymentCallback resultAction) {
  const InAppProductTemplate* product = Template(productKey);
  // Captures by reference are sound here because the lambda is used only inside this coroutine,
  // whose frame holds the parameters.
  const auto fail = [&](const char* text) {
    if (resultAction) resultAction({false, false, productKey, text});
  };
  // A key the catalogue lacks cannot be paid for.
  if (!product) {
    fail("Store Not Available");
    co_return;
  }
  if (product->Type == ProductBuyType::NonConsumable) {
    // Starts as not owned, and a check that finds no confirmed payment leaves it so, because
    // ProcessCheckPurchased then does not call back.
    auto owned = std::make_shared<bool>(false);
    co_await ProcessCheckPurchased(productKey, [owned](bool o) { *owned = o; });
    if (*owned) {
      if (resultAction) resultAction({true, true, productKey, "Already Purchased"});
      co_return;
    }
  }
  // One id ties the steps together: MolPay gets it with the payment and in the description, and
  // the server gets it as the order id under which the payment is kept.
  const std::string reference = MolPay::GenerateReferenceId();
  auto answer = std::make_shared<std::optional<MolPay::PayResultData>>();
  co_await MolPayAndroid::Instance()->Pay({reference, product->PriceUsd, "USD", MolPay::GetCustomerId(),
                                           product->GetMolpayDescription(reference)},
                                          [answer](MolPay::PayResultData r) { *answer = std::move(r); });
  if (!*answer) co_return fail("MolPay Not Received");
  if (!(*answer)->IsSuccess) co_return fail("MolPay Failed");
  auto verdict = std::make_shared<PayLogVerdict>(PayLogVerdict::NoAnswer);
  auto told = std::make_shared<bool>(false);
  // MolPay charges the dollar price, while the pay log carries the price in won. The full answer
  // goes along as JSON. The pending callback may refer to this frame, as the coroutine is
  // suspended here while the report runs.
  co_await ProcessReport(product->Key,
                         {product->Key, product->PriceKrw, "", (*answer)->ToJson(), reference, "mol"},
                         verdict, [&, told] {
                           *told = true;
                           PaymentResult r{false, false, product->Key, "Not Confirmed"};
                           r.IsPending = true;
                           if (resultAction) resultAction(r);
                         });
  // The buyer has already been told that the payment is pending. A second answer here would end
  // the same purchase twice; a late acceptance goes through StoreHooks::delivered instead.
  if (*told) co_return;
  // No answer at all has led to the return above, so what fails here is a payment that the server
  // refused.
  if (*verdict != PayLogVerdict::Accepted) co_return fail("Server Failed");
  // Logged only once the server has accepted the payment. PriceUsd counts cents: 199 is logged as
  // 1.99.
  LogPurchaseEvents(product->PlatformSku(), (*answer)->PaymentId, product->PriceUsd / 100.0);
  if (resultAction) resultAction({true, false, product->Key, (*answer)->ResultInfo});
}

Task MolPayStoreManager::ProcessBuyMolPinPay(float currencyRate, std::string currencyName,
                                             std::function<void(MolPay::MolPinPayResult)> resultAction) {
  const auto fail = [&](const char* text) {
    if (resultAction) resultAction({false, 0, text});
  };
  const std::string reference = MolPay::GenerateReferenceId();
  auto answer = std::make_shared<std::optional<MolPay::PayResultData>>();
  co_await MolPayAndroid::Instance()->PayWithOutAmount(
      {reference, MolPay::GetCustomerId(), currencyName, currencyRate,
       fmt::format("{} ({})", currencyName, reference)},
      [answer](MolPay::PayResultData r) { *answer = std::move(r); });
  if (!*answer) co_return fail("MolPinPay Not Received");
  if (!(*answer)->IsSuccess) co_return fail("MolPinPay Failed");
  // A rate of 0 would divide by zero: such a payment is worth nothing in won.
  const float perUnit = currencyRate > 0 ? 1000.0f / currencyRate : 0.0f;
  // The rate is the number of currency units worth 1000 won. At a rate of 2.5 a unit is worth 400
  // won, so an answer of 100 units is reported as 40000; a fraction of a won is cut off.
  const int32_t money = int32_t(perUnit * float((*answer)->VirtualCurrencyAmount));
  auto verdict = std::make_shared<PayLogVerdict>(PayLogVerdict::NoAnswer);
  auto told = std::make_shared<bool>(false);
  // The PIN item serves both as product key and as pay name. ProcessReport and ProcessReportKept
  // recognise a PIN payment by that pay name.
  co_await ProcessReport(kPinItem, {kPinItem, money, "", (*answer)->ToJson(), reference, "mol"}, verdict,
                         [&, told] {
                           *told = true;
                           MolPay::MolPinPayResult r{false, 0, "Not Confirmed"};
                           r.IsPending = true;
                           if (resultAction) resultAction(r);
                         });
  if (*told) co_return;
  if (*verdict != PayLogVerdict::Accepted) co_return fail("Server Failed");
  // The same payment of 100 units at 2.5 is logged as 40, a thousandth of its won sum. Without a
  // positive rate there is no value to log, yet the buyer still gets the success below.
  if (currencyRate > 0)
    LogPurchaseEvents("MolPinPayItem", (*answer)->PaymentId, (*answer)->VirtualCurrencyAmount / currencyRate);
  if (resultAction) resultAction({true, (*answer)->VirtualCurrencyAmount, (*answer)->ResultInfo});
}

Task MolPayStoreManager::ProcessRestore(RestoreCallback resultAction, RestoreProductCallback restoreAction) {
  // Payments without a verdict come first, and the look-up below is sent only when each of them
  // has had its turn.
  co_await ProcessReportKept(restoreAction);
  std::vector<std::string> names;
  for (const auto& t : G::GameSettings()->InAppProducts)
    if (t.Type == ProductBuyType::NonConsumable) names.push_back(t.Key);
  auto reply = std::make_shared<std::shared_ptr<Net_ST::QueueObj>>();
  // One look-up asks for all non-consumable products, their keys joined by "|". Consumables are
  // left out; an unreported one is covered by the kept list.
  co_await RunPayLogFind(Join(names, "|"), reply);
  if (*reply) co_await ProcessParseRestoreResult((*reply)->m_msg_receive, restoreAction);
  // Success means that the look-up was answered, not that anything was restored. It is reported
  // last, after the products.
  if (resultAction) resultAction({*reply != nullptr});
}

Task MolPayStoreManager::ProcessReport(std::string productKey, PayLogRequest log,
                                       std::shared_ptr<PayLogVerdict> verdict,
                                       std::function<void()> pending) {
  // Saved before anything is sent: if the app stops while the verdict is on its way, the paid
  // payment is still there for the next restore.
  Keep(productKey, log);
  // A restore meanwhile leaves it to this report, so that it is never handed over twice.
  m_reporting.insert(log.orderId);
  auto unanswered = std::make_shared<Net_ST::Record>();
  co_await SendPayLog(log, verdict, unanswered);
  // Remembered because the longer wait may change the verdict, and the steps below must know
  // whether the buyer was already told that it is pending.
  const bool late = *verdict == PayLogVerdict::NoAnswer;
  if (late) {
    if (pending) pending();
    co_await AwaitLateVerdict(*unanswered, verdict, kLateVerdictSeconds);
  }
  // Released only after both waits; released earlier, a restore could send and deliver the payment
  // while this report still does.
  m_reporting.erase(log.orderId);
  if (*verdict == PayLogVerdict::NoAnswer) co_return;  // kept for the next restore
  // Accepted after the buyer heard that it was not confirmed yet: a PIN payment's stars are the server's to
  // credit, read back here; a product goes to the game, or waits for the next restore when nothing takes it.
  if (late && *verdict == PayLogVerdict::Accepted) {
    if (log.payName == kPinItem) Net_ST::I().Call_InvenMoney(nullptr);
    // With no one to take the product the entry stays in the list, and a later restore reports it
    // again and hands it over.
    if (!StoreHooks::delivered) co_return;
    // Forgotten before the hook runs, so a restore started from inside the hook no longer finds
    // the payment.
    Forget(log.orderId);
    StoreHooks::delivered({true, false, productKey, "Success"});
    co_return;
  }
  // Reached by a verdict that came in time, which the caller passes on, and by a late refusal,
  // which ends here without a further message.
  Forget(log.orderId);
}

Task MolPayStoreManager::ProcessReportKept(RestoreProductCallback restoreAction) {
  // The loop walks a copy of the list read at its start, so the Forget calls inside it and
  // payments saved meanwhile do not disturb it.
  for (const Unreported& u : ReadUnreported()) {
    if (m_reporting.contains(u.log.orderId)) continue;
    auto verdict = std::make_shared<PayLogVerdict>(PayLogVerdict::NoAnswer);
    co_await SendPayLog(u.log, verdict);
    if (*verdict == PayLogVerdict::NoAnswer) continue;  // kept for the next restore
    Forget(u.log.orderId);
    const bool accepted = *verdict == PayLogVerdict::Accepted;
    // The server credited a PIN payment's stars when it accepted it: the wallet is read back.
    if (accepted && u.log.payName == kPinItem) Net_ST::I().Call_InvenMoney(nullptr);
    // A refusal is handed over too, with its own message, since the entry is gone and will not be
    // reported again.
    if (restoreAction) restoreAction({accepted, accepted ? "Success" : "Verification Failed", u.productKey});
  }
}

// Reads fields of the form "key:reference" until an empty token ends them, and queries MolPay
// about one at a time. With "a:1", "a:2", "a:3", where MolPay denies 1 and confirms 2,
// restoreAction hears once of "a" and 3 is not queried. Denied payments are not passed on.
Task MolPayStoreManager::ProcessParseRestoreResult(std::shared_ptr<MSG_paser> parser,
                                                   RestoreProductCallback restoreAction) {
  auto settled = std::make_shared<std::set<std::string>>();
  for (;;) {
    const std::string field = parser->NextToken();
    if (field.empty()) break;
    const size_t colon = field.find(':');
    // A field without its reference id is skipped.
    if (colon == std::string::npos || colon == 0 || colon + 1 == field.size()) {
      LogWarning("MolPay look-up field skipped: {}", field);
      continue;
    }
    // Split at the first colon, so a reference may itself contain colons.
    const std::string key = field.substr(0, colon), reference = field.substr(colon + 1);
    if (settled->count(key)) continue;
    // Marked before the query and unmarked if it fails, which lets the next payment for the same
    // product have its try. This works because each query is awaited before the next field is
    // read.
    settled->insert(key);
    co_await ProcessRestoreItem(key, reference, [settled, restoreAction](RestoreProductParam p) {
      if (p.IsSuccess) {
        if (restoreAction) restoreAction(p);
      } else {
        settled->erase(p.InAppProductKey);
      }
    });
  }
}

Task MolPayStoreManager::ProcessRestoreItem(std::string productKey, std::string referenceId,
                                            RestoreProductCallback restoreAction) {
  // The product key travels in the callback, because MolPay's answer names the payment but not the
  // product.
  co_await MolPayAndroid::Instance()->PaymentQuery({referenceId},
                                                   [productKey, restoreAction](MolPay::PayResultData r) {
                                                     if (restoreAction)
                                                       restoreAction({r.IsSuccess, r.ResultInfo, productKey});
                                                   });
}

Task MolPayStoreManager::ProcessCheckPurchased(std::string productKey,
                                               std::function<void(bool)> completeAction) {
  auto reply = std::make_shared<std::shared_ptr<Net_ST::QueueObj>>();
  co_await RunPayLogFind(productKey, reply);
  // Without a reply from the server the product counts as not purchased.
  if (!*reply) {
    if (completeAction) completeAction(false);
    co_return;
  }
  auto answered = std::make_shared<bool>(false);
  co_await ProcessParseRestoreResult((*reply)->m_msg_receive,
                                     [productKey, completeAction, answered](RestoreProductParam p) {
                                       // Only the product that was asked for counts, and the flag
                                       // keeps completeAction to a single call.
                                       if (p.InAppProductKey == productKey && !*answered && completeAction) {
                                         *answered = true;
                                         completeAction(p.IsSuccess);
                                       }
                                     });
}

std::string MolPayStoreManager::GetLocalizedPrice(const std::string& productKey) {
  const InAppProductTemplate* product = Template(productKey);
  // 199 cents read "$ 1.99"; an unknown key reads "$ 0.00".
  return fmt::format("$ {:.2f}", product ? float(product->PriceUsd) / 100.0f : 0.0f);
}

}  // namespace sixfold
