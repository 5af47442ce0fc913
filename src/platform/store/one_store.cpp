/*
 * Runs purchases, restores and price queries of the ONE store over an adapter that answers with
 * named JSON messages. A purchase checks ownership, requests payment and has the server verify
 * each product in the answer; that answer is saved on the device until a verdict comes, and the
 * next purchase of the product replays it. Awake creates the adapter, and without it purchases and
 * restores end at once as failures. Callbacks wait in member slots, one for the purchase and two
 * for the history, which are emptied as they are answered.
 */
#include "platform/store/one_store.h"

#include <fmt/format.h>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/dates.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "platform/g.h"
#include "platform/store/pay_log.h"

namespace sixfold {
namespace {

using Json = nlohmann::json;

// Gives the parsed text only if it is a JSON object; broken text and other kinds of JSON both come
// back as no value, so callers need a single check.
std::optional<Json> jsonOnstoeErrorControl(const std::string& text) {
  try {
    Json j = Json::parse(text);
    if (j.is_object()) return j;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// A text member, or a number written as text; empty when absent or of another kind.
std::string TextOf(const Json& j, const char* name) {
  if (!j.is_object() || !j.contains(name)) return "";
  const Json& v = j.at(name);
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
  return "";
}

// The pointer leads into the given document, which must outlive it. Null when there is no result
// object.
const Json* Result(const Json& j) {
  return j.contains("result") && j.at("result").is_object() ? &j.at("result") : nullptr;
}

// Translates a catalogue key into the id the store knows. An unknown key gives an empty text,
// which callers treat as not for sale.
std::string Sku(const std::string& key) {
  const auto& table = G::GameSettings()->InAppProductTable;
  const auto it = table.find(key);
  return it == table.end() ? "" : it->second->PlatformSku();
}

}  // namespace

OneStoreIapManager* OneStoreIapManager::Instance() {
  if (OneStoreIapManager* live = s_instance.Get()) return live;
  GameObject* object = Engine::Get().CreateRoot("OneStoreIapManager");
  object->KeepAcrossScenes();
  auto* store = object->AddComponent<OneStoreIapManager>();
  s_instance = Weak<OneStoreIapManager>(store);
  return store;
}

void OneStoreIapManager::Awake() {
  gameObject()->SetName("OneStoreIapManager");
  // Without an activity no adapter is made, and the methods that need one test for it.
  if (!OneStoreAdapter::hasActivity) return;
  // The adapter's callback holds a weak reference, so an answer that comes after the component is
  // gone is dropped.
  Weak<OneStoreIapManager> self(this);
  // The prices the store shows: the catalogue's won prices, registered with the stand-in's app entry.
  OneStoreAdapter::products.clear();
  for (const auto& t : G::GameSettings()->InAppProducts)
    OneStoreAdapter::products.push_back(
        {t.PlatformSku(), std::to_string(t.PriceKrw), t.Type == ProductBuyType::Consumable});
  iapRequestAdapter = std::make_unique<OneStoreAdapter>(
      "OneStoreIapManager",
      [self](const std::string& method, const std::string& text) {
        OneStoreIapManager* store = self.Get();
        if (!store) return;
        if (method == "PaymentResponse") store->PaymentResponse(text);
        if (method == "PaymentError") store->PaymentError(text);
        if (method == "CommandResponse") store->CommandResponse(text);
        if (method == "CommandError") store->CommandError(text);
      },
      BuildSettings::Build() == BuildType::Test);
  _isInitialized = true;
  // The answer comes back through CommandResponse and fills the price list; until then prices read
  // as 0.
  iapRequestAdapter->Call("requestProductInfo", {"false", G::BuildSettings()->OneStoreAppId});
}

void OneStoreIapManager::BuyItem(const std::string& productKey, PaymentCallback resultAction) {
  // Stored before any check, because the early exits below answer the buyer through this slot.
  _resultAction = std::move(resultAction);
  const std::string sku = Sku(productKey);
  if (!iapRequestAdapter || sku.empty()) return resetPaymentCallBack();
  // A saved answer belongs to a payment already made whose verdict never came. It is verified
  // again in place of a new payment, so the buyer is not charged twice.
  const std::string stored = Net_ST::LOADTEXT(std::string(Key_prefs) + sku, "");
  if (!stored.empty()) return PaymentResponse(stored);
  Weak<OneStoreIapManager> self(this);
  AskOwned(sku, [self, sku](std::optional<bool> owned) {
    OneStoreIapManager* store = self.Get();
    if (!store) return;
    // No value means that the history could not be read. The purchase stops there, since paying
    // could buy a product that is already owned.
    if (!owned) return store->resetPaymentCallBack();
    if (*owned) {
      if (auto action = std::exchange(store->_resultAction, nullptr))
        action({true, true, "", "Already Purchased"});
      return;
    }
    // The login id and the clock's ticks form the payment's own id; the login id is also sent
    // alone as the last parameter.
    const std::string login = Net_ST::I().m_LoginId;
    store->iapRequestAdapter->Call("requestPayment",
                                   {G::BuildSettings()->OneStoreAppId, sku, "",
                                    login + "_" + std::to_string(DateTime::Now().ticks), login});
  });
}

// Takes both fresh answers from the store and saved ones from BuyItem. Only an object whose result
// has the code "0000" goes on to verification; anything else ends the purchase.
void OneStoreIapManager::PaymentResponse(const std::string& text) {
  const auto answer = jsonOnstoeErrorControl(text);
  if (!answer) {
    resetPaymentCallBack();
    LogError("ONE store payment answer: {}", text);
    return;
  }
  const Json* result = Result(*answer);
  if (!result || TextOf(*result, "code") != "0000") {
    resetPaymentCallBack();
    LogError("ONE store payment failed: {}", result ? TextOf(*result, "message") : text);
    return;
  }
  StartTask(ProcessVerification(text));
}

void OneStoreIapManager::PaymentError(const std::string&) { resetPaymentCallBack(); }

void OneStoreIapManager::resetPaymentCallBack() {
  // The slot is emptied before the call, so the buyer hears once and may start another purchase
  // from within the callback.
  if (auto action = std::exchange(_resultAction, nullptr)) action({false, false, "", "Store Not Available"});
}

Task OneStoreIapManager::ProcessVerification(std::string text) {
  const Json answer = Json::parse(text);
  // Parsed and dereferenced without a check, because PaymentResponse starts this task only with
  // text that parses and has a result object.
  const Json& result = *Result(answer);
  const std::string receipt = TextOf(result, "receipt"), txid = TextOf(result, "txid");
  const Json products =
      result.contains("product") && result.at("product").is_array() ? result.at("product") : Json();
  // A payment that names no product delivers nothing: it is no success.
  if (products.empty()) {
    LogError("ONE store payment without a product: {}", text);
    co_return resetPaymentCallBack();
  }
  std::string productId;
  for (const Json& entry : products) {
    productId = TextOf(entry, "id");
    const auto price = ParseInt(TextOf(entry, "price"));
    // The test is whether the price is a number at all; a price of 0 passes. A malformed entry
    // ends the purchase before it is saved or sent.
    if (productId.empty() || !price) {
      LogError("ONE store payment with a malformed product: {}", entry.dump());
      co_return resetPaymentCallBack();
    }
    // Saved before the report is sent, so a stop of the app before the verdict leaves the payment
    // to be replayed by the next purchase.
    Net_ST::SAVETEXT(std::string(Key_prefs) + productId, text);
    auto verdict = std::make_shared<PayLogVerdict>(PayLogVerdict::NoAnswer);
    co_await SendPayLog({productId, *price, receipt, text, txid, "onestore"}, verdict);
    // An accepted product leads on to the next one; the buyer hears of success only after the
    // last.
    if (*verdict == PayLogVerdict::Accepted) continue;
    // An answer the server will never accept is not kept to be replayed: the product would fail for ever.
    // One that got no verdict stays for the next purchase of the product.
    if (*verdict == PayLogVerdict::Refused) {
      LogError("ONE store payment {} refused by the server", txid);
      Net_ST::SAVETEXT(std::string(Key_prefs) + productId, "");
    }
    co_return resetPaymentCallBack();
  }
  Net_ST::SAVETEXT(std::string(Key_prefs) + productId, "");
  if (auto action = std::exchange(_resultAction, nullptr)) action({true, false, productId, "Success"});
}

// Asks through the purchase history whether a product is owned, using the same callback slots as
// Restore. The answer is true or false if the history lists the product, false if it ends without
// it, and no value if it fails.
void OneStoreIapManager::AskOwned(const std::string& sku, std::function<void(std::optional<bool>)> answer) {
  // Both callbacks share one answer function, and the first to use it empties it. A listed product
  // therefore answers once, and the end of the history then adds nothing.
  auto pending = std::make_shared<std::function<void(std::optional<bool>)>>(std::move(answer));
  _restoreAction = [sku, pending](RestoreProductParam p) {
    if (p.InAppProductKey == sku && *pending) std::exchange(*pending, nullptr)(p.IsSuccess);
  };
  // The end of the history answers a product that it did not list (not owned), or a failed history.
  _resultRestoreAction = [pending](StoreRestoreResult r) {
    if (*pending) std::exchange(*pending, nullptr)(r.IsSuccess ? std::optional<bool>(false) : std::nullopt);
  };
  iapRequestAdapter->Call("requestPurchaseHistory", {"false", G::BuildSettings()->OneStoreAppId, sku});
}

Task OneStoreIapManager::ProcessCheckPurchased(std::string productKey,
                                               std::function<void(bool)> completeAction) {
  const std::string sku = Sku(productKey);
  if (!iapRequestAdapter || sku.empty()) {
    if (completeAction) completeAction(false);
    co_return;
  }
  // The task does not wait for the history, so its end says nothing about ownership; only
  // completeAction does. Here a failed history reads as not owned, whereas BuyItem stops on it.
  AskOwned(sku, [completeAction](std::optional<bool> owned) {
    if (completeAction) completeAction(owned.value_or(false));
  });
}

void OneStoreIapManager::Restore(RestoreCallback resultAction, RestoreProductCallback restoreAction) {
  if (!iapRequestAdapter) {
    if (resultAction) resultAction({false});
    return;
  }
  std::vector<std::string> args{"false", G::BuildSettings()->OneStoreAppId};
  // The ids of all products follow the two fixed parameters, so a single request covers the
  // catalogue.
  for (const auto& t : G::GameSettings()->InAppProducts) args.push_back(t.PlatformSku());
  // Both slots are filled before the request goes out, so that an immediate answer finds them.
  _resultRestoreAction = std::move(resultAction);
  _restoreAction = std::move(restoreAction);
  iapRequestAdapter->Call("requestPurchaseHistory", args);
}

void OneStoreIapManager::CommandResponse(const std::string& text) {
  const auto answer = jsonOnstoeErrorControl(text);
  const Json* result = answer ? Result(*answer) : nullptr;
  if (!result || TextOf(*result, "code") != "0000") {
    LogError("ONE store command failed: {}", result ? TextOf(*result, "message") : text);
    // A failed product information answer leaves a running restore or check alone.
    if (!answer || TextOf(*answer, "method") != "request_product_info") resetCallBackObj(true);
    return;
  }
  const std::string method = TextOf(*answer, "method");
  const Json products =
      result->contains("product") && result->at("product").is_array() ? result->at("product") : Json::array();
  if (method == "request_product_info") {
    localLizePrice.clear();
    // The stated count is held between 0 and the entries really present: a count of 5 with 2
    // entries gives 2, and a missing or negative count gives 0, so the loop cannot read past the
    // array.
    const size_t n = std::min<size_t>(products.size(),
                                      size_t(std::max(0, ParseInt(TextOf(*result, "count")).value_or(0))));
    for (const auto& t : G::GameSettings()->InAppProducts)
      for (size_t i = 0; i < n; ++i)
        if (TextOf(products[i], "id") == t.PlatformSku()) {
          // Stored under the catalogue key, not the store's id, because GetLocalizedPrice is asked
          // by catalogue key.
          localLizePrice[t.Key] = TextOf(products[i], "price");
          break;
        }
    return;  // the restore callbacks belong to the history answers
  }
  if (method == "request_purchase_history") {
    for (const Json& entry : products) {
      if (!_restoreAction) break;
      const std::string kind = TextOf(entry, "kind");
      // A missing status becomes a null value, from which TextOf reads an empty code, so the entry
      // counts as not owned.
      const Json status = entry.contains("status") ? entry.at("status") : Json();
      RestoreProductParam p;
      // Owned takes both the status "PH00" and a kind that is given and is not "consumable"; an
      // entry without a kind does not count.
      p.IsSuccess = TextOf(status, "code") == "PH00" && !kind.empty() && kind != "consumable";
      p.Message = entry.dump();
      // This is the store's product id, not the catalogue key; AskOwned compares it with the id it
      // asked for.
      p.InAppProductKey = TextOf(entry, "id");
      _restoreAction(p);
    }
    // Taken out of its slot before the call, so the clean-up at the end has no result callback
    // left to drop.
    if (auto action = std::exchange(_resultRestoreAction, nullptr)) action({true});
  }
  resetCallBackObj(false);
}

void OneStoreIapManager::CommandError(const std::string&) { resetCallBackObj(true); }

void OneStoreIapManager::resetCallBackObj(bool restoreActionFailCall) {
  // Both slots are empty before the failure is reported, so the callback may start a new restore
  // without its slots being cleared afterwards.
  auto result = std::exchange(_resultRestoreAction, nullptr);
  _restoreAction = nullptr;
  if (restoreActionFailCall && result) result({false});
}

std::string OneStoreIapManager::GetLocalizedPrice(const std::string& productKey) {
  const auto it = localLizePrice.find(productKey);
  // A price of "1200" is shown after the won sign as it came from the store; a product without a
  // price shows 0.
  return fmt::format("\uFFE6 {}", it == localLizePrice.end() ? "0" : it->second);
}

void OneStoreIapManager::Destroy() {
  // The adapter is told to exit while it still exists, then released. Later purchases and restores
  // find no adapter and fail at once.
  if (iapRequestAdapter) iapRequestAdapter->Call("exit", {});
  iapRequestAdapter.reset();
}

}  // namespace sixfold
