#include "platform/store/molpay_store.h"

#include <fmt/format.h>
#include <utility>

#include <set>

#include "base/log.h"
#include "base/text.h"
#include "platform/g.h"
#include "platform/store/pay_log.h"

namespace sixfold {
namespace {

using QueueResult = std::shared_ptr<std::shared_ptr<Net_ST::QueueObj>>;

const InAppProductTemplate* Template(const std::string& key) {
  const auto& table = G::GameSettings()->InAppProductTable;
  const auto it = table.find(key);
  return it == table.end() ? nullptr : it->second;
}

bool Accepted(const QueueResult& r) {
  return *r && (*r)->IsDone() && (*r)->IsError == Net_ST::QueueObj::ERR_TYPE::NONE;
}

}  // namespace

void MolPayStoreManager::Init() {
  const GameSettings& settings = *G::GameSettings();
  MolPayAndroid::Instance()->Init(settings.MolPaySecretKey, settings.MolPayApplicationCode);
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
  const auto fail = [&](const char* text) {
    if (resultAction) resultAction({false, false, productKey, text});
  };
  // A key the catalogue lacks cannot be paid for.
  if (!product) {
    fail("Store Not Available");
    co_return;
  }
  if (product->Type == ProductBuyType::NonConsumable) {
    auto owned = std::make_shared<bool>(false);
    co_await ProcessCheckPurchased(productKey, [owned](bool o) { *owned = o; });
    if (*owned) {
      if (resultAction) resultAction({true, true, productKey, "Already Purchased"});
      co_return;
    }
  }
  const std::string reference = MolPay::GenerateReferenceId();
  auto answer = std::make_shared<std::optional<MolPay::PayResultData>>();
  co_await MolPayAndroid::Instance()->Pay({reference, product->PriceUsd, "USD", MolPay::GetCustomerId(),
                                           product->GetMolpayDescription(reference)},
                                          [answer](MolPay::PayResultData r) { *answer = std::move(r); });
  if (!*answer) co_return fail("MolPay Not Received");
  if (!(*answer)->IsSuccess) co_return fail("MolPay Failed");
  auto result = std::make_shared<std::shared_ptr<Net_ST::QueueObj>>();
  co_await RunPayLog({product->Key, product->PriceKrw, "", (*answer)->ToJson(), reference, "mol"}, result);
  if (!*result || !(*result)->IsDone()) co_return fail("Server Not Received");
  if (!Accepted(result)) co_return fail("Server Failed");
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
  const int32_t money = int32_t(perUnit * float((*answer)->VirtualCurrencyAmount));
  auto result = std::make_shared<std::shared_ptr<Net_ST::QueueObj>>();
  co_await RunPayLog({"MolPinPayItem", money, "", (*answer)->ToJson(), reference, "mol"}, result);
  if (!*result || !(*result)->IsDone()) co_return fail("Server Not Received");
  if (!Accepted(result)) co_return fail("Server Failed");
  if (currencyRate > 0)
    LogPurchaseEvents("MolPinPayItem", (*answer)->PaymentId, (*answer)->VirtualCurrencyAmount / currencyRate);
  if (resultAction) resultAction({true, (*answer)->VirtualCurrencyAmount, (*answer)->ResultInfo});
}

Task MolPayStoreManager::ProcessRestore(RestoreCallback resultAction, RestoreProductCallback restoreAction) {
  std::vector<std::string> names;
  for (const auto& t : G::GameSettings()->InAppProducts)
    if (t.Type == ProductBuyType::NonConsumable) names.push_back(t.Key);
  auto reply = std::make_shared<std::shared_ptr<Net_ST::QueueObj>>();
  co_await RunPayLogFind(Join(names, "|"), reply);
  if (*reply) co_await ProcessParseRestoreResult((*reply)->m_msg_receive, restoreAction);
  if (resultAction) resultAction({*reply != nullptr});
}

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
    const std::string key = field.substr(0, colon), reference = field.substr(colon + 1);
    if (settled->count(key)) continue;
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
  if (!*reply) {
    if (completeAction) completeAction(false);
    co_return;
  }
  auto answered = std::make_shared<bool>(false);
  co_await ProcessParseRestoreResult((*reply)->m_msg_receive,
                                     [productKey, completeAction, answered](RestoreProductParam p) {
                                       if (p.InAppProductKey == productKey && !*answered && completeAction) {
                                         *answered = true;
                                         completeAction(p.IsSuccess);
                                       }
                                     });
}

std::string MolPayStoreManager::GetLocalizedPrice(const std::string& productKey) {
  const InAppProductTemplate* product = Template(productKey);
  return fmt::format("$ {:.2f}", product ? float(product->PriceUsd) / 100.0f : 0.0f);
}

}  // namespace sixfold
